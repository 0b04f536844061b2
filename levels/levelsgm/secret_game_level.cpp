/*
 * Starts the secret game's level and runs its tutorials. Start adds the HUD, fills the lists of
 * rooms and steps, checks the saved room and only then loads the level. A tutorial is offered by
 * name, shown if its conditions hold, and answered through a callback that marks its step done and
 * may offer the next one after a delay. The step flags decide what can still show, while
 * tutorial_current names the box that is open.
 */
#include "levels/levelsgm/secret_game_level.h"

#include <numbers>

#include "engine/platform/profile_store.h"
#include "game/core/module_registry.h"
#include "game/core/names.h"
#include "game/hubs.h"
#include "game/script/chapter_hud.h"
#include "levels/levelsgm/hunt_rooms.h"
#include "levels/levelsgm/rm_mastersgm/master_sgm.h"

namespace sb {
namespace {

constexpr char kOpening[] = "tutorial_opnsgm";
constexpr char kSpecialFeatures[] = "tutorial_specialfeatureson";
constexpr float kNextTutorialDelay = 0.3f;
// The tips' arrows, from their boxes' middles: down and to the left at the clock in the lower corner, and
// down at the bar above the foot of the screen.
constexpr Vec2 kAtTheClock{-375, 350};
// Angles are in radians with pi pointing down, so 0.75 pi, about 2.356, lies halfway between left
// and down.
constexpr float kPointsDownLeft = 0.75f * std::numbers::pi_v<float>;
constexpr Vec2 kAtTheBar{-155, 200};
constexpr float kPointsDown = 3.14f;
// These are the steps closed together when tutorials are off. The last has no box in tutorials_,
// so it can be marked done but not shown.
constexpr std::array kTutorialSteps = {kOpening,          "tutorial_countersgm", "tutorial_timersgm",
                                       "tutorial_achsgm", "tutorial_prgbar",     kSpecialFeatures};

Hud SecretGameHud() {
  using enum HudPiece::Kind;
  Hud hud = {HudWidget(InterfaceWidget_Pause, 1800),  HudWidget(InterfaceWidget_BtnHint, 11),
             HudWidget(InterfaceWidget_BtnInfo, 9),   HudWidget(InterfaceWidget_BtnReset, 10),
             HudWidget(InterfaceWidget_TaskPanel, 9), HudWidget(InterfaceWidget_Effects),
             HudWidget(InterfaceWidget_DialogHo, 30), HudPart(kInputLock),
             HudWidget(InterfaceWidget_ItemPanel, 9), HudWidget(InterfaceWidget_Popup, 12)};
  AddStoryDialogs(hud);
  hud.insert(hud.end(), {HudPart(kNotifications, 10), HudPart(kHintDialog, 20), HudPart(kPairsPanel, 9)});
  return hud;
}

}  // namespace

void SecretGameLevel::Start(const std::optional<std::string>& param) {
  AddHud(*this, SecretGameHud());
  interface.BtnHintUpdateInSecretRoom();
  interface.PanelsgmAdd(9);
  interface.ButtonTaskAdd(20);
  interface.DialogTaskAdd(1000);

  // This assignment replaces the whole of game, so it must precede InitTutorials, which appends
  // the tutorial steps to the same lists.
  game = {.room_names = HuntRoomNames(), .progress_names = {"opn_mastersgm"}};
  InitTutorials();
  interface.ArrPuzzles();
  // The rooms come from the record: only the hunt's own are entered.
  const std::string start = param && MasterSgm::IsHuntRoom(*param) ? *param : MasterSgm::kStartRoom;
  ProgressCommon& sgm = profile_state.Of(ProgressType::kSgm).common;
  // A missing parameter is replaced by the start room and so causes no warning; an empty saved
  // room is skipped as well.
  for (const std::string& saved : {param.value_or(MasterSgm::kStartRoom), sgm.currentroom}) {
    if (!saved.empty() && !MasterSgm::IsHuntRoom(saved))
      engine.log.Trace("WARNING: the saved hunt room " + saved + " is no hunt room");
  }
  // An unknown saved room is emptied before the level loads, so later readers find a hunt room or
  // nothing.
  if (!MasterSgm::IsHuntRoom(sgm.currentroom)) sgm.currentroom.clear();
  common.LevelLoad(kName, ProgressType::kSgm, start);
  interface.KeyUpdate();
  if (const Obj phrase = scene["txt_int_dialog_character"]; phrase.Exists())
    phrase.SetParam(0, engine.platform.profiles.CurrentPlayer());
  interface.CheckPuzzles();
  interface.CheckMorphing();
}

// Builds the boxes and their answers. The arrows at the counter and the clock move left by the
// wide margin: with a margin of 100, the clock's x goes from -375 to -475. The opening leads to
// the counter and that to the timer; the other two have no predecessor here and must be offered by
// name.
void SecretGameLevel::InitTutorials() {
  const float o = WideOffset();
  tutorials_ = {
      {kOpening, {.block_input = true, .pos = {500, 300}, .next = "tutorial_countersgm"}},
      {"tutorial_countersgm",
       {.needs = kOpening,
        .pos = {500, 300},
        .arrow = TutorialArrow{{-275 - o, -125}, 0.785f},
        .next = "tutorial_timersgm"}},
      {"tutorial_timersgm",
       {.needs = "tutorial_countersgm",
        .pos = {500, 325},
        .arrow = TutorialArrow{kAtTheClock + Vec2{-o, 0}, kPointsDownLeft}}},
      {"tutorial_achsgm",
       {.needs = "tutorial_timersgm", .pos = {500, 390}, .arrow = TutorialArrow{{0, 220}, 3.14f}}},
      {"tutorial_prgbar",
       {.needs = kOpening, .pos = {512, 420}, .arrow = TutorialArrow{kAtTheBar, kPointsDown}}},
  };
  for (auto& [step, tutorial] : tutorials_) {
    // The callback keeps its own copy of the name, since it runs long after this loop.
    const std::string name = step;
    tutorial.answers.click = [this, name] { Answer(name); };
  }
  // Declining the opening closes every tutorial step, not just this one.
  tutorials_.at(kOpening).answers.click_no = [this] {
    interface.TutorialHide();
    TutorialDisable();
  };
  for (const char* step : kTutorialSteps) {
    game.tutorial_progress.emplace_back(step);
    game.progress_names.emplace_back(step);
  }
  tutorial_current.clear();
}

float SecretGameLevel::WideOffset() const { return interface.GetWideMargin(); }

// The empty name is not a key, so the answer is null while no box is open. The pointer leads into
// tutorials_ and holds until that map is rebuilt.
const TutorialHost::Answers* SecretGameLevel::CurrentTutorial() const {
  const auto found = tutorials_.find(tutorial_current);
  return found == tutorials_.end() ? nullptr : &found->second.answers;
}

void SecretGameLevel::TutorialDisable() {
  tutorial_current.clear();
  for (const char* step : kTutorialSteps) cmn.SetEventDone(step);
}

bool SecretGameLevel::ModeAllows(const std::string& step) {
  if (profile_state.gamemode == GameMode::kCustom && !profile_state.gamemode_custom.tutorial)
    cmn.SetEventDone(step);
  // Marking the step done above makes the first test fail, which is how custom mode suppresses the
  // box.
  return !ld.CheckRequirements(step) && ld.CheckRequirements(kOpening);
}

// Names without a box are ignored. A later box needs its predecessor and the opening done and its
// own step still open; the opening instead depends on the game mode.
void SecretGameLevel::OfferTutorial(const std::string& step) {
  const auto found = tutorials_.find(step);
  if (found == tutorials_.end()) return;
  if (step != kOpening) {
    if (ld.CheckRequirements(found->second.needs) && ModeAllows(step)) ShowTutorial(step);
    return;
  }
  cmn.SetEventDone(kSpecialFeatures);
  const GameMode mode = profile_state.gamemode;
  if (mode == GameMode::kAdvanced || mode == GameMode::kHardcore) return TutorialDisable();
  if (mode == GameMode::kCustom && !profile_state.gamemode_custom.tutorial) {
    // The opening is among these steps, so the check below then shows nothing.
    for (const char* each : kTutorialSteps) cmn.SetEventDone(each);
  }
  if (!ld.CheckRequirements(kOpening)) ShowTutorial(kOpening);
}

// The step must be a key of tutorials_, as at() throws otherwise. The text key is the step with a
// prefix, such as "str_tutorial_opnsgm".
void SecretGameLevel::ShowTutorial(const std::string& step) {
  const Tutorial& tutorial = tutorials_.at(step);
  tutorial_current = step;
  TutorialOptions options{.block_input = tutorial.block_input, .pos = tutorial.pos};
  if (tutorial.arrow) options.arrows = TutorialArrows{*tutorial.arrow};
  interface.TutorialShow("str_" + step, options);
}

void SecretGameLevel::Answer(const std::string& step) {
  if (step == "tutorial_countersgm") ld.LogTrace("tutorial_countersgm done");
  tutorial_current.clear();
  interface.TutorialHide();
  // The step must be done before the next is offered, because the next one's needs name it.
  cmn.SetEventDone(step);
  const std::string next = tutorials_.at(step).next;
  if (next.empty()) return;
  ld.StartTimer(
      kNextTutorialDelay,
      [this, next] {
        // The lock is released after the offer even if no box was shown.
        OfferTutorial(next);
        common_impl.Lock(false);
      },
      true);
}

void RegisterSecretGameLevel(ModuleRegistry& registry) {
  registry.Add<SecretGameLevel>(LevelModulePath(SecretGameLevel::kName));
  RegisterHuntRooms(registry);
}

}  // namespace sb
