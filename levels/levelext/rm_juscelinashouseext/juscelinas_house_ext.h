#pragma once

#include <string>

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// Juscelina's little house beside the tailor's. She is hurt that the town suspects her; the five pieces
// of evidence clear her, and she hands over the broken gnome that the thief left behind. Her rocking
// chair keeps a chest with two carved angels, her sewing box the embroidery she is working on, and her
// round table a box with a dancing fairy and two notes that lead to the tailor.
class JuscelinasHouseExt : public Location {
 public:
  static constexpr char kName[] = "rm_juscelinashouseext";
  static inline const PlaceFacts kFacts = {.map = {4, "outsidehouseext"}, .exits = {{"outsidehouseext"}}};

  using Location::Location;

  void Init() override;

 private:
  void InitRoom();
  void InitRockingChair();
  void InitSewingBox();
  void InitRoundTable();
  void RunUnlessDone(const std::string& step);
};

}  // namespace sb
