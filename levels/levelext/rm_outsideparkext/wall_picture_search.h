#pragma once

#include "game/script/mini_scene.h"

namespace sb {

// The little search behind the wall picture: the hairpin springs the old bag's clasp, and six things lie
// among what spills out of it. Their silhouettes stand on the item panel, and the win gives up the wrench
// that was tucked in the bag's lining. Its opening is marked the first time the bag is looked into.
class WallPictureSearch : public MiniScene {
 public:
  static constexpr char kWord[] = "mhowallpictureext";

  explicit WallPictureSearch(const steps::Section& zone);

 protected:
  void Shown() override;

 private:
  void DefineOpening(const steps::Section& zone) const;
};

}  // namespace sb
