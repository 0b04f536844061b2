#pragma once

#include "game/script/mini_scene.h"

namespace sb {

// The casket's search under the Christmas tree: six words, and the hint always points at the first of them
// that is still to be found, in the order of the list.
class ChristmasTreeSearch : public MiniScene {
 public:
  explicit ChristmasTreeSearch(const steps::Section& zone);

 private:
  void ShowHint() override;
};

}  // namespace sb
