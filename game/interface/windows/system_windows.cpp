/*
 * Keeps the system dialogs in a map by name and passes calls to the right one. A press arrives as
 * an action, is split into dialog, button and parameter, and goes to common_impl first and then to
 * the dialog itself. Show and Hide work on the window named "wnd_dialog_" plus the dialog's name.
 * Init has to fill the map before the calls that use Get, which throws for a dialog that was not
 * added.
 */
#include "game/interface/windows/system_windows.h"

#include <array>
#include <sstream>

#include "game/core/module_registry.h"
#include "game/hubs.h"
#include "game/interface/framework/int_window.h"
#include "game/interface/windows/custom_mode_dialog.h"
#include "game/interface/windows/game_mode_dialog.h"
#include "game/interface/windows/message_box.h"
#include "game/interface/windows/new_player_dialog.h"
#include "game/interface/windows/options_dialog.h"
#include "game/interface/windows/play_choice_dialog.h"
#include "game/interface/windows/player_list_dialog.h"
#include "game/interface/windows/toggle_screen_notice.h"

namespace sb {
namespace {

std::string WindowOf(const std::string& dialog) { return "wnd_dialog_" + dialog; }

// The dialog, the button and the parameter of a binding.
std::array<std::string, 3> SplitPress(const std::string& argument) {
  // "options/music/1" fills all three words; "options/close" leaves the last one empty, and text
  // after a third slash is dropped.
  std::array<std::string, 3> words;
  std::istringstream stream(argument);
  for (std::string& word : words) std::getline(stream, word, '/');
  return words;
}

}  // namespace

void SystemWindows::Init() {
  AddAction("ButtonMouseDown", [this](const ActionCall& call) {
    const auto words = SplitPress(call.argument);
    ButtonMouseDown(words[0], words[1], words[2]);
  });
  Add<MessageBoxDialog>();  // First: the others add their questions to it.
  Add<ToggleScreenNotice>();
  Add<NewPlayerDialog>();
  Add<PlayerListDialog>();
  Add<PlayChoiceDialog>();
  Add<GameModeDialog>();
  Add<CustomModeDialog>();
  Add<OptionsDialog>();
  save_failure_.Init();
}

void SystemWindows::Add(std::unique_ptr<DialogWindow> dialog) {
  DialogWindow& added = *dialog;
  // Stored before Init runs, so the dialog can already be found by name there. The reference stays
  // good because only the pointer moves. A second dialog of the same name would replace the first.
  dialogs_[added.Name()] = std::move(dialog);
  added.Init();
  looks_.Bind(added.Name(), scene[WindowOf(added.Name())]);
}

DialogWindow* SystemWindows::Find(const std::string& dialog) const {
  const auto found = dialogs_.find(dialog);
  return found == dialogs_.end() ? nullptr : found->second.get();
}

void SystemWindows::ButtonMouseDown(const std::string& dialog, const std::string& button,
                                    const std::string& param) {
  // Runs even when no dialog of that name is in the map.
  common_impl.DialogButtonMouseDown(dialog, button);
  if (DialogWindow* pressed = Find(dialog)) pressed->ButtonMouseDown(button, param);
}

void SystemWindows::Show(const std::string& dialog, const std::string& param) {
  DialogWindow* window = Find(dialog);
  // The message box serves many questions, so its row has to exist as well.
  if (!window || (dialog == MessageBoxDialog::kName && !Get<MessageBoxDialog>().HasRow(param))) {
    engine.log.Error("ERROR! Unknown dialog: " + dialog + " " + param);
    return;
  }
  // The phone's energy and coin bars rest above every window, the tall ones reaching up under them, and
  // before the window fills itself, since that may call the bars down.
  if (engine.config.IsFreeToPlay()) port_common.SetWindowUnderBars(dialog, true);
  interface.WindowShow(WindowOf(dialog), {.on_open = [window, param] { window->Open(param); }});
}

// However it goes, a window no longer holds the phone's bars up once it is hidden.
void SystemWindows::Hide(const std::string& dialog) {
  interface.WindowHide(WindowOf(dialog));
  port_common.SetWindowUnderBars(dialog, false);
}

bool SystemWindows::IsShown(const std::string& dialog) const {
  const auto* stack = modules.Find<IntWindow>();
  // Also false as long as there is no window stack.
  return stack && stack->IsOpen(WindowOf(dialog));
}

bool SystemWindows::Close(const std::string& dialog) {
  DialogWindow* window = Find(dialog);
  // Leaves the follow-up to the dialog, which Hide would skip: ToggleScreenNotice, for one,
  // carries on the start-up checks. The result tells that the dialog is known, not that it was
  // open.
  if (window) window->Close("");
  return window != nullptr;
}

void SystemWindows::CheckSet(const std::vector<std::string>& settings) {
  Get<OptionsDialog>().CheckSet(settings);
}

bool SystemWindows::IsChanging(const std::string& setting) const {
  return Get<ToggleScreenNotice>().is_changed.contains(setting);
}

void SystemWindows::SelectProfileRow(int row) { Get<PlayerListDialog>().current = row; }

void RegisterSystemWindows(ModuleRegistry& registry) {
  const auto make = [](const Context& context) {
    auto windows = std::make_unique<SystemWindows>(context);
    windows->Init();
    return windows;
  };
  registry.Add(kCommonImplPath, {.name = SystemDialogs::kName, .make = make, .has_scene = true});
}

}  // namespace sb
