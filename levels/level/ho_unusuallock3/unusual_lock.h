#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/core/place_facts.h"
#include "game/script/search_frame.h"
#include "levels/level/ho_unusuallock3/ring_lock.h"

namespace sb {

// The strange lock on the chest in Jacob's garage: four brass rings, one inside the other, turned by holding
// the button on them. Eleven of the twelve words are things cut in two across neighbouring rings, which
// can be picked only once their halves line up again; the twelfth is whole. It gives nothing: the chest
// opens once the lock is empty, and the scene ends without its dialog.
class UnusualLock : public SearchFrame {
 public:
  static constexpr char kName[] = "ho_unusuallock3";
  static inline const PlaceFacts kFacts = {.exits = {{"jacobshouse3"}}};

  using SearchFrame::SearchFrame;

  void Init() override;
  void PreOpen() override;
  void PreClose() override;

 protected:
  // The panel's own hint has nothing to point at: the scene's hint shows both pieces.
  std::vector<TaskPanelEntry> TaskList() const override;
  void RestoreFind(const FoundRecord& find) override;

 private:
  // At the first entry of a level: the saved angles, the rings' handlers, and what can be picked.
  void SetUpRings();
  void StartTurning(int ring);
  void Tick(int ring);
  void StopTurning();
  void TellHowToTurn();
  // Gives the pieces of every unfound task input while their rings line up.
  void UpdatePieces();
  void ShowHint();
  void Found(const std::string& task);

  static bool IsWhole(const std::string& task);
  std::string Ring(int ring) const;
  std::string SecondPiece(const std::string& task) const { return ObjectOf(task) + "2"; }

  RingLock::Angles angles_{};
  std::set<std::string> found_;
  int turning_ = 1;  // The ring pressed last.
  bool rings_set_up_ = false;
  int ticks_of_press_ = 0;  // Steps the held ring has turned since its press.
  bool told_how_to_turn_ = false;
};

}  // namespace sb
