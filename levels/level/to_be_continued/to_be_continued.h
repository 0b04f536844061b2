#pragma once

#include "game/places/place_module.h"

namespace sb {

// Stands in for the first room of the chapter that is not built yet: it shows a notice and returns to the
// main menu. The game saves and resumes here as in any room, and no step is marked, so such a save will go
// on in the real room. When that exists, delete this folder and its line in places.cpp.
class ToBeContinued : public PlaceModule {
 public:
  static constexpr char kName[] = "rm_outsideentrance3";

  using PlaceModule::PlaceModule;

  void Init() override;
  void PreOpen() override;
  void Open() override;

 private:
  void ReturnToMenu();
};

}  // namespace sb
