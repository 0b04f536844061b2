#include "tests/levels/bonus/bonus_search_fixture.h"

#include <algorithm>

#include "engine/platform/profile_store.h"
#include "game/core/messages.h"
#include "game/core/names.h"
#include "game/hubs.h"

namespace sb {

BonusSearchFixture::BonusSearchFixture() {
  set_up_menu = [this] {
    common().is_inmenunow = true;
    if (!common().LoadProfile()) BeginBonusGame();
    common().LevelSwitch("levelext");
  };
}

void BonusSearchFixture::BeginBonusGame() {
  engine().platform.profiles.AddPlayer(kPlayer);
  common().ProfileSet(kPlayer, /*skip_check=*/true);
  profile_state().Of(ProgressType::kStd).common.gamewin = true;
  profile_state().currentprogress = ProgressType::kExt;
  Progress& bonus = profile_state().Of(ProgressType::kExt);
  bonus.common.gamestart = true;
  bonus.common.chapter = "levelext";
  bonus.common.currentroom = "rm_" + owner_;
  for (const std::string tutorial : {"tutorial_question", "tutorial_mg2"}) bonus.steps[tutorial].done = true;
  if (saved_win) {
    bonus.steps["opn_" + word_] = {.done = true};
    saved_win(bonus.steps["win_" + word_]);
  }
  common().SaveProfiles();
}

void BonusSearchFixture::Enter(const std::string& owner, const std::string& word,
                               std::vector<std::string> owner_objects) {
  owner_ = owner;
  word_ = word;
  owner_objects.push_back(Gate());
  const std::string room_name = "rm_" + owner;
  const auto make = [this, room_name, owner_objects](const Context& context) {
    if (!context.scene[room_name].Exists()) context.scene.Create(room_name);
    return std::make_unique<ScriptedPlace>(context, [this, room_name, owner_objects](ScriptedPlace&) {
      for (const std::string& name : owner_objects) {
        if (!scene()[name].Exists()) scene().Create(name, ObjectKind::kNode, room_name);
      }
    });
  };
  // A location that is built is its own owner; the others are bare rooms with the objects named here.
  if (!registry.Find(PlaceModulePath("levelext", room_name)))
    registry.Add(PlaceModulePath("levelext", room_name), {room_name, make});
  Start();
  GoTo(Scene());
  ASSERT_EQ(play().Room(), Scene());
}

void BonusSearchFixture::Restart() {
  GameFixture::Restart();
  play().Settle();
}

void BonusSearchFixture::Click(const Target& target) {
  play().Click(target);
  play().Settle();
}

void BonusSearchFixture::WaitFor(const std::string& object) {
  play().WaitUntil([&] { return obj(object).IsShown() && obj(object).IsInputEnabled() && CanClick(object); },
                   object + " to come within reach");
}

void BonusSearchFixture::Find(std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    WaitFor(Object(key));
    Click(Object(key));
  }
}

void BonusSearchFixture::CloseWinDialog() {
  WaitFor("obj_int_dialog_ho_exit");
  Click("obj_int_dialog_ho_exit");
  play().WaitUntil([this] { return play().Room() != Scene(); }, "the way back");
  play().Settle();
}

void BonusSearchFixture::GoTo(const std::string& room_name) {
  cmn().GotoRoom(room_name);
  play().Settle();
}

std::vector<std::string> BonusSearchFixture::Hint() {
  std::vector<std::string> names;
  const Subscription heard = engine().bus.Subscribe<Command_Effect_ShowHoHint>([&](const auto& command) {
    for (const HoHintTarget& target : command.hint) names.push_back(target.obj_name);
  });
  WaitFor("obj_int_button_hint");
  Click("obj_int_button_hint");
  return names;
}

bool BonusSearchFixture::Done(const std::string& step) const {
  return profile_state().Of(ProgressType::kExt).IsDone(step);
}

bool BonusSearchFixture::Holds(const std::string& item) const { return interface().InventoryHolds(item); }

}  // namespace sb
