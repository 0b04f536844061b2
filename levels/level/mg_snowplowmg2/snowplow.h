#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/script/mini_game.h"
#include "levels/level/mg_snowplowmg2/drift_rules.h"

namespace sb {

// The snowed-in alley: the player picks a drift, then another of its kind in line with it, and the little
// plough clears the way between them. Three yards in turn; a car climbing past six snowflakes keeps count.
class Snowplow : public MiniGame<DriftRules> {
 public:
  static constexpr char kName[] = "mg_snowplowmg2";
  using MiniGame::MiniGame;

  void Init() override;

 private:
  using Cell = DriftRules::Cell;
  using Line = DriftRules::Line;

  void Build() override;
  void Redraw() override;
  void LayOutDefault() override { board_ = DriftRules::Restarted(board_); }
  void AfterWin() override { SaveBoard(); }

  // The field of the level being played, built afresh.
  void BuildLevel(bool with_sound);
  void CreateDrift(const Drift& drift);
  void DeleteDrifts();
  void PressDrift(const Drift& drift);
  void PressBackground();
  void HoverDrift(const Drift& drift, bool over);
  void Select(const Drift& drift);
  void DropSelection();
  void DrawLine(const Line& line);
  void RemoveLines();
  void OutlinesOffBut(const std::string& kept);
  void ParkPlough();
  void Clear(const Line& path, std::size_t step);
  void FinishClearing();
  // Saves the board and releases the lock once the car has caught up.
  void EndMoveAfterCount();
  int Progress() const;
  void ShowProgressAtOnce(int progress);
  void AnimateProgress(int progress, Callback done);

  std::optional<Drift> selected_;
  std::optional<DriftBoard> after_run_;  // Where the plough's run ends.
  std::vector<Line> lines_;
  int line_count_ = 1;
  int shown_progress_ = 0;
};

}  // namespace sb
