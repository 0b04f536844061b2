/*
 * Checks the music, video sounds, effects and ambience of a level by asking which sounds play
 * after each call. Start has already set the rotation of background tracks going, and the tests
 * show what silences it and what brings it back. Waits and single steps stand for the time that
 * intervals and fading themes need.
 */
#include <gmock/gmock.h>

#include "tests/support/game_fixture.h"

namespace sb {
namespace {

// A level with its music and sounds, read through what plays.
class SoundLayer : public GameFixture {
 protected:
  void SetUp() override { Start(); }

  // The number of the rotation track that plays; 0 for none.
  int RotationTrack() const {
    // Tries the names aud_track1_mus_env to aud_track7_mus_env and returns the lowest number that
    // plays.
    for (int number = 1; number <= 7; ++number) {
      if (ld().SoundIsPlaying("aud_track" + std::to_string(number) + "_mus_env")) return number;
    }
    return 0;
  }
};

TEST_F(SoundLayer, TheRotationGoesOnByItselfAndNeverRepeatsATrack) {
  int previous = RotationTrack();
  // A free draw from seven tracks would avoid a repeat for 40 rounds only about twice in a
  // thousand runs.
  for (int i = 0; i < 40; ++i) {
    ASSERT_NE(previous, 0);
    // Ends the current track's time at once, so that one step brings the next track without a long
    // wait.
    obj("tmr_sound_theme").Set(Prop::kTime, 0);
    play().Step();
    ASSERT_NE(RotationTrack(), previous);
    previous = RotationTrack();
  }
}

TEST_F(SoundLayer, SceneMusicHoldsOffTheRotationAndReturnsAfterAStoryTheme) {
  ld().SoundHoTheme();
  // While scene music holds the place, the rotation refuses to start and reports it with an empty
  // result.
  EXPECT_EQ(ld().SoundBackTheme(), std::nullopt);
  EXPECT_EQ(RotationTrack(), 0);

  ld().SoundTheme("aud_intrigue_mus");
  // Scene music is still silent after 45 seconds and back by 47, so it waits for the story theme
  // to finish.
  play().Wait(45);
  EXPECT_FALSE(ld().SoundIsPlaying("aud_ho_mus"));
  play().Wait(2);
  EXPECT_TRUE(ld().SoundIsPlaying("aud_ho_mus"));

  ld().SoundHoTheme(false);
  EXPECT_FALSE(ld().SoundIsPlaying("aud_ho_mus"));
  EXPECT_NE(RotationTrack(), 0);
}

TEST_F(SoundLayer, AVideoSoundStandsInForTheMusic) {
  ld().SoundVid("reserved/aud_hide");
  EXPECT_EQ(RotationTrack(), 0);
  EXPECT_TRUE(ld().SoundIsPlaying("reserved/aud_hide"));
  ld().SoundVid(kSoundOff);
  EXPECT_NE(RotationTrack(), 0);
  EXPECT_FALSE(ld().SoundIsPlaying("reserved/aud_hide"));
}

TEST_F(SoundLayer, AGameSoundPlaysOncePerInterval) {
  EXPECT_TRUE(ld().SoundSfxGame("reserved/aud_hide", 0.1));
  play().Step();
  // One frame is shorter than the interval of 0.1, so the second call is refused; after a further
  // 0.1 the sound is free again.
  EXPECT_FALSE(ld().SoundSfxGame("reserved/aud_hide", 0.1));
  play().Wait(0.1);
  EXPECT_TRUE(ld().SoundSfxGame("reserved/aud_hide", 0.1));
}

TEST_F(SoundLayer, AmbienceIsReplacedSwappedAndGated) {
  const std::string first = "reserved/aud_paper_open";
  const std::string second = "reserved/aud_paper_close";
  const auto playing = [&] { return std::pair(ld().SoundIsPlaying(first), ld().SoundIsPlaying(second)); };
  ld().SoundEnv(second);
  // The default mode replaces what plays, so only the first sound remains.
  ld().SoundEnv(first);
  EXPECT_EQ(playing(), std::pair(true, false));
  ld().SoundEnv(second, EnvMode::kSwap);
  EXPECT_EQ(playing(), std::pair(false, true));
  // Swapping the same sound a second time undoes the first swap. The gated kAdd after it changes
  // nothing, because the step get_never is not done.
  ld().SoundEnv(second, EnvMode::kSwap);
  ld().SoundEnv(second, EnvMode::kAdd, {.after = {"get_never"}});
  EXPECT_EQ(playing(), std::pair(true, false));
  ld().SoundEnv(second, EnvMode::kAdd);
  EXPECT_EQ(playing(), std::pair(true, true));
}

}  // namespace
}  // namespace sb
