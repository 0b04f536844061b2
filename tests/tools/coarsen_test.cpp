/*
 * Checks that Coarsened shrinks a smooth 512-wide ramp to 64 but gives nothing once a single pixel
 * stands out.
 */
#include "tools/bake/coarsen.h"

#include <gtest/gtest.h>

namespace sb::bake {
namespace {

TEST(Coarsen, ShrinksAGradientButNotOneWithASingleStarInIt) {
  Image image(512, 128);
  for (int y = 0; y < image.height; ++y) {
    // Halving x spreads 0 to 255 over the width, all in the top byte.
    for (int x = 0; x < image.width; ++x) image.At(x, y) = static_cast<std::uint32_t>(x / 2) << 24;
  }
  EXPECT_EQ(Coarsened(image).value().width, 64);
  image.At(301, 77) = 0xffffffff;
  EXPECT_FALSE(Coarsened(image));
}

}  // namespace
}  // namespace sb::bake
