#pragma once

#include <string>
#include <vector>

#include "game/core/module.h"
#include "game/core/optional_modules.h"
#include "game/devtools/cheater/console.h"
#include "game/devtools/cheater/debug_functions.h"
#include "game/devtools/cheater/hot_keys.h"
#include "game/devtools/cheater/inventory_grid.h"
#include "game/devtools/cheater/panel_buttons.h"
#include "game/devtools/cheater/panel_lists.h"
#include "game/devtools/cheater/progress_runner.h"
#include "game/devtools/cheater/review_mode.h"
#include "game/devtools/cheater/sound_helper.h"
#include "game/devtools/cheater/travel_grids.h"

namespace sb {

// The drawn widths of the scene editor's marker object that switch on the two designers' modes. Kept
// as build settings under these names; outside the editor neither mode is ever on.
inline constexpr char kLdLockWidthSetting[] = "cheater.ld_lock_width";
inline constexpr char kSoundLockWidthSetting[] = "cheater.sound_lock_width";
inline constexpr int kLdLockWidth = 1357;
inline constexpr int kSoundLockWidth = 2468;
// Whether the designers' keys (travel, the grids, undo, Alt and a number) work without the editor's
// level-designer mode. Our builds have no editor, so they are on unless this says otherwise.
inline constexpr char kDesignerKeysSetting[] = "cheater.designer_keys";

// `cheater`: the designers' panel of a build with the developer tools. It is made anew at every level
// start, hidden until Alt+F1, and reached by the rest of the game only through `CheatPanel`. Its parts
// each keep one tool: the walkthrough runner, the lists, the keys, review mode, the grids, the numbered
// functions, the sound overlay and the console.
class Cheater : public Module, public CheatPanel {
 public:
  static constexpr char kName[] = "cheater";
  static constexpr char kRoot[] = "cheater";
  static constexpr float kDepth = 13;
  static constexpr float kGridDepth = kDepth + 1;  // The grids lie over the panel, which lies over the game.

  explicit Cheater(const Context& context);

  void Init() override;
  void Destroy() override;
  bool IsLdCheater() const override;
  bool IsSoundCheater() const;
  // The level-designer mode, or in our builds without an editor the designers' keys setting.
  bool HasDesignerKeys() const;

  void AddInGameDoneOrder(const std::string& step) override { runner.AddInGameDoneOrder(step); }
  void Step() override { runner.ProgressStep(); }
  void UpdateRoom(const std::string& room) override { runner.UpdateRoom(room); }
  void StartUpdateSubroom(const std::string& zone) override { runner.StartUpdateSubroom(zone); }
  void BbtPrg(const std::string& step) override { sound_helper.BbtPrg(step); }
  void InsertFastExecuterFunc(const std::string& step) override { runner.InsertFastExecuterFunc(step); }

  bool IsOnScreen() const { return on_screen_; }
  void HandleAltF1();

  ProgressRunner runner;
  PanelLists lists;
  PanelButtons buttons;
  HotKeys hot_keys;
  ReviewMode review;
  TravelGrids grids;
  InventoryGrid inventory_grid;
  DebugFunctions functions;
  SoundHelper sound_helper;
  Console console;

 private:
  int MarkerWidth() const;

  bool on_screen_ = false;
  mutable std::optional<int> marker_width_;  // Read at the first question after a load.
};

}  // namespace sb
