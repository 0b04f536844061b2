#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"

// The least that the core asks of modules which a level may not have. A module derives from one of these
// besides `Module`, and the core reaches it with `modules.Find<T>()`.
namespace sb {

// Whatever is registered here loads with every level, and owns the bindings of the system dialogs' scenes.
inline constexpr char kCommonImplPath[] = "assets/levels/common/mod_common_impl";
inline constexpr char kCheatPanelPath[] = "assets/shared/cheater/mod_cheater";
inline constexpr char kTestBotPath[] = "assets/shared/cheater/mod_botcontroller";

// The message box, the options and the other modal dialogs.
class SystemDialogs {
 public:
  static constexpr char kName[] = "common_impl";
  virtual ~SystemDialogs() = default;

  virtual void Show(const std::string& dialog, const std::string& param) = 0;
  virtual void Hide(const std::string& dialog) = 0;
  virtual bool IsShown(const std::string& dialog) const = 0;
  // Runs the dialog's own `Close`, for the back key. False when it has none.
  virtual bool Close(const std::string& /*dialog*/) { return false; }
  // The options dialog: sets these check marks from the settings; whether it is changing that setting now.
  virtual void CheckSet(const std::vector<std::string>& settings) = 0;
  virtual bool IsChanging(const std::string& setting) const = 0;
  // The profile dialog's selected row, counted from 1.
  virtual void SelectProfileRow(int row) = 0;
};

// The phone's back key, which closes dialogs first and so belongs to the module that has them.
class BackKeyHandler {
 public:
  static constexpr char kName[] = "common_impl";
  virtual ~BackKeyHandler() = default;
  virtual void AndroidBackPressed() = 0;
};

// A menu screen that the phone's back key leaves in its own way: the credits by their exit, the main menu
// by closing its sub-menu or asking whether to quit.
class BackKeyScreen {
 public:
  virtual ~BackKeyScreen() = default;
  virtual void AndroidBack() = 0;
};

// The main menu falls silent when the player's personal data is deleted, before the intro asks again.
class PersonalDataListener {
 public:
  static constexpr char kName[] = "rm_menu";
  virtual ~PersonalDataListener() = default;
  virtual void GDPRDeleteData() = 0;
};

// Support, the terms of use and the privacy policy, which the phone's dialogs bring. Each plays the menu
// click itself.
class LegalDialogs {
 public:
  static constexpr char kName[] = "port_dialog";
  virtual ~LegalDialogs() = default;

  virtual void SupportDown() = 0;
  virtual void TermsDown() = 0;
  virtual void PolicyDown() = 0;
};

// The intro, which goes on once the player has given consent.
class ConsentListener {
 public:
  static constexpr char kName[] = "rm_intro";
  virtual ~ConsentListener() = default;
  virtual void gdprAcceptNextStep() = 0;
};

// The main menu's sign with the current player's name.
class PlayerNameDisplay {
 public:
  static constexpr char kName[] = "rm_menu";
  virtual ~PlayerNameDisplay() = default;
  virtual void SetProfileText(const std::string& player) = 0;
};

// Every start of a game from a dialog passes through the main menu.
class GameStarter {
 public:
  static constexpr char kName[] = "rm_menu";
  virtual ~GameStarter() = default;
  virtual void DynamicStart(const Callback& func_end) = 0;
};

// The screen from which replays and the secret game start, and to which they return.
class ExtrasScreen {
 public:
  static constexpr char kName[] = "rm_extra";
  virtual ~ExtrasScreen() = default;
  virtual void PlaySg() = 0;
};

// The secret game's panel, whose running time is saved with the player's record.
class SecretGameClock {
 public:
  static constexpr char kName[] = "int_panelsgm";
  virtual ~SecretGameClock() = default;
  // Stops the clock and answers its seconds.
  virtual float GetTime() = 0;
};

// The designers' panel, which follows where the player is and can play steps for them.
class CheatPanel {
 public:
  static constexpr char kName[] = "cheater";
  virtual ~CheatPanel() = default;

  virtual void Init() = 0;
  virtual bool IsLdCheater() const = 0;
  virtual void AddInGameDoneOrder(const std::string& step) = 0;
  virtual void Step() {}
  virtual void UpdateRoom(const std::string& /*room*/) {}
  virtual void StartUpdateSubroom(const std::string& /*zone*/) {}
  // Lists a step whose place the player has tried; plays the walkthrough up to a step.
  virtual void BbtPrg(const std::string& /*step*/) {}
  virtual void InsertFastExecuterFunc(const std::string& /*step*/) {}

  bool is_progress_executing_now = false;
  bool InsertFastExecuter = false;  // The next place that the player tries is played up to.
};

// The developers' menu of a phone build, worked by taps. A build that wants it names it in the setting
// `cheater.touch_menu` ("1" for the current copy, "older" for the first one); it loads with every level.
inline constexpr char kTouchMenuSetting[] = "cheater.touch_menu";
inline constexpr char kTouchMenuPath[] = "assets/levels/common/port/cheater_ios/mod_cheater_ios";
inline constexpr char kOlderTouchMenuPath[] = "assets/levels/common/cheater_ios/mod_cheater_ios";

// All that the levels ask of that menu: it builds itself when its module loads.
class TouchMenu {
 public:
  static constexpr char kName[] = "cheater_ios";
  virtual ~TouchMenu() = default;
  virtual void Init() = 0;
};

// Plays the game by itself, for tests and soak runs. Only builds with the developer tools have one.
class TestBot {
 public:
  static constexpr char kName[] = "botcontroller";
  enum class State { kIdle, kRunning, kFinished, kStopped };  // The last: before its goal.
  enum class Order { kWalkthrough, kNearestFirst };
  virtual ~TestBot() = default;

  virtual void BotInit() = 0;
  virtual void BonusEnabled(bool enabled) = 0;
  // Starts a run that does only what a player could, and finishes when the step is done.
  virtual void PlayTo(const std::string& step, Order order) = 0;
  virtual void BotStop() = 0;
  virtual State GetState() const = 0;
  virtual std::string Failure() const = 0;
};

}  // namespace sb
