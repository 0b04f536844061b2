// Decodes every baked sound and measures it: none silent or clipping, the music even and as long
// as its score, the loops seamless, the effects audible over the music.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/platform/settings.h"
#include "tools/bake_audio/library.h"
#include "tools/bake_audio/ogg.h"
#include "tools/common/parallel.h"

namespace sb::bake_audio {
namespace {

constexpr double kSilence = -45;
constexpr double kClipping = -0.1;
constexpr double kMusicSpread = 3;
constexpr double kLargestSeamStep = 1.5;
constexpr double kLargestSeamDip = 6;

// Levels are in decibels below full scale.
struct Measurement {
  std::string name;
  SoundKind kind = SoundKind::kEffect;
  double peak = 0;
  double rms = 0;
  double loudness = 0;
  bool wrong_length = false;
  double seam_step = 0;  // The jump from last sample to first, over the largest step near it.
  double seam_dip = 0;   // How much quieter the seam is than the quieter of its two sides.
};

void MeasureSeam(const Wave& wave, Measurement& result) {
  const auto span = static_cast<std::ptrdiff_t>(ToFrames(0.05));
  Wave join(wave.end() - 3 * span, wave.end());
  const size_t seam = join.size();
  join.insert(join.end(), wave.begin(), wave.begin() + 3 * span);
  const auto step = [&](size_t i) {
    return std::hypot(join[i].left - join[i - 1].left, join[i].right - join[i - 1].right);
  };
  float usual = 0;
  for (size_t i = 1; i < join.size(); ++i) usual = std::max(usual, i == seam ? 0 : step(i));
  result.seam_step = step(seam) / usual;
  const auto level = [&](std::ptrdiff_t third) {
    const auto begin = join.begin() + 2 * span * third;
    return ToDecibels(Rms(Wave(begin, begin + 2 * span)));
  };
  result.seam_dip = std::min(level(0), level(2)) - level(1);
}

Measurement Measure(const Library& library, const std::string& name, const std::filesystem::path& folder) {
  const Wave wave = ReadOgg(folder / (name + ".ogg"));
  Measurement result{name, KindOf(name), ToDecibels(Peak(wave)), ToDecibels(Rms(wave)),
                     ToDecibels(Loudness(wave))};
  const Layer& first = library.sounds().at(name).front();
  const Score* score = first.settings.Get("cut", 0) > 0 || result.kind != SoundKind::kMusic
                           ? nullptr
                           : library.FindScore(first.source());
  result.wrong_length = score && wave.size() != ToFrames(score->seconds);
  if (result.kind == SoundKind::kAmbience || (score && score->loops)) MeasureSeam(wave, result);
  return result;
}

// How much louder an effect is heard than music of the same level, at the volumes a new player has.
double EffectLiftAtDefaultVolumes() {
  const sb::Settings defaults;
  const auto volume = [&](AudioChannel channel) {
    return ToDecibels(defaults.volumes[static_cast<size_t>(channel)]);
  };
  return volume(AudioChannel::kSfx) - volume(AudioChannel::kSoundtrack);
}

// Prints the range of a figure over the sounds of one kind, and returns its two ends.
std::pair<double, double> Report(const std::vector<Measurement>& all, SoundKind kind,
                                 double Measurement::*figure, const char* title) {
  std::vector<double> values;
  for (const Measurement& sound : all) {
    if (sound.kind == kind) values.push_back(sound.*figure);
  }
  if (values.empty()) return {};
  std::ranges::sort(values);
  std::printf("%-20s %4zu files, least %6.2f, median %6.2f, most %6.2f\n", title, values.size(),
              values.front(), values[values.size() / 2], values.back());
  return {values.front(), values.back()};
}

bool Check(const Library& library, const std::filesystem::path& folder) {
  std::vector<Measurement> all;
  for (const auto& [name, row] : library.sounds()) all.push_back({name});
  ParallelFor(all.size(), [&](size_t i) { all[i] = Measure(library, all[i].name, folder); });

  using enum SoundKind;
  const auto [softest, loudest] = Report(all, kMusic, &Measurement::rms, "music RMS");
  Report(all, kMusic, &Measurement::peak, "music peak");
  Report(all, kMusic, &Measurement::seam_step, "music seam step");
  Report(all, kAmbience, &Measurement::rms, "ambience RMS");
  Report(all, kAmbience, &Measurement::seam_step, "ambience seam step");
  const auto [quietest_effect, loudest_effect] =
      Report(all, kEffect, &Measurement::loudness, "effect loudness");
  Report(all, kEffect, &Measurement::peak, "effect peak");
  // An effect must be heard over the loudest music at the default volumes.
  const double lift = EffectLiftAtDefaultVolumes();
  std::printf("effects over music   at default volumes, least %6.2f, most %6.2f\n",
              quietest_effect + lift - loudest, loudest_effect + lift - loudest);

  bool passed = true;
  for (const Measurement& sound : all) {
    const auto require = [&](bool holds, const char* fault) {
      if (!holds) std::printf("%s %s\n", sound.name.c_str(), fault);
      passed = passed && holds;
    };
    require(sound.loudness > kSilence, "is silent");
    require(sound.peak < kClipping, "clips");
    require(!sound.wrong_length, "is not as long as its score");
    require(sound.seam_step < kLargestSeamStep, "clicks where it loops");
    require(sound.seam_dip < kLargestSeamDip, "has a gap where it loops");
    require(sound.kind != kMusic || sound.rms > loudest - kMusicSpread, "is quieter than the other music");
    require(sound.kind != kEffect || sound.loudness + lift > loudest, "is lost under the music");
  }
  return passed;
}

}  // namespace
}  // namespace sb::bake_audio

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: check_audio SOURCES OUTPUT\n", stderr);
    return EXIT_FAILURE;
  }
  try {
    const sb::bake_audio::Library library(argv[1]);
    return sb::bake_audio::Check(library, argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
