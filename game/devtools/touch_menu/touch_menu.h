#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/marketing_service.h"
#include "game/core/module.h"
#include "game/core/optional_modules.h"

namespace sb {

// What the menu shows and keeps while a level runs; none of it is saved.
struct TouchMenuState {
  bool executing = false;  // While a step execution runs.
  float value = 0;         // List pixels moved per pixel of scroll-thumb travel.
  std::string log_text;    // The on-screen log, at most `kLogLimit` bytes but for one longer line.
  bool show_fps = false;   // Keep the frame-rate readout on screen while the panel is closed.
  bool hightlight = false;
  MarketingService::Target placement_target = 1;
};

// One row of a list: its label and what a tap runs.
struct TouchMenuEntry {
  std::string name;
  std::function<void()> callFunc;
};

// `cheater_ios`: the developers' menu of a phone build, worked by taps. An always-visible button opens a
// panel of commands (recharge the hint, the next step, the level start points, a won story, the room and
// step lists with a search keyboard, the debug functions, the highlight and drag switches, the frame rate
// and an on-screen log). The current copy adds lists that set the energy and coin accounts and fire or
// restart the advertising service; the older copy has none of those, keeps its debug-function list open
// after a tap and reads plain step names only. It marks steps done by writing their records directly,
// without the progress store's bookkeeping, and saves nothing itself.
class CheaterIos : public Module, public TouchMenu {
 public:
  enum class Copy { kCurrent, kOlder };
  static constexpr char kName[] = "cheater_ios";
  static constexpr bool kHasScene = true;  // Each copy is laid out in its own.
  static constexpr int kLogLimit = 5000;
  static constexpr int kVisibleRows = 16;
  static constexpr float kRowHeight = 32;
  static constexpr float kThumbTravel = 474;
  static constexpr int kMaxTyped = 15;

  CheaterIos(const Context& context, Copy copy);
  ~CheaterIos() override;
  CheaterIos(const CheaterIos&) = delete;
  CheaterIos& operator=(const CheaterIos&) = delete;

  void Init() override;
  void Destroy() override;

  // The panel and its commands.
  void example_function();
  void hightlight();
  void hightlightUpdateState();
  void CheIOS_Cheater(const std::string& word);
  void CheIOS_fps();
  void CheIOS_checkFps();
  void CheIOS_fpsChange();
  static std::string FrameRateText(double rate);

  // The walkthrough: the first step not done (its 1-based index, or its name), and execution.
  std::variant<int, std::string> CheIOS_ProgressFind(bool number_wanted) const;
  void CheIOS_ProgressExecute(std::optional<int> first, int last);

  // The lists.
  void CheIOS_progress_update();
  void CheIOS_room_update();
  void CheIOS_example_update();
  void CheIOS_list_update(const std::vector<TouchMenuEntry>& entries, const std::string& type);
  void CheIOS_clk();
  void CheIOS_drag();
  void CheIOS_dragdrop() {}
  void CheIOS_ButtonTap(const std::string& key);
  void CheIOS_BackspaceTap();
  void CheIOS_ButtonFadeOn();
  void CheIOS_ButtonFadeOff() {}
  void CheIOS_example() {}
  void testFunc();

  // The on-screen log.
  void init_log_switch();
  void CheIOS_LogShow();
  void CheIOS_LogHide();
  void CheIOS_LogScrollDrag();
  void CheIOS_LogScrollDragDrop();
  // Keeps the newest lines of `buffer` within `kLogLimit` after adding `line`.
  static void AppendLogLine(std::string& buffer, std::string_view line);

  // The accounts and the advertising service (the current copy only).
  void CheIOS_Energy() { CheIOS_energy_update(); }
  void CheIOS_energy_update();
  void CheIOS_Coins() { CheIOS_coins_update(); }
  void CheIOS_coins_update();
  void CheIOS_Placement() { CheIOS_placement_update(); }
  void CheIOS_placement_update();
  void CheIOS_PlacementTargetShow();
  void CheIOS_PlacementTargetAccept();
  void CheIOS_Marketing() { CheIOS_marketing_platform_update(); }
  void CheIOS_marketing_platform_update();
  void CheIOS_marketing_gameid_update();

  const TouchMenuState& cheater_ios() const { return state_; }
  Copy GetCopy() const { return copy_; }
  // The titles whose identities the marketing list offers.
  static const std::vector<std::string>& GameIds();

 private:
  void BindActions();
  void BindAccountActions();
  void Flash(const std::string& button) const;
  void LevelStart(int key_code);
  void PanelToggle();
  void SetGameButtons() const;
  void ShowListFrame() const;
  void HideObject(const std::string& name) const;
  void ShowObject(const std::string& name) const;
  void SetScrollBar(int rows);
  // The walkthrough's steps, from entries that are plain names (or, in the current copy, records).
  std::vector<std::string> Walkthrough() const;
  bool IsStepDone(const std::string& step) const;
  // Counts the undone steps that hold the typed text and dims the rows of the others.
  int SearchRows(const std::string& typed) const;
  void UndimRows() const;
  void ShowSearchResult(int matches, bool empty_text) const;
  void ShowBalance();
  // An account's list: "set to 0", "set to MAX cap" where it has a cap, the given changes, and the balance.
  struct AccountMoves {
    std::function<void(int)> set;
    std::function<void(int)> spend;  // A negative amount adds to the account.
    std::function<int()> cap;        // Empty for an account without one.
    std::vector<int> changes;
  };
  void ShowAccountList(const AccountMoves& moves);
  void MakeRow(const std::string& type, int index, int row, const std::string& label,
               const std::function<void()>& on_press) const;

  Copy copy_;
  TouchMenuState state_;
  std::optional<std::string> last_key_;
  std::string platform_ = "pc";
  std::string game_id_ = "empty";
  bool log_installed_ = false;
  std::optional<Log::Sink> earlier_sink_;
};

// The same menu, published under the older copy's path.
class OlderCheaterIos : public CheaterIos {
 public:
  explicit OlderCheaterIos(const Context& context) : CheaterIos(context, Copy::kOlder) {}
};

// The menu under its current path, with the energy, coin, placement and marketing lists.
class CurrentCheaterIos : public CheaterIos {
 public:
  explicit CurrentCheaterIos(const Context& context) : CheaterIos(context, Copy::kCurrent) {}
};

}  // namespace sb
