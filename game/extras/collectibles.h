#pragma once

#include <string>

#include "game/context.h"

namespace sb {

// What the player gathers on the side: jigsaw pieces ("spr_puzzle_<N>", in zones), miniatures
// ("anm_morphcollect_<N>", in locations) and cards ("spr_card_<N>", which no level has). A scene only draws
// them; their presses and cursors are bound here.
class Collectibles : public Service {
 public:
  using Service::Service;

  // Write the hint rows. Call them before the level loads: a zone is not complete while it holds a piece.
  void ArrPuzzles();
  void ArrCards();
  // For authors: rewrites and logs the row of each piece as the loaded scenes have it.
  void ArrPuzzlesHelper(const std::string& default_room);

  // Delete what is collected already and make the rest collectable. Call them whenever places have loaded.
  void CheckPuzzles();
  void CheckMorphing();
  void CheckCards();

  void GetPuzzle(const std::string& object);
  // A `simple` one is the pressed part of a larger figure, and is counted apart from the miniatures.
  void GetMorphing(const std::string& object, bool simple = false);
  void GetCard(const std::string& object);

 private:
  void MakeCollectable(const Obj& object, const Callback& collect);
  void CloseEmptiedZone(const std::string& row_name);
};

}  // namespace sb
