#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/place_facts.h"
#include "game/script/search_frame.h"

namespace sb {

// The lock on the gates of the cats' town park, crusted with the year's snow and the odds and ends caught in
// its ivy. Fifteen things are plain to find. Three more are locked into it: four coloured buttons, pressed
// in the order that the enamel strip above them shows, open a plate; four blue balls, each put in the slot
// that bears its pips, open a cap; and once everything else is found the key comes, goes into the lock and
// joins the arrows of one gem to each other, three pairs, which opens the gates.
class SophisticatedLockExt : public SearchFrame {
 public:
  static constexpr char kName[] = "ho_sophisticatedlockext";
  static inline const PlaceFacts kFacts = {.exits = {{"outsideparkext"}}};
  static constexpr int kButtons = 4;
  static constexpr int kArrows = 6;

  using SearchFrame::Reset;
  using SearchFrame::SearchFrame;

  void Init() override;
  void PreOpen() override;
  void Close() override;
  void HoComplete() override;

  // Brings every puzzle's look and input in line with the saved state, at once on entry.
  void UpdateAll(bool entry = false);
  void event_mdown(const std::string& task, int number);
  void WinPanel(const std::string& task);
  bool WinCheckLLL() const;
  bool WinCheckMMM() const;
  void Reset(const std::string& task);
  void Event_StartDragKey();
  void Event_DropKey();
  void Event_MDownKey(int arrow);

  // Where each colour button stands in the order (index 0 is button 1).
  static constexpr std::array<int, kButtons> kColourOrder = {3, 1, 4, 2};
  // The slot of each ball that opens the cap.
  static constexpr std::array<int, kButtons> kBallTargets = {3, 4, 1, 2};
  // The arrows that are joined, pair by pair.
  static constexpr std::array<std::array<int, 2>, 3> kArrowPairs = {{{1, 3}, {4, 5}, {6, 2}}};

 private:
  struct Working {
    std::array<int, kButtons> fff{};  // The press that hit each colour button, 0 for none.
  };

  void BeginRecord() override;
  std::vector<TaskPanelEntry> TaskList() const override;
  void ShowPanel() override;
  std::map<std::string, std::vector<std::string>> TaskObjects() const override;
  bool OwnStateIsSound() const override;
  void ResetOwnState() override;

  // The remark that a part of the lock, or a thing beside it, answers a press with.
  std::string RemarkOf(const std::string& part) const;
  void WireControls();
  void UpdateColours();
  void UpdateBalls(bool entry);
  void ShowSolved(const std::string& task);
  void UpdateKey(bool entry);
  void OpenMechanism();
  void MoveKey(Vec2 to, float delay = 0) const;
  void LightArrow(int arrow, bool lit) const;
  std::optional<int> PairOf(int arrow) const;
  bool PairLit(int arrow) const;
  void Win();
  void ShowHint();
  std::vector<std::string> MarkedHint(const std::string& task) const;

  Vec2 ArrowPos(int arrow) const;
  std::string Button(int number) const;
  std::string Ball(int number) const;
  std::string Arrow(int number) const;

  Working state;
  std::optional<int> click_fff;  // Presses made in the colour sequence.
  std::optional<int> click_lll;  // The ball chosen for a swap.
  std::optional<int> click_key;  // The arrow that the key stands on.
  std::vector<TaskPanelEntry> ho_items;
  Vec2 key_home_;
  bool mechanism_open_ = false;
};

}  // namespace sb
