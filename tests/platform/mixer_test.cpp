/*
 * Checks the mixer sample by sample with short made-up sounds at a rate of 100, where each
 * expected value can be worked out by hand. Sound wraps a list of samples as a stream, Start gives
 * it to the mixer as a voice, and NextFour mixes the next four samples and returns their left
 * channel.
 */
#include "platform/media/mixer.h"

#include <gmock/gmock.h>

namespace sb {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Le;

constexpr int kRate = 100;

// A sound of the samples it is given, one to a read.
class ListedSound : public SoundStream {
 public:
  ListedSound(std::vector<float> samples, int rate) : samples_(std::move(samples)), rate_(rate) {}
  int Rate() const override { return rate_; }
  int64_t Length() const override { return std::ssize(samples_); }
  // Hands out a single sample even when more are asked for, so the mixer has to read on until its
  // block is full. 0 means the end, until Rewind.
  size_t Read(std::span<StereoSample> out) override {
    if (next_ == samples_.size()) return 0;
    out[0] = {samples_[next_++], 0};
    return 1;
  }
  void Rewind() override { next_ = 0; }

 private:
  std::vector<float> samples_;
  int rate_;
  size_t next_ = 0;
};

auto Sound(std::vector<float> samples, int rate = kRate) {
  return std::make_unique<ListedSound>(std::move(samples), rate);
}

std::vector<float> NextFour(Mixer& mixer) {
  std::array<StereoSample, 4> block;
  mixer.Mix(block);
  return {block[0].left, block[1].left, block[2].left, block[3].left};
}

TEST(Mixer, AddsVoicesLoopsWithoutAGapAndFreesWhatPlayedOut) {
  Mixer mixer(kRate);
  mixer.Start(Sound({0.25, 0.5, 0}), true, 1);
  mixer.Start(Sound({0.25, 0.25}), false, 0.5);
  // The loop gives 0.25, 0.5, 0, 0.25 and the other voice 0.125 twice at half volume, which adds
  // up to these four.
  EXPECT_THAT(NextFour(mixer), ElementsAre(0.375, 0.625, 0, 0.25));
  EXPECT_EQ(mixer.VoiceCount(), 1);
}

TEST(Mixer, KeepsThePitchOfASoundAtAnotherRate) {
  Mixer mixer(kRate);
  mixer.Start(Sound({0, 0.5, 0}, kRate / 2), false, 1);
  // At half the mixer's rate each sample lasts two, and the ones between are the mean of their
  // neighbours: 0.25 between 0 and 0.5.
  EXPECT_THAT(NextFour(mixer), ElementsAre(0, 0.25, 0.5, 0.25));
}

TEST(Mixer, PausesAndStopsWithoutAClick) {
  Mixer mixer(kRate);
  const int voice = mixer.Start(Sound(std::vector<float>(20, 0.5)), false, 1);
  mixer.SetPaused(voice, true);
  // The volume falls to nothing over four samples, in steps of a quarter: 0.5 becomes 0.375, 0.25,
  // 0.125, 0.
  EXPECT_THAT(NextFour(mixer), ElementsAre(0.375, 0.25, 0.125, 0));
  // Forty silent samples are more than the sound has, so it would have run out here if a paused
  // voice kept reading.
  for (int block = 0; block < 10; ++block) EXPECT_THAT(NextFour(mixer), Each(0));
  mixer.SetPaused(voice, false);
  EXPECT_THAT(NextFour(mixer), ElementsAre(0.125, 0.25, 0.375, 0.5));
  mixer.Stop(voice);
  EXPECT_THAT(NextFour(mixer), ElementsAre(0.375, 0.25, 0.125, 0));
  EXPECT_EQ(mixer.VoiceCount(), 0);
}

// The empty loop reads 0 even after a rewind, so the mixer must not rewind until something comes.
// The five others add up to 5, which has to be held to 1.
TEST(Mixer, SurvivesAnEmptyLoopAndNeverExceedsFullScale) {
  Mixer mixer(kRate);
  mixer.Start(Sound({}), true, 1);
  for (int copy = 0; copy < 5; ++copy) mixer.Start(Sound({1}), true, 1);
  EXPECT_THAT(NextFour(mixer), Each(Le(1)));
}

}  // namespace
}  // namespace sb
