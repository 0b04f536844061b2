#include "tools/bake_audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "tools/bake_audio/sampler.h"
#include "tools/bake_audio/voices.h"

namespace sb::bake_audio {
namespace {

// Decibels below full scale: the RMS of music, the loudest moment of the others.
constexpr double kMusicLevel = -25;
constexpr double kEffectLevel = -16;
constexpr double kAmbienceLevel = -29;
constexpr double kHighestPeak = -2.5;  // Vorbis overshoots on sharp attacks.
constexpr double kLongestCutFade = 3;

// Mixes recipes. Every layer is first brought to the same loudness, so `gain` says how it stands
// against its neighbours whatever it is made of.
class Mixer {
 public:
  Mixer(const Library& library, const std::filesystem::path& sound_font, std::uint64_t seed)
      : library_(library), sound_font_(sound_font), random_(seed) {}

  Wave Mix(const Recipe& recipe, double pitch) {
    Wave mix;
    for (const Layer& layer : recipe) {
      const Settings& settings = layer.settings;
      Wave wave = Repeat(layer, pitch * settings.Get("pitch", 1));
      if (const double cut = settings.Get("cut", 0); cut > 0) {
        Cut(wave, cut, std::min(cut / 3, kLongestCutFade));
      }
      if (const double echo = settings.Get("echo", 0); echo > 0) AddReverb(wave, echo);
      const double loudness = Loudness(wave);
      if (loudness == 0 || !std::isfinite(Rms(wave))) layer.line.Fail("this layer makes no sound");
      MixInto(mix, wave, settings.Get("at", 0), FromDecibels(settings.Get("gain", 0)) / loudness,
              settings.Get("pan", 0));
    }
    return mix;
  }

 private:
  // Plays the source `n` times, or once for each of its `notes`: ratchets, crunches and jingles.
  Wave Repeat(const Layer& layer, double pitch) {
    const Settings& settings = layer.settings;
    const std::vector<double> notes = settings.List("notes");
    const auto count = notes.empty() ? static_cast<size_t>(settings.Get("n", 1)) : notes.size();
    const double gaps = std::max(1.0, static_cast<double>(count) - 1);
    const auto vary = [&](const std::string& key) { return settings.Get(key, 0) * random_.Signed(); };
    Wave run;
    for (size_t i = 0; i < count; ++i) {
      const double progress = static_cast<double>(i) / gaps;
      const double place = std::abs(progress + vary("jitter") / gaps);
      const double start = settings.Get("over", 0) * std::pow(place, settings.Get("curve", 1));
      const double octaves = (notes.empty() ? 0 : notes[i] / kOctave) + vary("spread");
      const double ratio = std::exp2(octaves) * std::pow(settings.Get("rise", 1), progress);
      const double gain = FromDecibels(vary("scatter") - settings.Get("fade", 0) * progress);
      const double pan = vary("width");
      MixInto(run, Play(layer, pitch * ratio), start, gain, pan);
    }
    return run;
  }

  Wave Play(const Layer& layer, double pitch) {
    if (const Recipe* recipe = library_.FindRecipe(layer.source())) return Mix(*recipe, pitch);
    if (const Score* score = library_.FindScore(layer.source())) {
      return PlayScore(*score, sound_font_);
    }
    return FindVoice(layer.source())->render(layer.settings, pitch, random_);
  }

  const Library& library_;
  const std::filesystem::path& sound_font_;
  Random random_;
};

}  // namespace

Wave RenderSound(const Library& library, const Recipe& row, SoundKind kind,
                 const std::filesystem::path& sound_font) {
  Wave wave = Mixer(library, sound_font, Hash(library.Describe(row))).Mix(row, 1);
  double gain = 1;
  switch (kind) {
    case SoundKind::kEffect:
      // Only the peaks are turned down, so that a click does not hold down the rest of the effect.
      TrimSilence(wave);
      Scale(wave, FromDecibels(kEffectLevel));
      Limit(wave, FromDecibels(kHighestPeak));
      break;
    case SoundKind::kAmbience:
      FoldIntoLoop(wave, kAmbienceSeconds);
      gain = FromDecibels(kAmbienceLevel);
      break;
    case SoundKind::kMusic:
      gain = FromDecibels(kMusicLevel) / Rms(wave);
      break;
  }
  Scale(wave, std::min(gain, FromDecibels(kHighestPeak) / Peak(wave)));
  return wave;
}

}  // namespace sb::bake_audio
