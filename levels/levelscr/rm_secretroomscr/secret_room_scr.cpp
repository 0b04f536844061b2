/*
 * Runs a screen with three tabs, where two lists of replays are browsed with arrows and the third
 * tab holds the secret game. PreOpen restores the saved tab and list positions, builds the
 * pictures on its first run and shows the tab; Open then reports a newly won run. Presses bound in
 * BindButtons change state_, store it at once and start a fade, with the buttons switched off
 * until the fade's callback calls ActivateScr. Play and Reset turn the position shown into a
 * module name through ReplayEntry. The time panel lies outside this flow: it is attached to the
 * room only while it shows.
 */
#include <fmt/format.h>

#include <array>

#include "game/core/names.h"
#include "game/core/step_names.h"
#include "game/extras/best_time.h"
#include "game/extras/replay_lists.h"
#include "game/extras/replay_returns.h"
#include "game/extras/run_time.h"
#include "game/hubs.h"
#include "levels/levelscr/replay_level.h"
#include "levels/levelscr/rm_secretroomscr/secret_room_scr.h"

// The replay screen of the replay level: three tabs over one board, the lists browsed with arrows, and the
// entry shown played, reset or, for the secret game, timed.
namespace sb {
namespace {

// The order is the meaning of the tab numbers: tab 1 reads index 0 and tab 3 reads index 2. The
// names also become part of scene object names, so a changed name needs a matching scene.
constexpr std::array<const char*, OlderHubState::kTabs> kTabNames{
    SecretRoomScr::kMiniGames, SecretRoomScr::kScenes, SecretRoomScr::kSecretGame};
constexpr std::array kCaptionedButtons{"minigames", "hogames", "secretgame", "play", "reset", "exit"};
constexpr char kOpening[] = "opn_secretroomscr";
constexpr char kButtons[] = "obj_secretroomscr_buttons";
constexpr char kArrows[] = "obj_secretroomscr_arrows";
constexpr char kTitle[] = "txt_secretroomscr_title";
constexpr char kTimePanel[] = "obj_secretroomscr_time";
constexpr char kPictures[] = "assets/levels/levelscr/rm_secretroomscr/";
constexpr char kReplayLevel[] = "levelscr";
constexpr Vec2 kPicturePos{663, 413};
constexpr float kCaptionSize = 18;
constexpr float kTabFade = 0.5f;
constexpr float kPictureFade = 0.3f;
constexpr float kTimeFade = 0.5f;
constexpr std::array kHiddenWidgets{InterfaceWidget_Inventory, InterfaceWidget_BtnHint,
                                    InterfaceWidget_BtnMenu, InterfaceWidget_ItemPanel};

// Tabs count from 1. A tab outside 1 to 3, 0 included, makes at() throw, so callers pass only
// checked numbers.
std::string TabName(int tab) { return kTabNames.at(static_cast<std::size_t>(tab - 1)); }
std::string Panel(const std::string& tab) { return "obj_secretroomscr_" + tab; }
std::string Picture(const std::string& tab, int index) {
  return fmt::format("spr_secretroomscr_{}_{}", tab, index);
}
std::string Counter(const std::string& tab) { return "txt_secretroomscr_" + tab + "_counter"; }
std::string Button(const std::string& name) { return "spr_secretroomscr_button_" + name; }
// Every name other than kMiniGames gives the searches, the secret game's too, so callers must rule
// that tab out first.
const std::array<std::string_view, 13>& ListOf(const std::string& tab) {
  return tab == SecretRoomScr::kMiniGames ? kReplayMiniGames : kReplayScenes;
}

}  // namespace

// Ties each button to its action and its hover effects. A button that the scene lacks is skipped,
// and the lambdas hold copies of the name and tab because they run long after this call.
void SecretRoomScr::BindButtons() {
  const auto bind = [this](const std::string& name, Callback press) {
    const Obj button = scene[Button(name)];
    if (!button.Exists()) return;
    button.On(Event::kPress, std::move(press))
        .On(Event::kEnter, [this, name] { ButtonMouseEnter(name); })
        .On(Event::kLeave, [this, name] { ButtonMouseLeave(name); });
  };
  for (int tab = 1; tab <= OlderHubState::kTabs; ++tab) bind(TabName(tab), [this, tab] { UpdateScr(tab); });
  bind("arrow_left", [this] { ClkArrow(-1); });
  bind("arrow_right", [this] { ClkArrow(1); });
  bind("play", [this] { Play(); });
  bind("reset", [this] { Reset(); });
  bind("time", [this] { ClkTimeBtn(); });
  bind("exit", [this] { ButtonDownExit(); });
  scene[std::string(kTimePanel) + "_back"].On(Event::kPress, [this] { HideTime(); });
  // The time panel starts hidden and detached. ShowTime attaches it to the room again, while
  // HideTime and Close detach it.
  scene[kTimePanel].SetAlpha(0).SetVisible(false).SetInput(false).Detach();
}

void SecretRoomScr::PreOpen() {
  ld.SoundTheme("aud_ho_mus", true);
  ld.SoundEnv(nullptr);
  state_ = LoadOlderHubState(*this, kOpening);
  // Writing the state straight back replaces a saved record that was refused with the start state,
  // so the same bad record is not met at the next visit.
  Store();
  for (const WidgetType widget : kHiddenWidgets) {
    interface.WidgetSetVisible(widget, false);
    interface.WidgetSetInput(widget, false);
  }
  // The sprites are created once for the life of this object. This has to follow the loading of
  // state_, which decides the picture that starts opaque.
  if (!pictures_made_) MakePictures();
  ShowTab(state_.tab_current);
  std::vector<Caption> captions;
  for (const char* name : kCaptionedButtons)
    captions.emplace_back(std::string("txt_secretroomscr_button_") + name);
  common_impl.SetButtonTextColor(captions, kCaptionSize, common_impl.ButtonTextOutlineColor());
  ActivateScr(true);
}

void SecretRoomScr::Open() {
  interface.WidgetSetInput(InterfaceWidget_BtnHint, false);
  // A run won since the last visit: the better time is kept, and shown once when the run asks for it.
  if (const std::optional<SecretGameTimes> times = SettleSecretGameTime(profile_state, engine.log)) {
    // With no best time on record the run just won stands as the best too, so both lines of the
    // panel show the same time.
    ShowTime(SavedBestTime(profile_state, engine.log).value_or(times->run), times->run);
  }
}

void SecretRoomScr::Close() {
  ld.SoundTheme(nullptr);
  // A mini-game entered from here has no hint to give.
  const bool to_mini_game = GetObjectPrefix(current_room_) == "mg";
  for (const WidgetType widget : kHiddenWidgets) {
    if (widget == InterfaceWidget_BtnHint && to_mini_game) continue;
    interface.WidgetSetVisible(widget, true);
    interface.WidgetSetInput(widget, true);
  }
  scene[kTimePanel].Detach();
}

// Stacks all pictures of a list at one position and leaves only the current one opaque, so
// browsing needs no more than two alpha fades. Index counts from 1 as the saved positions do:
// picture 1 takes list element 0.
void SecretRoomScr::MakePictures() {
  for (const std::string tab : {kMiniGames, kScenes}) {
    const int current = tab == kMiniGames ? state_.minigames_current : state_.hogames_current;
    const std::string folder = tab == kMiniGames ? "mini_games/" : "hidden_object/";
    const auto& list = ListOf(tab);
    for (int index = 1; index <= static_cast<int>(list.size()); ++index) {
      scene.Create(Picture(tab, index), ObjectKind::kSprite, Panel(tab))
          .SetRes(kPictures + folder + std::string(list.at(static_cast<std::size_t>(index - 1))))
          .SetPos(kPicturePos)
          .SetInput(false)
          .SetAlpha(index == current ? 1 : 0);
    }
    scene[Counter(tab)].SetLiteralText(fmt::format("{}/{}", current, list.size()));
  }
  pictures_made_ = true;
}

// Switches panels at once, without a fade, for the moment when the screen opens. UpdateScr is the
// animated way between tabs.
void SecretRoomScr::ShowTab(int tab) {
  for (int each = 1; each <= OlderHubState::kTabs; ++each) {
    const bool shown = each == tab;
    scene[Panel(TabName(each))].SetVisible(shown).SetAlpha(shown ? 1 : 0).SetInput(shown);
  }
  ShowChrome(tab);
}

void SecretRoomScr::ShowChrome(int tab) {
  for (int each = 1; each <= OlderHubState::kTabs; ++each)
    scene[Button(TabName(each)) + "_on"].SetAlpha(each == tab ? 1 : 0);
  scene[kTitle].SetText("str_secretgame_" + TabName(tab));
  // The secret game is one entry: nothing to browse.
  const bool browsable = TabName(tab) != kSecretGame;
  scene[kArrows].SetVisible(browsable).SetInput(browsable);
}

// Turns the input of the shared buttons on or off, and that of one more object when it is named.
// An empty name touches the buttons alone.
void SecretRoomScr::ActivateScr(bool input, const std::string& object) {
  scene[kButtons].SetInput(input);
  if (!object.empty()) scene[object].SetInput(input);
}

void SecretRoomScr::UpdateScr(int tab) {
  // A press on the tab already shown stops here; otherwise the same panel would be faded out and
  // in at once.
  if (tab < 1 || tab > OlderHubState::kTabs || tab == state_.tab_current) return;
  common.button_click_sound();
  // The old tab's name is taken before state_ changes, since CloseScr needs it afterwards.
  const std::string shown = TabName(state_.tab_current);
  const std::string next = TabName(tab);
  state_.tab_current = tab;
  // The new tab is stored before the fade begins, so leaving the screen halfway through still
  // keeps the choice.
  Store();
  ActivateScr(false);
  CloseScr(shown);
  ShowChrome(tab);
  // The new panel comes in as the old one fades; the board answers once it is in.
  scene[Panel(next)].SetVisible(true).SetInput(false).SetAlpha(0).AnimateTo(
      Prop::kAlpha, 1, kTabFade, Ease::kLinear, [this, next] { ActivateScr(true, Panel(next)); });
}

void SecretRoomScr::CloseScr(const std::string& tab) {
  const Obj panel = scene[Panel(tab)];
  // Input goes off at once but the panel stays visible until its alpha reaches 0, or the fade
  // would not be seen.
  panel.SetInput(false).AnimateTo(Prop::kAlpha, 0, kTabFade, Ease::kLinear,
                                  [panel] { panel.SetVisible(false); });
}

// The secret game's tab matches neither list, so an arrow press there does nothing.
void SecretRoomScr::ClkArrow(int step) {
  const std::string tab = TabName(state_.tab_current);
  if (tab == kMiniGames) MgNext(step);
  if (tab == kScenes) HoNext(step);
}

void SecretRoomScr::MgNext(int step) { Browse(kMiniGames, state_.minigames_current, step); }
void SecretRoomScr::HoNext(int step) { Browse(kScenes, state_.hogames_current, step); }

// Takes current by reference to a field of state_, so the Store call below saves the new position.
void SecretRoomScr::Browse(const std::string& tab, int& current, int step) {
  const int count = static_cast<int>(ListOf(tab).size());
  const int leaving = current;
  // Positions run from 1 to count, and count is added because % keeps the sign of a negative
  // number. With 13 entries, a step of -1 from 1 gives -1, then 12, then position 13; a step of 1
  // from 13 gives 0, then position 1.
  current = ((current - 1 + step) % count + count) % count + 1;
  Store();
  common.button_click_sound();
  ActivateScr(false);
  scene[Counter(tab)].SetLiteralText(fmt::format("{}/{}", current, count));
  scene[Picture(tab, current)].AnimateTo(Prop::kAlpha, 1, kPictureFade);
  // Both fades last equally long, and the one of the picture that leaves carries the callback that
  // gives the buttons back. Until then no second step can overlap this one.
  scene[Picture(tab, leaving)].AnimateTo(Prop::kAlpha, 0, kPictureFade, Ease::kLinear,
                                         [this] { ActivateScr(true); });
}

void SecretRoomScr::Play() {
  const std::string tab = TabName(state_.tab_current);
  // The secret game leaves before the click sound, because PlaySg plays its own.
  if (tab == kSecretGame) return PlaySg();
  common.button_click_sound();
  tab == kMiniGames ? PlayMg() : PlayHo();
}

void SecretRoomScr::PlayMg() { Enter(ReplayEntry(kReplayMiniGames, state_.minigames_current)); }
void SecretRoomScr::PlayHo() { Enter(ReplayEntry(kReplayScenes, state_.hogames_current)); }

void SecretRoomScr::Enter(const std::string& module) {
  const bool loaded = modules.Find<PlaceModule>(module) != nullptr;
  // A place that is already loaded is entered as it is. When loading fails the method stops here,
  // before the return room or the current room has changed.
  if (!loaded && !common.InitPlaceModule("level" + ReplayReturns::rm2prg(module), module)) return;
  // It ends as every replay does, back in the extras.
  profile_state.MOD_MASTERSCR_GOTO_ROOM = module;
  // A search left unfinished earlier picks up its finds, as at the start of a replay.
  if (GetObjectPrefix(module) == "ho") {
    const std::string name = GetObjectName(module);
    common.AddSubscribersToQueue(WinStepOf(name));
    // Handlers are run only for a search whose opening step is done, which means one begun before.
    // ResetHoGame clears that step, so a search that was reset skips this.
    if (cmn.ActiveProgress().IsDone("opn_" + name)) common.CallRoomEventHandlers(module);
  }
  GotoRoom(module);
}

// Unlike Enter, this initialises the place without asking whether it is loaded already.
void SecretRoomScr::ReloadMg() {
  const std::string module = ReplayEntry(kReplayMiniGames, state_.minigames_current);
  common.InitPlaceModule("level" + ReplayReturns::rm2prg(module), module);
}

void SecretRoomScr::Reset() {
  const std::string tab = TabName(state_.tab_current);
  // Only opens the question. The run is reset by the answer bound to the resetsgm row in
  // RegisterRows.
  if (tab == kSecretGame) return common.DialogWindowShow("common", "resetsgm");
  common.button_click_sound();
  const std::string module =
      ReplayEntry(ListOf(tab), tab == kMiniGames ? state_.minigames_current : state_.hogames_current);
  profile_state.Of(ProgressType::kScr).steps[WinStepOf(GetObjectName(module))].done = true;
  // The game named here, not the room on screen, is the one to forget.
  if (tab == kMiniGames) {
    if (auto* level = modules.Find<ReplayLevel>()) level->EndGameReplay(module, false);
    return;
  }
  ResetHoGame();
}

// Clears both the win step and the opening step, so that Enter no longer takes the search for one
// in progress, then switches to the replay level with this room as the target. The screen's own
// position is kept under another step and survives.
void SecretRoomScr::ResetHoGame() {
  const std::string name = GetObjectName(ReplayEntry(kReplayScenes, state_.hogames_current));
  Progress& replays = profile_state.Of(ProgressType::kScr);
  replays.steps[WinStepOf(name)] = {};
  replays.steps["opn_" + name] = {};
  common.LevelSwitch(kReplayLevel, kName);
}

void SecretRoomScr::ClkTimeBtn() {
  common.button_click_sound();
  const std::optional<float> best = SavedBestTime(profile_state, engine.log);
  // With no best time there is nothing to show, so a notice appears and the panel stays detached.
  if (!best) return common.DialogWindowShow("common", "not_start_sgm");
  ShowTime(*best);
}

void SecretRoomScr::ShowTime(float best, std::optional<float> run) {
  scene["txt_secretroomscr_time_best"].SetParam(0, FormatRunTime(best));
  const Obj last = scene["txt_secretroomscr_time_last"];
  // The line for the last run is hidden when the panel is opened from its button, which passes no
  // run.
  last.SetVisible(run.has_value());
  if (run) last.SetParam(0, FormatRunTime(*run));
  ActivateScr(false, Panel(kSecretGame));
  const Obj panel = scene[kTimePanel];
  // The panel takes input only once it is fully in, so a press meant for the screen beneath cannot
  // close it during the fade.
  panel.AttachTo(kName).SetVisible(true).SetInput(false).SetAlpha(0).AnimateTo(
      Prop::kAlpha, 1, kTimeFade, Ease::kLinear, [panel] { panel.SetInput(true); });
}

void SecretRoomScr::HideTime() {
  common.button_click_sound();
  const Obj panel = scene[kTimePanel];
  panel.SetInput(false).AnimateTo(Prop::kAlpha, 0, kTimeFade, Ease::kLinear, [this, panel] {
    panel.SetVisible(false).Detach();
    // Input goes back to the tab that is current, which need not be the secret game's, since Open
    // can show the times over any tab.
    ActivateScr(true, Panel(TabName(state_.tab_current)));
  });
}

void SecretRoomScr::ButtonDownExit() {
  ld.SoundSfx("aud_click_menu");
  common.SaveProfiles();
  engine.SaveSettings();
  profile_state.is_scr = true;
  common.LevelSwitch("menu", "game");
}

void SecretRoomScr::ButtonMouseEnter(const std::string& button) {
  ld.SoundSfx("reserved/aud_guidance");
  ld.ShCur(CURSOR_HAND);
  const Obj focus = scene[Button(button) + "_focus"];
  // The time shrinks with the distance left, which keeps the speed constant when the pointer
  // returns in mid-fade: from alpha 0.75 the rest takes a quarter of animtime. ButtonMouseLeave
  // does the same downwards, where 0.75 takes three quarters.
  if (focus.Exists()) focus.AnimateTo(Prop::kAlpha, 1, ButtonStyle::animtime * (1 - focus.Alpha()));
}

void SecretRoomScr::ButtonMouseLeave(const std::string& button) {
  ld.ShCur(CURSOR_DEFAULT);
  const Obj focus = scene[Button(button) + "_focus"];
  if (focus.Exists()) focus.AnimateTo(Prop::kAlpha, 0, ButtonStyle::animtime * focus.Alpha());
}

void SecretRoomScr::GotoRoom(const std::string& room_name) {
  // Set before the move, because Close reads this name to tell whether a mini-game comes next.
  current_room_ = room_name;
  common.GotoRoom(room_name, {.dontsave = true});
}

void SecretRoomScr::Store() { StoreOlderHubState(*this, kOpening, state_); }

// The replay panel shows no award, so a failed one is only recorded.
void SecretRoomScr::FailOnce(const std::string& flag) {
  SavedValue& record = profile_state.Of(ProgressType::kScr).common.extra;
  if (!record[flag].Flag()) record.Set(flag, true);
}

void SecretRoomScr::FailedWithoutHint() { FailOnce("failed_without_hint"); }
void SecretRoomScr::FailedLess6min() { FailOnce("failed_less_6min"); }
void SecretRoomScr::FailedLess12min() { FailOnce("failed_less_12min"); }

}  // namespace sb
