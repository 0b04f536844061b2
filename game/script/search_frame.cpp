#include "game/script/search_frame.h"

#include <algorithm>
#include <set>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

// Below "assets/", like every sound that the services play by path.
constexpr char kCompletionSound[] = "audio/reserved/aud_ho_win";

}  // namespace

void SearchFrame::DefineSearch(HoTraits traits, SearchEnding ending) {
  owner_ = traits.owner;
  ending_ = ending;
  Define(std::move(traits));
  if (ending_ != SearchEnding::kDialog) DialogHo_Show_Custom = [this] { EndWithoutDialog(); };
}

void SearchFrame::EndWithoutDialog() { EndDirectly(); }

void SearchFrame::PreOpen() {
  CheckSavedSearch();
  HiddenObjectScene::PreOpen();
}

void SearchFrame::HoComplete() {
  // The completion dialog plays the fanfare as it shows; an announced ending has none to play it.
  if (ending_ == SearchEnding::kAnnounced) common_impl.PlayAudio(AudioChannel::kSfx, kCompletionSound);
}

std::map<std::string, std::vector<std::string>> SearchFrame::TaskObjects() const {
  std::map<std::string, std::vector<std::string>> objects;
  for (const std::string task : kTaskKeys) objects[task] = {ObjectOf(task)};
  return objects;
}

bool SearchFrame::HasFind(const std::string& task) const {
  return std::ranges::any_of(Record().found, [&](const FoundRecord& find) { return find.task == task; });
}

const SavedValue& SearchFrame::OwnField(const std::string& name) const { return Record().extra[name]; }

void SearchFrame::SetOwnField(const std::string& name, SavedValue value) const {
  SavedValue& extra = Record().extra;
  if (extra.GetKind() != SavedValue::Kind::kRecord) extra = SavedValue::Record();
  extra.Set(name, std::move(value));
}

bool SearchFrame::FindsAreSound() const {
  const auto objects = TaskObjects();
  std::set<std::string> seen;
  return std::ranges::all_of(Record().found, [&](const FoundRecord& find) {
    const auto task = objects.find(find.task);
    return task != objects.end() && std::ranges::find(task->second, find.object) != task->second.end() &&
           seen.insert(find.object).second;
  });
}

void SearchFrame::CheckSavedSearch() {
  // Before the first visit there is nothing of the scene's own to check.
  if (!Record().start && Record().found.empty()) return;
  if (FindsAreSound() && OwnStateIsSound()) return;
  engine.log.Trace("WARNING: the saved search of " + Name() + " is out of shape; it starts again");
  Record().found.clear();
  ResetOwnState();
}

}  // namespace sb
