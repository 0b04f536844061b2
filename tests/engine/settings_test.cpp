/*
 * Checks that a screen mode forced for one run is kept apart from the stored choice of the player.
 */
#include "tests/engine/engine_fixture.h"

namespace sb {
namespace {

using SettingsTest = EngineFixture;

TEST_F(SettingsTest, AStartFlagSetsTheScreenForOneRunUnlessThePlayerChoosesAgain) {
  const auto stored = [&] { return platform.profiles->LoadSettings().fullscreen; };
  Settings settings = engine.GetSettings();
  settings.fullscreen = true;
  engine.ChangeSettings(settings);
  engine.SaveSettings();

  engine.SetFullscreenForThisRun(false);
  EXPECT_FALSE(engine.GetSettings().fullscreen);
  engine.SaveSettings();
  EXPECT_TRUE(stored()) << "the player's own choice outlives a run in a window";

  settings = engine.GetSettings();
  settings.fullscreen = true;
  engine.ChangeSettings(settings);
  // The run already shows false, so the player goes to true and back. The final choice equals the
  // flag's value and must still be stored.
  settings.fullscreen = false;
  engine.ChangeSettings(settings);
  engine.SaveSettings();
  EXPECT_FALSE(stored()) << "a choice made during the run is the player's";
}

}  // namespace
}  // namespace sb
