#include <gtest/gtest.h>

#include "game/core/step_names.h"

namespace sb {
namespace {

// The bonus chapter's words end in "ext", which stays last; a word that is only "ext" is not one of them.
TEST(StepNames, APuzzleOnAZonesPictureEndsWithItsZonesClickStep) {
  const struct {
    const char* zone;
    const char* step;
  } cases[] = {
      {"wheellock1", "clk_wheellock1int"},
      {"brickwallext", "clk_brickwallintext"},
      {"tailorswindowext", "clk_tailorswindowintext"},
      {"ext", "clk_extint"},
  };
  for (const auto& [zone, step] : cases) EXPECT_EQ(InteractiveStepOf(zone), step) << zone;
}

}  // namespace
}  // namespace sb
