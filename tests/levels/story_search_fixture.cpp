#include "tests/levels/standalone_search_fixture.h"

#include <algorithm>

#include "game/core/messages.h"
#include "game/hubs.h"

namespace sb {

void StandaloneSearch::Enter(const std::string& owner, const std::string& word) {
  owner_ = owner;
  word_ = word;
  if (!built_owners_.contains(owner)) {
    AddPlace("rm_" + owner,
             [this](ScriptedPlace&) { scene().Create(Gate(), ObjectKind::kNode, "rm_" + owner_); });
  }
  edit_profile = [this, word](ProfileState& profile) {
    Progress& progress = profile.Of(ProgressType::kStd);
    for (const std::string step : {"opn_", "win_"}) progress.steps[step + word] = {};
    if (saved_win) saved_win(progress.steps["win_" + word]);
  };
  StartAt("opn_townsquare2", "rm_" + owner);
  GoTo("ho_" + word);
  ASSERT_EQ(play().Room(), "ho_" + word);
}

void StandaloneSearch::Restart() {
  StoryFixture::Restart();
  for (const std::string prefix : {"opn_", "win_"}) {
    const std::string step = prefix + word_;
    if (std::ranges::find(level().game.progress_names, step) != level().game.progress_names.end()) continue;
    const ProgressEntry* entry = cmn().FindEntry(step);
    if (entry && (entry->done || entry->start)) cmn().CallEventHandler(step);
  }
  play().Settle();
}

void StandaloneSearch::Find(std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    WaitFor(Object(key));
    Click(Object(key));
  }
}

void StandaloneSearch::CloseWinDialog() {
  WaitFor("obj_int_dialog_ho_exit");
  Click("obj_int_dialog_ho_exit");
  play().WaitUntil([this] { return play().Room() != "ho_" + word_; }, "the way back");
  play().Settle();
}

std::vector<std::string> StandaloneSearch::Hint() {
  std::vector<std::string> names;
  const Subscription heard = engine().bus.Subscribe<Command_Effect_ShowHoHint>([&](const auto& command) {
    for (const HoHintTarget& target : command.hint) names.push_back(target.obj_name);
  });
  WaitFor("obj_int_button_hint");
  Click("obj_int_button_hint");
  return names;
}

}  // namespace sb
