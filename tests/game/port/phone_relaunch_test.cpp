#include <gmock/gmock.h>

#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr int kMaxEnergy = 10;
constexpr int kSecondsPerPoint = 20;
constexpr int kFreeEnergyHours = 1;
constexpr char kClip[] = "gfx_gripsack1_goldenclip";

// How long the game stays closed between a quit and the next start, and what the lantern holds then.
struct Closed {
  double seconds;
  int energy;
};

void PrintTo(const Closed& closed, std::ostream* out) { *out << closed.seconds << " s closed"; }

// Chapter 1 on the simulated phone, whose calendar the test moves on while the game is closed.
class PhoneRelaunchTest : public StoryTest, public testing::WithParamInterface<Closed> {
 protected:
  PhoneRelaunchTest() {
    options.config.Set("platform", "android");
    options.config.Set("free_to_play", "true");
    options.config.Set("phone.consent", "true");
    options.config.Set("phone.energy_max", std::to_string(kMaxEnergy));
    options.config.Set("phone.energy_start", "6");
    options.config.Set("phone.energy_seconds", std::to_string(kSecondsPerPoint));
    options.config.Set("phone.free_energy_hours", std::to_string(kFreeEnergyHours));
    options.phone_calendar = [this] { return calendar; };
  }

  SimulatedPhone& phone() const { return *play().GetPlatform().Phone(); }

  double calendar = 1'000'000;
};

// The clip costs two points of the six; the lantern refills two while the game runs on, then the game is
// quit as its close button does and started again. It holds at least what it held at the quit, with what
// the refill gave while the game was closed, never above its top; the countdowns to the next point and to
// the free energy go on from where they stood, the time closed taken off. The coins stay as they were.
TEST_P(PhoneRelaunchTest, KeepsWhatRefilledWhileTheGameRan) {
  const Closed& closed = GetParam();
  StartAt("get_goldenclip", "rm_entrypoint");
  Click("gzz_entrypoint_gripsack1");
  phone().TakeFreeEnergy();
  Click(kClip);
  ASSERT_TRUE(Holds("goldenclip"));
  ASSERT_EQ(phone().Energy(), 4);
  play().Wait(2 * kSecondsPerPoint + kSecondsPerPoint / 4);
  ASSERT_EQ(phone().Energy(), 6);
  const int next_point = phone().SecondsToNextEnergy();
  const int free_energy = phone().SecondsToFreeEnergy();
  const int coins = phone().Coins();

  Restart([&] { calendar += closed.seconds; });
  EXPECT_EQ(phone().Energy(), closed.energy);
  EXPECT_EQ(phone().Coins(), coins);
  if (closed.energy < kMaxEnergy) {
    const int next_after_closed = next_point - static_cast<int>(closed.seconds) % kSecondsPerPoint;
    EXPECT_LE(phone().SecondsToNextEnergy(), next_after_closed);
    EXPECT_GT(phone().SecondsToNextEnergy(), next_after_closed - kSecondsPerPoint / 2);
  }
  EXPECT_LE(phone().SecondsToFreeEnergy(), free_energy - static_cast<int>(closed.seconds));
  EXPECT_GT(phone().SecondsToFreeEnergy(), free_energy - static_cast<int>(closed.seconds) - kSecondsPerPoint);
}

const Closed kClosedTimes[] = {
    {0, 6},
    {2 * kSecondsPerPoint, 8},
    {kSecondsPerPoint / 2, 6},
    {100 * kSecondsPerPoint, kMaxEnergy},
};

INSTANTIATE_TEST_SUITE_P(Relaunches, PhoneRelaunchTest, testing::ValuesIn(kClosedTimes));

}  // namespace
}  // namespace sb
