#include "game/places/picture_forecast.h"

#include "engine/assets/asset_library.h"
#include "game/core/names.h"
#include "game/hubs.h"
#include "game/interface/inventory/inventory_names.h"
#include "game/interface/map/int_map.h"

namespace sb {
namespace {

constexpr char kTimer[] = "tmr_picture_forecast";
constexpr float kSecondsBetweenLooks = 1;
constexpr const char* kLevelsWithPlaces[] = {"level", "levelext", "menu"};
constexpr const char* kEverydayWidgets[] = {"int_inventory",           "int_taskpanel",
                                            "int_itempanel",           "int_frame_subroom",
                                            SubroomTransitions::BLACK, RoomTransitions::BLACK_NAME,
                                            "int_dialog_character",    "int_dialog_video",
                                            "int_blackbartext",        "int_popup",
                                            "int_complex_inv"};

// The objects that a place keeps beside its room until they are needed: zones, conversations, cut-scenes.
std::vector<std::string> TopLevelObjects(const Context& context, const std::string& place) {
  std::vector<std::string> names;
  for (const char* level : kLevelsWithPlaces) {
    const SceneData* data = context.engine.Assets().FindScene(PlaceModulePath(level, place));
    if (!data) continue;
    for (const ObjectData& object : data->objects) {
      if (object.parent < 0 && object.name != place) names.push_back(object.name);
    }
  }
  return names;
}

void PreloadCloseUps(const Context& context) {
  for (const std::string& slot : context.scene[kInventoryRow].Children()) {
    if (slot.starts_with(kSlotPrefix))
      context.scene.Preload("inv_complex_" + slot.substr(std::string_view(kSlotPrefix).size()));
  }
}

// A conversation's characters are named like its step.
bool IsPastConversation(const Context& context, const std::string& name) {
  return name.starts_with("dlg_") && context.prg.current && context.cmn.ActiveProgress().IsDone(name);
}

bool IsVideo(const std::string& name) { return name.starts_with("vid_"); }

// The places that the room's exits lead into: rooms, searches and mini-games, those whose gates are open
// first. A gate is named "g<kind of target>_<room>_<target>".
std::vector<std::string> Neighbours(const Context& context, const std::string& room_name) {
  std::vector<std::string> open;
  std::vector<std::string> closed;
  for (const std::string& gate : context.scene[room_name].Children()) {
    const std::string kind = GetObjectPrefix(gate);
    if (kind != "grm" && kind != "gho" && kind != "gmg") continue;
    const std::string target = kind.substr(1) + "_" + NamePart(gate, 3);
    if (target == room_name || !context.scene[target].Exists()) continue;
    (context.scene[gate].Input() ? open : closed).push_back(target);
  }
  open.insert(open.end(), closed.begin(), closed.end());
  return open;
}

// The likeliest first.
void Forecast(const Context& context, const std::string& room_name) {
  const Scene& scene = context.scene;
  scene.Preload(room_name);
  const std::vector<std::string> objects = TopLevelObjects(context, room_name);
  // The pages of a flashback follow one another.
  for (std::size_t i = 1; i < objects.size(); ++i) {
    if (IsVideo(objects[i - 1]) && scene[objects[i - 1]].IsShown()) scene.Preload(objects[i]);
  }
  // A cut-scene needs the rest of the memory for its own next pictures.
  if (context.interface.GetDialogVideoActive()) return;

  for (const char* widget : kEverydayWidgets) scene.Preload(widget);
  for (const std::string& widget : scene[kInterfaceRoot].Children()) {
    if (widget.starts_with("int_button_")) scene.Preload(widget);
  }
  for (const std::string& name : objects) {
    if (!IsVideo(name) && !IsPastConversation(context, name)) scene.Preload(name);
  }
  // A player walks on at any moment; the zones of a room are asked for once it is entered, which leaves the
  // time that the player takes to find them.
  for (const std::string& neighbour : Neighbours(context, room_name)) scene.Preload(neighbour);
  PreloadCloseUps(context);
  for (const std::string& name : objects) {
    if (IsVideo(name)) scene.Preload(name);
  }
  scene.Preload(kInterfaceRoot);
  scene.Preload("wnd_dialog_options");
  // The map opens from anywhere, on one page. Asked for last, it takes only what memory the places leave, and
  // where even that is not enough its pictures are known, so that opening it makes room for them first.
  if (const auto* map = context.modules.Find<IntMapImpl>()) map->AskForPictures();
}

}  // namespace

void KeepPicturesReady(const Context& context, const std::string& room_name) {
  Forecast(context, room_name);
  context.scene.Create(kTimer, ObjectKind::kTimer, kInterfaceLayer)
      .StartTimer(kSecondsBetweenLooks, [&context, room_name] { KeepPicturesReady(context, room_name); });
}

}  // namespace sb
