#include "levels/level/ho_fabrics2/fabrics.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kPictures[] = "assets/levels/level/ho_fabrics2/layers/";
// The hanger hangs from the shelf, under the front of the room, so it fades where it hung.
constexpr char kHanger[] = "ggg";
constexpr float kHangerDepth = 31.1f;

}  // namespace

void Fabrics::Init() {
  DefineSearch({.owner = "tailorshop2", .reward = "redsatin", .tutorial = "newho5"}, SearchEnding::kDialog);
}

void Fabrics::PreOpen() {
  if (!std::exchange(pictures_made_, true)) MakePictures();
  SearchFrame::PreOpen();
}

// The item panel opens no dialog for a full scene: the scene asks for it.
void Fabrics::HoComplete() {
  SearchFrame::HoComplete();
  common_impl.DialogHo_Show();
}

// A find by picture names the object pressed as its item too.
bool Fabrics::OwnStateIsSound() const {
  return std::ranges::all_of(Record().found,
                             [](const FoundRecord& find) { return find.item == find.object; });
}

void Fabrics::ShowPanel() {
  std::vector<ItemPanelEntry> list;
  for (const char* task : kTaskKeys) interface.ItemPanelItemAdd(list, task, {{ObjectOf(task)}});
  interface.ItemPanelShow(std::move(list));
}

void Fabrics::HidePanel() { interface.ItemPanelHide(); }

void Fabrics::TaskComplete(const std::string& task) {
  if (cmn.IsFindedTask(Word(), task)) return;
  cmn.HoItemFind(ObjectOf(task), Picture(task));
  if (task == kHanger) {
    if (const Obj hanger = scene[ObjectOf(task)]; hanger.Exists()) hanger.SetZ(kHangerDepth).AttachTo(Name());
  }
}

void Fabrics::MakePictures() {
  const std::string holder = scene.Create("obj_" + Word() + "_items").Name();
  for (const std::string task : kTaskKeys) {
    scene.Create(Picture(task), ObjectKind::kSprite, holder)
        .SetRes(kPictures + task + "_icon")
        .SetInput(false);
    const Obj find = scene[ObjectOf(task)];
    std::vector<std::string> parts = find.Children();
    parts.push_back(find.Name());
    for (const std::string& part : parts) scene[part].On(Event::kPress, [this, task] { TaskComplete(task); });
  }
}

}  // namespace sb
