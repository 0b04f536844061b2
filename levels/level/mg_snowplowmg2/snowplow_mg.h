#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/place_facts.h"
#include "game/script/mini_game.h"
#include "levels/level/mg_snowplowmg2/drift_rules.h"

namespace sb {

// The snowed-in alley: the player picks a drift, then another of its kind in line with it, and the little
// plough clears the way between them. Three yards in turn; a car climbing past six snowflakes keeps count.
// It is its own view; which drift is picked, and its lines, live here and are never saved.
class SnowplowMg : public MiniGame<DriftRules>, PuzzleView<DriftRules> {
 public:
  static constexpr char kName[] = "mg_snowplowmg2";
  static inline const PlaceFacts kFacts = {.exits = {{"snowyalley2"}}};
  using MiniGame::MiniGame;

  void Init() override;
  // A reset lays out the yards afresh, but in the yard reached.
  void Reset() override;

 private:
  using Cell = DriftRules::Cell;
  using Line = DriftRules::Line;

  void Build() override;
  // Every move, pick and reset ends once the car has caught up with the progress.
  void EndMove() override;

  PuzzleView<DriftRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowBoard(const Board& from, const Board& to, Callback done) override;
  void ShowMove(const Board& from, const Move& move, const Board& to, Callback done) override;

  // The field of the level being played, built afresh.
  void BuildLevel(const Board& board, bool with_sound);
  void ShowYardCount(const Board& board);
  void SayIfStuck(const Board& board);
  void CreateDrifts(const Board& board);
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
  // One leg of the plough's run over the drifts named, in order.
  void Clear(const Line& path, const std::vector<std::string>& drifts, std::size_t step, Callback done);
  int Progress() const;
  void ShowProgressAtOnce(int progress);
  void AnimateProgress(int progress, Callback done);

  std::optional<Drift> selected_;
  std::vector<Line> lines_;
  int line_count_ = 1;
  int shown_progress_ = 0;
};

}  // namespace sb
