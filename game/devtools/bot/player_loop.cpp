#include "game/devtools/bot/player_loop.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/core/snowbound.h"
#include "game/core/step_names.h"
#include "game/devtools/bot/bot_objects.h"
#include "game/devtools/bot/bot_run.h"
#include "game/hubs.h"
#include "game/interface/inventory/inventory_names.h"
#include "game/port/panels/shop_slots.h"

namespace sb {
namespace {

constexpr double kPatienceSeconds = 120;
constexpr std::string_view kHintPointSuffix = "_hint";

// The ways out of the modal windows. The level is paused under them, so they cannot wait for it to settle.
// The shop's gift comes after them: the phone's tutorial over the shop leaves it as the only way on. The
// phone's question before spending coins on a skip, a hint or a reset is answered yes: the bot's own skip
// asks it, and turned down the skip would ask again.
constexpr std::array kWindowExits = {"dialog_common_button_right",
                                     "dialog_common_button_center",
                                     "dialog_togglescreen_button_center",
                                     "dialog_gamemode_custom_button_center",
                                     "dialog_gamemode_button_right",
                                     "dialog_options_button_right",
                                     "obj_shop_button_close",
                                     "but_dialog_coincheck_button_ok"};
// What puts away everything else that can lie over the game.
constexpr std::array kOverlayExits = {"obj_int_blackbartext_transpanent",
                                      "obj_int_tutorial_buttons_left",
                                      "obj_dialog_transpanent",
                                      "obj_int_dialog_ho_exit",
                                      "obj_int_dialog_hint_close",
                                      bot_objects::kMapClose,
                                      "obj_credits_btn_quit",
                                      "spr_achievements_button_main_menu",
                                      "spr_collectibles_button_main_menu",
                                      "spr_screensaver_button_main_menu"};
// Videos are skipped; flashbacks and conversations are read to their end.
constexpr std::array kCutSceneButtons = {bot_objects::kVideoSkip, "obj_int_dialog_story_input",
                                         "obj_int_dialog_character_input"};
constexpr std::array kCutScenes = {"int_dialog_video", "int_dialog_story", "int_dialog_character"};

// A find that something shuts away shows the thing that frees it and where that goes: it is carried there.
bool IsToolAndPlace(const Scene& scene, const std::vector<HoHintTarget>& targets) {
  return targets.size() >= 2 && scene[targets[0].obj_name].Number(Prop::kDrag) != 0;
}

}  // namespace

void PlayerLoop::Step() {
  const std::string step = NextStep();
  if (IsOutOfPatience()) {
    std::string reason = IsLevelSettled(*this) ? bot.clicks.LastMiss() : "the game does not settle";
    if (const std::string& press = bot.clicks.LastPress(); !press.empty())
      reason += "; the last press reached '" + press + "'";
    return bot.Stop("stuck on " + step + " in " + bot.survey.BotGetCurrentPlace() + ": " + reason);
  }
  Move(step);
  if (bot.IsRunning()) bot.BotStepWait();
}

void PlayerLoop::Move(const std::string& step) {
  if (EmptyHand(step) || bot.purse.Tend(step) || ChooseCasualMode(step) || PressFirstOf(kWindowExits) ||
      TakeShopsGift())
    return;
  if (!IsLevelSettled(*this) || PressFirstOf(kOverlayExits)) return;
  if (!ld.NoteOpened.empty()) {
    // A close-up opened from the bar lies over the note, which is put away once it is in reach again.
    const std::string note(ld.NoteOpened);
    if (!interface.GetCurrentComplexInv().empty() && !engine.GetInput().FindHitPoint(note)) {
      bot.travel.BotInvComplexClose();
    } else {
      bot.clicks.BotTryObjClick(note);
    }
    return;
  }
  if (IsSearchEnding()) return;
  if (bot.IsGoalReached() || step.empty()) return bot.Stop();
  if (bot.survey.IsAtCredits()) return;  // Its button is yet to appear.
  if (std::ranges::any_of(kCutScenes, [this](const char* dialog) { return scene[dialog].Input(); })) {
    PressFirstOf(kCutSceneButtons);
    return;
  }

  const HintEntry* row = common_impl.FindHint(step);
  if (!row && !step.starts_with("opn_")) return;  // Some other step is about to complete it.
  const std::string place = row ? bot.survey.PlaceOf(step, *row) : bot.survey.RoomOpenedBy(step);
  // A scene opens and closes its own zones.
  const bool in_scene = place.starts_with("ho_") && room.GetCurrent() == place;
  if (!in_scene && bot.travel.BotTryGoTo(place) != BotTravel::Progress::kArrived) return;
  if (row) Play(step, HintEntry(*row));
}

// A search or a mini-game on screen takes the inventory bar's place, so it is finished first.
std::string PlayerLoop::NextStep() {
  const std::string here = room.GetCurrent();
  for (const std::string& puzzle :
       {cmn.current_mg, bot.survey.OpenMiniScene(), here.starts_with("ho_") ? GetObjectName(here) : ""}) {
    if (const ProgressEntry* win = cmn.FindEntry(WinStepOf(puzzle)); win && !win->done)
      return WinStepOf(puzzle);
  }
  const std::string nearest = bot.settings.in_order ? "" : ld_impl.SmartHint_GetNearestPrg();
  return nearest.empty() ? bot.survey.FirstOpenStep() : nearest;
}

// A search counts as won from its last find on, but hands over its prize only when its dialog closes.
bool PlayerLoop::IsSearchEnding() const {
  const std::string here = room.GetCurrent();
  const std::string search = here.starts_with("ho_") ? GetObjectName(here) : bot.survey.OpenMiniScene();
  return cmn.ActiveProgress().IsDone(WinStepOf(search));
}

bool PlayerLoop::IsOutOfPatience() {
  const long done =
      std::ranges::count_if(cmn.ActiveProgress().steps, [](const auto& step) { return step.second.done; });
  if (std::exchange(steps_done_, done) != done || bot.purse.IsWaiting()) last_progress_time_ = engine.Now();
  return engine.Now() - last_progress_time_ > kPatienceSeconds;
}

bool PlayerLoop::EmptyHand(const std::string& step) {
  Input& input = engine.GetInput();
  const std::string dragged = input.Dragged();
  const Vec2 tray = scene[kInventoryTray].BoundsIn().Centre();
  if (input.IsButtonDown()) {
    input.Release(dragged.empty() ? bot_objects::kOffField : tray);
    return true;
  }
  const bool is_tool = !dragged.starts_with("inv_") && bot.memory.solvers.Has(step) &&
                       bot.survey.BotIsInPrgPlace(step) && ld.NoteOpened.empty();
  if (dragged.empty() || is_tool) return false;
  bot.clicks.ClickAt(tray);
  return true;
}

// A game mode without the skip button would hold the bot at the first mini-game.
bool PlayerLoop::ChooseCasualMode(const std::string& step) {
  if (step != WinStepOf(cmn.current_mg) || profile_state.Allows(Aid::kSkip)) return false;
  const bool is_chosen = scene["spr_dialog_gamemode_casual_check_light"].Alpha() == 1;
  return PressFirstOf(std::array{is_chosen ? "dialog_gamemode_button_left" : "dialog_gamemode_casual",
                                 "dialog_options_button_gamemode", "obj_int_button_menu"});
}

bool PlayerLoop::PressFirstOf(std::span<const char* const> objects) {
  for (const char* object : objects) {
    if (const std::optional<Vec2> point = engine.GetInput().FindHitPoint(object)) {
      bot.clicks.ClickAt(*point);
      return true;
    }
  }
  return false;
}

bool PlayerLoop::TakeShopsGift() {
  const std::string free_offer = shop::LotPress(shop::kFreeSlot);
  return PressFirstOf(std::array{free_offer.c_str()});
}

void PlayerLoop::Play(const std::string& step, const HintEntry& row) {
  if (bot.memory.solvers.Execute(step)) return;
  if (row.type == HintType::kGet) {
    if (!PressFirstOf(std::array{("gfx_" + GetObjectName(row.get_obj)).c_str()})) {
      bot.clicks.BotTryObjClick(row.get_obj);
    }
  } else if (row.type == HintType::kUse) {
    Use(row);
  } else if (step == WinStepOf(cmn.current_mg)) {
    bot.clicks.BotTryObjClick(bot_objects::kSkipButton);
  } else if (row.customhint || row.zz.starts_with("ho_")) {
    FollowHint(step);
  } else {
    bot.clicks.BotTryObjClick(row.use_place);
  }
}

void PlayerLoop::Use(const HintEntry& row) {
  const std::optional<Vec2> place = bot.clicks.Reach(row.use_place);
  if (!place || !bot.items.BotInvObjShow(row.inv_obj)) return;
  if (const std::optional<Vec2> item = bot.clicks.Reach(row.inv_obj)) bot.items.DragAsPlayer(*item, *place);
}

// Where the hint shows a mere point, or a thing under a lid, a press on the spot is what it asks for.
void PlayerLoop::FollowHint(const std::string& step) {
  const std::vector<HoHintTarget> targets = bot.hints.Peek(step);
  if (targets.empty()) return;
  if (IsToolAndPlace(scene, targets)) {
    const std::optional<Vec2> tool = bot.clicks.Reach(targets[0].obj_name);
    const std::optional<Vec2> place = bot.clicks.Reach(targets[1].obj_name);
    if (tool && place) bot.items.DragAsPlayer(*tool, *place);
    return;
  }
  // A hint of several things to press, such as both halves of a pair, is followed one press at a time.
  const bool pressed_first = targets.size() > 1 && targets.front().obj_name == last_pressed_;
  const HoHintTarget& target = targets[pressed_first ? 1 : 0];
  std::string object = target.obj_name;
  last_pressed_ = object;
  if (object.ends_with(kHintPointSuffix)) {
    object = "spr_" + GetObjectName(object.substr(0, object.size() - kHintPointSuffix.size()));
  }
  bot.clicks.ClickAt(bot.clicks.Reach(object).value_or(target.pos));
}

}  // namespace sb
