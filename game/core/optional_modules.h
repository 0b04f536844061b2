#pragma once

#include <string>
#include <vector>

// The least that the core asks of modules which a level may not have. A module derives from one of these
// besides `Module`, and the core reaches it with `modules.Find<T>()`.
namespace sb {

// Whatever is registered here loads with every level, and owns the bindings of the system dialogs' scenes.
inline constexpr char kCommonImplPath[] = "assets/levels/common/mod_common_impl";
inline constexpr char kCheatPanelPath[] = "assets/shared/cheater/mod_cheater";

// The message box, the options and the other modal dialogs.
class SystemDialogs {
 public:
  static constexpr char kName[] = "common_impl";
  virtual ~SystemDialogs() = default;

  virtual void Show(const std::string& dialog, const std::string& param) = 0;
  virtual void Hide(const std::string& dialog) = 0;
  virtual bool IsShown(const std::string& dialog) const = 0;
  // The options dialog: sets these check marks from the settings; whether it is changing that setting now.
  virtual void CheckSet(const std::vector<std::string>& settings) = 0;
  virtual bool IsChanging(const std::string& setting) const = 0;
  // The profile dialog's selected row, counted from 1.
  virtual void SelectProfileRow(int row) = 0;
};

class PlayerNameDisplay {
 public:
  static constexpr char kName[] = "rm_menu";
  virtual ~PlayerNameDisplay() = default;
  virtual void SetProfileText(const std::string& player) = 0;
};

class SecretGameClock {
 public:
  static constexpr char kName[] = "int_panelsgm";
  virtual ~SecretGameClock() = default;
  // Stops the clock and answers its seconds.
  virtual float GetTime() = 0;
};

class CheatPanel {
 public:
  static constexpr char kName[] = "cheater";
  virtual ~CheatPanel() = default;

  virtual void Init() = 0;
  virtual bool IsLdCheater() const = 0;
  virtual void AddInGameDoneOrder(const std::string& step) = 0;

  bool is_progress_executing_now = false;
};

class TestBot {
 public:
  static constexpr char kName[] = "botcontroller";
  virtual ~TestBot() = default;
  virtual void BonusEnabled(bool enabled) = 0;
};

}  // namespace sb
