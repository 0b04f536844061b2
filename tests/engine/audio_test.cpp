/*
 * Steps the audio mixer by hand against a recording device, with no engine or real sound. A test
 * starts sounds, lets Run pass time in small steps, then reads two records: the gain each voice
 * was last given and the order in which end callbacks ran. Update only returns the callbacks that
 * are due, and Run is what calls them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/platform/audio_device.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kStep = 0.1f;

// Sounds of one second each, whose voices keep the gain they were last given.
class GainRecorder : public AudioDevice {
 public:
  bool IsMissing() const override { return false; }
  std::optional<float> Duration(const std::string& file) override {
    return file.starts_with("assets/audio/") ? std::optional(1.f) : std::nullopt;
  }
  Voice Start(const std::string&, bool, bool, float gain) override {
    gains.push_back(gain);
    // A voice is its index in gains. Stopping one overwrites its entry and removes nothing, so the
    // numbers of later voices stay right.
    return static_cast<Voice>(gains.size() - 1);
  }
  void SetGain(Voice voice, float gain) override { gains.at(voice) = gain; }
  void SetPaused(Voice, bool) override {}
  void Stop(Voice voice) override { gains.at(voice) = kStopped; }

  // Below zero, so that a stopped voice cannot be confused with one faded to silence.
  static constexpr float kStopped = -1;
  std::vector<float> gains;  // By voice.
};

// The mixer alone, stepped by hand, with a journal of the ends it reports.
class AudioTest : public testing::Test {
 protected:
  Callback Note(const std::string& what) {
    return [this, what] { journal.push_back(what); };
  }
  void Run(float seconds) {
    // Repeated adding of 0.1f drifts, so the limit lies half a step early. Run(0.5f) makes five
    // steps: the fifth starts near 0.4, and 0.5 is past 0.45.
    for (float time = 0; time < seconds - kStep / 2; time += kStep) {
      for (const Callback& on_end : audio.Update(kStep)) on_end();
    }
  }

  GainRecorder device;
  Log log;
  // Declared after the device and the log that it is built from, since members are built in this
  // order.
  Audio audio{device, log};
  std::vector<std::string> journal;
};

TEST_F(AudioTest, FadesFollowTheChannelVolumeAndAFadingSoundNoLongerCounts) {
  audio.SetVolume(AudioChannel::kSoundtrack, 0.5);
  audio.Play(AudioChannel::kSoundtrack, "assets/audio/old_theme", {.loop = true, .stream = true});
  audio.Play(AudioChannel::kSoundtrack, "assets/audio/new_theme",
             {.loop = true, .stream = true, .fade_in = 0.4f});
  audio.Stop("assets/audio/old_theme", 0.4f);
  EXPECT_FALSE(audio.IsPlaying("assets/audio/old_theme"));
  // Halfway through both fades of 0.4 seconds each track has half of the channel's 0.5, hence
  // 0.25.
  Run(0.2f);
  EXPECT_THAT(device.gains, ElementsAre(testing::FloatNear(0.25, 0.01), testing::FloatNear(0.25, 0.01)))
      << "two streamed tracks cross-fade";
  Run(0.2f);
  EXPECT_THAT(device.gains, ElementsAre(GainRecorder::kStopped, 0.5f));
  // No time passes after this line, so a new volume must reach the sounding voice at once.
  audio.SetVolume(AudioChannel::kSoundtrack, 0.2f);
  EXPECT_EQ(device.gains.back(), 0.2f);
  EXPECT_EQ(audio.Volume(AudioChannel::kSoundtrack), 0.2f);
  // A doubled slash and the ending .ogg still name the same sound.
  EXPECT_TRUE(audio.IsPlaying("assets//audio/new_theme.ogg"));
}

TEST_F(AudioTest, CopiesOverlapAPausedOneWaitsAndAStoppedOneNeverCallsBack) {
  audio.Play(AudioChannel::kSfx, "assets/audio/knock", {.on_end = Note("first")});
  Run(0.5f);
  audio.Play(AudioChannel::kSfx, "assets/audio/knock", {.on_end = Note("second")});
  audio.Play(AudioChannel::kVoice, "assets/audio/line", {.on_end = Note("paused")});
  audio.Play(AudioChannel::kEnv, "assets/audio/wind", {.on_end = Note("stopped")});
  audio.SetPaused("assets/audio/line", true);
  // The wind has faded out by second 1.0, and its note must be missing from every journal below.
  audio.StopChannel(AudioChannel::kEnv, 0.5f);
  Run(0.5f);
  EXPECT_THAT(journal, ElementsAre("first"));
  // At second 1.5 the second knock has had its full second. The line, started together with it,
  // would be due too if it were not paused.
  Run(0.5f);
  EXPECT_THAT(journal, ElementsAre("first", "second"));
  audio.SetPaused("assets/audio/line", false);
  Run(1);
  EXPECT_THAT(journal, ElementsAre("first", "second", "paused"));
  EXPECT_THAT(log.Problems(), IsEmpty());
}

}  // namespace
}  // namespace sb
