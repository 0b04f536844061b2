#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/place_facts.h"
#include "game/script/search_frame.h"

namespace sb {

// The back of the kiosk, where twelve little doors in the walls of pigeonholes hide six pairs. Opening two
// of a kind takes the pair; two that differ close again. Once all six are taken, the ring of keys on its nail
// opens the door in the middle, and the golden star is the reward.
class SecretDoor : public SearchFrame {
 public:
  static constexpr char kName[] = "ho_secretdoor2";
  static inline const PlaceFacts kFacts = {.exits = {{"kiosk2"}}};

  using SearchFrame::SearchFrame;

  void Init() override;
  void PreOpen() override;
  void Close() override;

 private:
  // One little door, or the keys: "obj_secretdoor2_<task>_<piece>_click".
  struct Piece {
    std::string task;
    std::string piece;
    std::string Click() const;
    std::string Animation() const;
    std::string Clip() const;
    std::string Picture() const;
    std::string PickSound() const;
    std::string PutBackSound() const;
  };

  std::vector<TaskPanelEntry> TaskList() const override;
  std::map<std::string, std::vector<std::string>> TaskObjects() const override;
  bool OwnStateIsSound() const override;
  void ShowPanel() override;
  void RestoreFind(const FoundRecord& find) override;

  void ClickPiece(const std::string& click);
  void OpenDoor(const Piece& keys);
  void Pick(const Piece& piece);
  void PutBack(const Piece& piece);
  void TakePair(const Piece& second, const Piece& first);
  void CloseBoth(const Piece& clicked, const Piece& selected);
  // Runs a piece's clip back to its start. Without the animation `on_end` still runs, so a lock comes off.
  void Rewind(const Piece& piece, Callback on_end);

  void ShowHint();
  void EnableKeysOnceAllPaired();
  void UpdateCounter();
  int PairsLeft() const;
  int FindCount() const { return static_cast<int>(Record().found.size()); }

  std::optional<Piece> cur_pair;  // The piece picked first, open. Kept for the level run only.
  bool asking_panel_ = false;     // The panel's hint is under way, and may come back here with nothing.
};

}  // namespace sb
