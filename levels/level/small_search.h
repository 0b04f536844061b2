#pragma once

#include <string>

#include "game/script/mini_scene.h"

namespace sb {

// What sets one small search apart from the other: the steps that ready it and the item that it gives.
struct SmallSearchSetup {
  steps::Names prerequisites;
  std::string reward;  // Without "inv_"; it flies in from "spr_<zone>_win".
};

// A small search of the last chapter, inside a zone: six things hidden among its clutter, their silhouettes
// on the item panel in place of the inventory, and a reward from the win dialog. The silhouettes are the
// layers "<key>_shadow" in the zone's own folder, so a location needs only name its steps and its reward.
// Both small searches of the chapter are this one frame, so they open, close, resume and hint alike.
class SmallSearch : public MiniScene {
 public:
  SmallSearch(const steps::Section& zone, SmallSearchSetup setup);

 protected:
  // Sparkles on the first thing still hidden, in key order, so that the hint leads through the shelf the
  // same way every time; with all found it shows nothing.
  void ShowHint() override;
};

}  // namespace sb
