#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

class Cheater;

// The numbered debug functions under the panel's corner button: a frame-rate brake, a time warp, the font
// view, switches that hide effects and gates, counters, log dumps, collectibles granted or reset, jumps to
// the extras screens and lists of collectibles and mini-games. A row's press runs its function; so do Alt
// and a digit among the designers' keys.
class DebugFunctions : public Service {
 public:
  struct Entry {
    std::string name;
    std::string description;
    std::function<void()> run;
  };

  DebugFunctions(const Context& context, Cheater& panel) : Service(context), panel_(panel) {}

  void DunmarrowInit();
  void DunmarrowListShow();
  // Every row, and the panel's close control, shown and taking input or neither.
  void DunmarrowListInteractable(bool on);
  void DunmarrowListHide() { DunmarrowListInteractable(false); }
  // By the first row: shows the rows, closing the open pane, or hides them.
  void DunmarrowListShowOrHide();
  // By number, from 1; a number without an entry runs nothing.
  void Run(int number);
  const std::vector<Entry>& Entries() const { return entries_; }
  static std::string RowName(const std::string& name) { return "spr_cheater_but_dunmarrow_" + name; }

  void FPS_lower();
  void TimeWarp();
  void DisableFX(bool with_effects);
  void ShowCounter(const std::string& key, const std::string& tag);
  void Show_Global_Vars();
  void Show_SmartHint();
  void SetPuzzles(bool found);
  void SetCollectibles(bool found);
  void SetCards(bool found);
  void show_ho_count(int /*count*/) {}
  void GoToExtrasScreen(const std::string& menu_room, const std::string& kind);
  void ShowCollecttiblesListInRoom();
  void ShowMgsListInLevel();

  bool fps_lower_on = false;
  bool time_warp_on = false;

 private:
  void DunmarrowListAdd(const std::string& name, const std::string& description, std::function<void()> run);
  void FpsLowerPass();

  Cheater& panel_;
  std::vector<Entry> entries_;
};

}  // namespace sb
