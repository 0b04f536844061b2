/*
 * Runs a cheat menu for touch play: a window above the interface whose buttons stand in for debug
 * keys and walkthrough commands. BindActions ties action names to methods; most commands arrive as
 * a word in CheIOS_Cheater, which finds its row in kCommands, flashes the button and then starts a
 * level, plays a step, opens a list or toggles the panel. The panel's alpha, 0 or 1, is the record
 * of whether it is open, and state_.show_fps decides whether the frame rate readout outlives its
 * closing. The readout therefore moves between window and panel, and PanelToggle and
 * CheIOS_fpsChange must agree on where it hangs.
 */
#include "game/devtools/touch_menu/touch_menu.h"

#include <fmt/format.h>

#include "engine/input/keys.h"
#include "engine/messages.h"
#include "engine/platform/display.h"
#include "engine/platform/phone_bridge.h"
#include "engine/platform/profile_store.h"
#include "game/hubs.h"
#include "game/interface/hud/int_button_hint.h"
#include "game/interface/inventory/int_complex_inv.h"

namespace sb {
namespace {

// These are names of scene objects, looked up as strings while the game runs, so the compiler does
// not catch one that no longer matches the scene.
constexpr char kWindow[] = "wnd_dialog_cheater";
constexpr char kPanel[] = "wnd_dialog_cheater_button";
constexpr char kListFrame[] = "obj_dialog_cheater_list_full";
constexpr char kExampleButton[] = "wnd_dialog_cheater_button_example";
constexpr char kHighlightButton[] = "wnd_dialog_cheater_button_highlight";
constexpr char kHighlightLabel[] = "txt_dialog_cheater_button_highlight";
constexpr char kRoomLine[] = "txt_dialog_cheater_room";
constexpr char kZoneLine[] = "txt_dialog_cheater_sub";
constexpr char kStepLine[] = "txt_dialog_cheater_info_prog";
constexpr char kLevelLine[] = "txt_dialog_cheater_info_level";
constexpr char kFpsObject[] = "obj_cheater_fps_object";
constexpr char kFpsBack[] = "spr_dialog_cheater_back_check_fps";
constexpr char kFpsNumber[] = "txt_dialog_cheater_fps_check";
constexpr char kFpsLabel[] = "txt_dialog_cheater_fps";
constexpr char kFpsTimer[] = "tmr_dialog_cheater_fps";
constexpr char kCheaterPlayer[] = "Cheater";
// The Cyrillic small letter es, with which these two trace lines have always begun.
constexpr char kTracePrefix[] = "\xd1\x81heater_ios.";
// Over the interface and the port layer's panels (9980), which it must never hide behind.
constexpr float kMenuDepth = 9990;
constexpr float kInputBlock = 0.1f;
constexpr float kFpsPeriod = 0.1f;
// The readout's height depends on its parent: one value under kWindow, the other under kPanel.
// Each AttachTo of kFpsObject is followed by setting both the back and the number to the matching
// one.
constexpr float kFpsOnWindowY = 30;
constexpr float kFpsOnPanelY = 275;
constexpr Color kGrey{0.5f, 0.5f, 0.5f};

struct Command {
  const char* word;
  const char* button;  // Nothing for the drag switches.
  int key_code = 0;    // The F key of a level start.
};
// A row by itself only gives a word its flash and, with a key code, its level start. What any
// other word does is decided in CheIOS_Cheater, so a new command needs a branch there too.
constexpr Command kCommands[] = {
    {"hint", "wnd_dialog_cheater_hint"},
    {"next", "wnd_dialog_cheater_next"},
    {"visible", "spr_dialog_cheater_visible"},
    {"level1", "wnd_dialog_cheater_f1", 112},
    {"level2", "wnd_dialog_cheater_f2", 113},
    {"level3", "wnd_dialog_cheater_f3", 114},
    {"level4", "wnd_dialog_cheater_f4", 115},
    {"levelscr", "wnd_dialog_cheater_f5", 116},
    {"levelalt", "wnd_dialog_cheater_f6", 117},
    {"rooms", "wnd_dialog_cheater_rooms"},
    {"progress", "wnd_dialog_cheater_progress"},
    {"finish", "wnd_dialog_cheater_finish"},
    {"drag1", nullptr},
    {"drag0", nullptr},
};
// CheIOS_Cheater refuses the commands of these four buttons while common.is_inmenunow is set, so
// the list and those conditions have to change together.
constexpr const char* kGameButtons[] = {"wnd_dialog_cheater_hint", "wnd_dialog_cheater_next",
                                        "wnd_dialog_cheater_rooms", "wnd_dialog_cheater_progress"};
// The menu's own screens, where the four game buttons are greyed: there is no walkthrough to run.
constexpr const char* kMenuRooms[] = {"rm_menu", "rm_sequel", "rm_extra", "rm_intro"};

// The match is exact, case included. The pointer leads into the static table and stays valid; an
// unknown word gives null, which the caller must test.
const Command* FindCommand(const std::string& word) {
  for (const Command& command : kCommands) {
    if (word == command.word) return &command;
  }
  return nullptr;
}

}  // namespace

CheaterIos::CheaterIos(const Context& context, Copy copy) : Module(context), copy_(copy) {}

// Covers a module that goes away without Destroy. After Destroy earlier_sink_ is empty, so the
// sink is not put back a second time.
CheaterIos::~CheaterIos() {
  // The log appender writes into this module; the engine's own trace comes back with it.
  if (earlier_sink_) engine.log.SetSink(std::move(*earlier_sink_));
}

void CheaterIos::Init() {
  scene[kWindow].AttachTo(kInterfaceRoot).SetZ(kMenuDepth).SetInput(true).SetAlpha(1).SetPos({0, 0});
  // Alpha 0 is also the closed state that PanelToggle tests, so the first toggle opens the panel.
  scene[kPanel].SetAlpha(0).SetInput(false);
  scene[kListFrame].SetAlpha(0).SetInput(false).SetActive(false).SetVisible(false);
  scene[kExampleButton].On(Event::kPress, [this] { example_function(); });
  scene[kHighlightButton].On(Event::kPress, [this] { hightlight(); });
  BindActions();
  if (copy_ == Copy::kCurrent) BindAccountActions();
}

void CheaterIos::Destroy() {
  StopListening();
  if (earlier_sink_) {
    engine.log.SetSink(std::move(*earlier_sink_));
    // Moving out of an optional does not empty it. Without the reset the destructor would install
    // the moved-from sink.
    earlier_sink_.reset();
  }
}

void CheaterIos::BindActions() {
  AddAction("CheIOS_Cheater", [this](const ActionCall& call) { CheIOS_Cheater(call.argument); });
  AddAction("CheIOS_fps", [this] { CheIOS_fps(); });
  AddAction("CheIOS_fpsChange", [this] { CheIOS_fpsChange(); });
  AddAction("CheIOS_drag", [this] { CheIOS_drag(); });
  AddAction("CheIOS_dragdrop", [this] { CheIOS_dragdrop(); });
  AddAction("CheIOS_ButtonTap", [this](const ActionCall& call) { CheIOS_ButtonTap(call.argument); });
  AddAction("CheIOS_BackspaceTap", [this] { CheIOS_BackspaceTap(); });
  AddAction("CheIOS_LogScrollDrag", [this] { CheIOS_LogScrollDrag(); });
  AddAction("CheIOS_LogScrollDragDrop", [this] { CheIOS_LogScrollDragDrop(); });
  AddAction("CheIOS_clk", [this] { CheIOS_clk(); });
  AddAction("testFunc", [this] { testFunc(); });
}

void CheaterIos::example_function() {
  engine.log.Trace(std::string(kTracePrefix) + "example_function");
  CheIOS_example_update();
}

void CheaterIos::testFunc() { engine.log.Trace("public.testFunc() is run"); }

void CheaterIos::hightlight() {
  engine.log.Trace(std::string(kTracePrefix) + "hightlight");
  // The platform's own switch of highlighted hot spots answers the Tab key's code.
  engine.bus.Send(Event_Cheater_Key{keys::kTab});
  // The flag is this menu's own record, flipped at each press and not read back from whatever
  // answers the key. It serves the label.
  state_.hightlight = !state_.hightlight;
  hightlightUpdateState();
}

void CheaterIos::hightlightUpdateState() {
  scene[kHighlightLabel].SetLiteralText(state_.hightlight ? "h on" : "h off");
}

void CheaterIos::Flash(const std::string& button) const {
  scene[button].Animate(Prop::kAlpha,
                        {{0, Ease::kLinear, 1}, {0.2, Ease::kLinear, 0.5}, {0.4, Ease::kLinear, 1}});
}

void CheaterIos::CheIOS_Cheater(const std::string& word) {
  const Command* command = FindCommand(word);
  if (word == "finish") {
    profile_state.Of(ProgressType::kStd).common.gamewin = true;
    profile_state.Of(ProgressType::kExt).common.gamewin = true;
  } else if (word == "drag1" || word == "drag0") {
    engine.platform.bridge.SetDragMode(word == "drag1");
  }
  // Stands before the null test, so a word without a row calls it as well.
  port.TapDown(kInputBlock);
  if (!command) return;
  if (command->button) Flash(command->button);

  // Zero means that the row starts no level. "level3", for example, flashes its button, sends 114
  // and goes no further.
  if (command->key_code) return LevelStart(command->key_code);
  // The menu level has no walkthrough and no hint button: there these commands do nothing.
  const bool in_menu = common.is_inmenunow;
  if (word == "hint" && !in_menu) {
    interface.ButtonHintReload(0);
    if (auto* look = modules.Find<IntButtonHintImpl>()) look->ChangeToStatic();
  } else if (word == "next" && !in_menu) {
    const std::vector<std::string> steps = Walkthrough();
    // Steps count from 1 here: with 12 steps, 12 still runs the last one as the range 12 to 12,
    // while 13 takes the other branch.
    const int first = std::get<int>(CheIOS_ProgressFind(true));
    if (first <= static_cast<int>(steps.size())) {
      CheIOS_ProgressExecute(first, first);
    } else {
      CheIOS_ProgressExecute(std::nullopt, 0);  // Nothing to mark: only the room's queue runs.
    }
  } else if (word == "visible") {
    PanelToggle();
  } else if ((word == "rooms" || word == "progress") && !in_menu) {
    // Both commands share one list frame, which is filled before it is shown. Only the progress
    // list has the keyboard, so the rooms list must hide what the other may have left up.
    const bool rooms = word == "rooms";
    rooms ? CheIOS_room_update() : CheIOS_progress_update();
    ShowListFrame();
    if (rooms) {
      HideObject("obj_dialog_cheater_keyboard");
    } else {
      ShowObject("obj_dialog_cheater_keyboard");
    }
  }
}

// Makes sure that there is a current player before the level switch. The new player is taken to be
// the last in the store's list: with three names after the addition, row 3 is selected and the
// third name becomes the profile.
void CheaterIos::LevelStart(int key_code) {
  ProfileStore& store = engine.platform.profiles;
  if (store.CurrentPlayer().empty()) {
    store.AddPlayer(kCheaterPlayer);
    const std::vector<std::string> players = store.Players();
    if (auto* dialogs = modules.Find<SystemDialogs>())
      dialogs->SelectProfileRow(static_cast<int>(players.size()));
    if (!players.empty()) common.ProfileSetIos(players.back(), true);
  }
  // The game core's handler switches to the level bound to that F key, as for a keyboard's debug keys.
  engine.bus.Send(Event_Cheater_Key{key_code});
}

void CheaterIos::PanelToggle() {
  // Refreshes the lines whether the panel opens or closes. It also starts the frame rate timer, so
  // the Stop below has to come after it.
  CheIOS_fps();
  CheIOS_LogHide();
  hightlightUpdateState();
  const Obj panel = scene[kPanel];
  if (panel.Alpha() == 1) {
    if (!state_.show_fps) {
      scene[kFpsTimer].Stop();
      scene[kFpsLabel].SetLiteralText("Show");
    } else {
      // The readout moves onto the always-shown window and keeps running.
      scene[kFpsObject].AttachTo(kWindow);
      scene[kFpsBack].SetY(kFpsOnWindowY);
      scene[kFpsNumber].SetY(kFpsOnWindowY);
    }
    panel.SetAlpha(0).SetInput(false);
    CheIOS_clk();
    return;
  }
  scene[kFpsLabel].SetLiteralText("Hide");
  panel.SetAlpha(1).SetInput(true);
  // With the readout switched off there is nothing to move: CheIOS_fpsChange has already hung it
  // back on the panel if it was on the window.
  if (state_.show_fps) {
    scene[kFpsObject].AttachTo(kPanel);
    scene[kFpsBack].SetY(kFpsOnPanelY);
    scene[kFpsNumber].SetY(kFpsOnPanelY);
  }
  SetGameButtons();
}

// Greyed in the menu level, which has no walkthrough and no hint button, and in the menu's screens that a
// chapter level shows.
void CheaterIos::SetGameButtons() const {
  const std::string current = cmn.GetCurrentRoom();
  bool in_menu = common.is_inmenunow;
  for (const char* room_name : kMenuRooms) in_menu = in_menu || current == room_name;
  // Input and colour are set both ways, so opening the panel in a game room undoes the grey left
  // from the menu.
  for (const char* button : kGameButtons)
    scene[button].SetInput(!in_menu).SetColor(in_menu ? kGrey : Color::kWhite);
}

// With the panel open only the flag changes, and closing the panel acts on it. With the panel
// closed, switching off must do that work at once: stop the timer and take the readout from the
// window back to the panel.
void CheaterIos::CheIOS_fpsChange() {
  if (!state_.show_fps) {
    state_.show_fps = true;
    return;
  }
  state_.show_fps = false;
  if (scene[kPanel].Alpha() == 0) {
    scene[kFpsTimer].Stop();
    scene[kFpsLabel].SetLiteralText("Show");
    scene[kFpsObject].AttachTo(kPanel);
    scene[kFpsBack].SetY(kFpsOnPanelY);
    scene[kFpsNumber].SetY(kFpsOnPanelY);
  }
}

void CheaterIos::CheIOS_fps() {
  std::string current = cmn.GetCurrentRoom();
  if (current.empty()) current = room.GetCurrent();
  scene[kRoomLine].SetLiteralText(current);

  std::string zone = common.GetCurrentSubRoom();
  // A sub room comes first; the inventory close-up's name is asked for only when there is none.
  // With neither, the line is cleared.
  if (zone.empty()) {
    if (const auto* close_up = modules.Find<IntComplexInv>()) zone = close_up->GetCurrentName();
  }
  scene[kZoneLine].SetLiteralText(zone);

  const std::vector<std::string> steps = Walkthrough();
  const Progress& progress = profile_state.Current();
  if (!steps.empty() && !progress.steps.empty()) {
    // Shows the first step in walkthrough order that has a record and is not done. If the first is
    // done, the second has no record and the third is not done, the third is shown.
    for (const std::string& step : steps) {
      const auto entry = progress.steps.find(step);
      if (entry != progress.steps.end() && !entry->second.done) {
        scene[kStepLine].SetLiteralText(step);
        break;
      }
    }
    const std::string& chapter = progress.common.chapter;
    scene[kLevelLine].SetLiteralText(chapter).SetVisible(!chapter.empty());
  }
  CheIOS_checkFps();
}

// Cuts the text and does not round it: 59.94 gives "59". From 10 up to just under 100 the two
// characters are the whole part of the rate.
std::string CheaterIos::FrameRateText(double rate) { return fmt::format("{}", rate).substr(0, 2); }

void CheaterIos::CheIOS_checkFps() {
  scene[kFpsNumber].SetLiteralText(FrameRateText(engine.FrameRate()));
  // Each call sets the timer for the next, so the readout keeps itself going until kFpsTimer is
  // stopped, and unused pictures are released at every tick.
  scene[kFpsTimer].StartTimer(kFpsPeriod, [this] { CheIOS_checkFps(); });
  engine.platform.display.ReleaseUnusedPictures();
}

void CheaterIos::ShowObject(const std::string& name) const {
  scene[name].SetAlpha(1).SetInput(true).SetActive(true).SetVisible(true);
}

// Undoes all four settings of ShowObject; a setting added to one belongs in the other, or an
// object would come back only in part.
void CheaterIos::HideObject(const std::string& name) const {
  scene[name].SetAlpha(0).SetInput(false).SetActive(false).SetVisible(false);
}

void CheaterIos::ShowListFrame() const { ShowObject(kListFrame); }

}  // namespace sb
