/*
 * Synthesises elementary sounds, each computed sample by sample from a few settings. FindVoice
 * looks a name up in kVoices, which pairs the setting names of a voice with its render function.
 * Struck bodies add up decaying sines, noise and beds send random samples through Filters, and
 * tones and hums come from Buzz. Contour supplies level and glide, Drift random movement. Random
 * draws share the one generator passed in, so their order is part of the sound.
 */
#include "tools/bake_audio/voices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

namespace sb::bake_audio {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * kPi;
constexpr double kHighestFrequency = 16000;
constexpr double kDecayToSilence = 6.9;  // e to the minus this is -60 dB.
constexpr double kBedOverlap = 1;

// A state-variable filter, which stays stable while its frequency moves.
class Filter {
 public:
  // The tangent grows without bound towards half the sample rate, so the frequency is clamped. The
  // filter's memory is untouched, which allows retuning in mid-sound. `q` must not be 0; at the
  // tuned frequency Band returns q times its input.
  void Tune(double frequency, double q) {
    slope_ = std::tan(kPi * std::clamp(frequency, 10.0, kHighestFrequency) / kSampleRate);
    scale_ = 1 / (1 + slope_ * (slope_ + 1 / q));
  }
  double Band(double input) { return Step(input).first; }
  double Low(double input) { return Step(input).second; }

 private:
  // Advances the filter by one sample, so call either Band or Low, and once a sample. band_ and
  // low_ hold the integrators' memories, not the last outputs.
  std::pair<double, double> Step(double input) {
    const double band = scale_ * (band_ + slope_ * (input - low_));
    const double low = low_ + slope_ * band;
    band_ = 2 * band - band_;
    low_ = 2 * low - low_;
    return {band, low};
  }

  double slope_ = 0;
  double scale_ = 1;
  double band_ = 0;
  double low_ = 0;
};

// A smooth random curve between -1 and 1 that turns `rate` times a second: gusts, flutter, grit.
class Drift {
 public:
  Drift(double rate, Random& random)
      : step_(rate / kSampleRate), random_(random), from_(random.Signed()), to_(random.Signed()) {}

  double Next() {
    phase_ += step_;
    if (phase_ >= 1) {
      phase_ = 0;
      from_ = std::exchange(to_, random_.Signed());
    }
    // The cubic has no slope at either end, so successive stretches join without a corner. A
    // quarter of the way along it has covered 0.156 of the distance.
    return from_ + (to_ - from_) * phase_ * phase_ * (3 - 2 * phase_);
  }

 private:
  double step_;
  Random& random_;
  double from_;
  double to_;
  double phase_ = 0;
};

// How a sustained voice moves: its length, its glide from `f` to `to`, and its envelope. Without
// a `release` it dies away as a struck thing does.
struct Contour {
  Contour(const Settings& settings, double pitch)
      : length(settings.Get("len", 0.2)),
        attack(settings.Get("attack", 0.002)),
        release(settings.Get("release", 0)),
        frequency(settings.Get("f", 1000) * pitch),
        glide(std::log(settings.Get("to", settings.Get("f", 1000)) * pitch / frequency)) {}

  // Equal times give equal musical intervals: from 1000 to 500 over the length, `glide` is -0.693
  // and the halfway point lies at 707.
  double Frequency(double time) const { return frequency * std::exp(glide * time / length); }

  // Quarter sines keep the power constant where a release overlaps an attack.
  double Level(double time) const {
    if (time < attack) return std::sin(kPi / 2 * time / attack);
    if (release <= 0) return std::exp(-kDecayToSilence * (time - attack) / (length - attack));
    return time > length - release ? std::sin(kPi / 2 * (length - time) / release) : 1;
  }

  double length;
  double attack;
  double release;
  double frequency;
  // Must be declared after `frequency`, because its initialiser divides by it and members are
  // initialised in the order of declaration.
  double glide;
};

Frame Centred(double sample) { return {static_cast<float>(sample), static_cast<float>(sample)}; }

// The overtones of a struck object, as multiples of its lowest, and how much sooner they fade.
struct Body {
  // Shorter lists are padded with zeros, which Strike skips.
  std::array<double, 7> modes;
  double damping;
};

constexpr Body kWood = {{1, 1.58, 2.31, 3.12, 4.4, 5.9, 8.3}, 0.8};
constexpr Body kMetal = {{1, 1.47, 2.09, 2.56, 3.39, 4.53, 6.21}, 0.35};
constexpr Body kGlass = {{1, 2.32, 4.25, 6.63, 9.38}, 0.7};
constexpr Body kBell = {{0.5, 1, 1.19, 1.5, 2, 2.66, 4.07}, 0.6};
constexpr Body kChime = {{1, 2, 4, 6.27}, 1.1};
constexpr Body kString = {{1, 2, 3, 4, 5, 6, 7}, 0.9};

// Adds one decaying sine per mode. Each is a complex number multiplied once a sample by `turn`,
// which rotates and shrinks it; the imaginary part is the sound. kBody is a template argument so
// that each body yields a function that fits Voice::render.
template <const Body& kBody>
Wave Strike(const Settings& settings, double pitch, Random& random) {
  constexpr double kContactSeconds = 0.0004;
  const double length = settings.Get("len", 0.2);
  // 0.8 by default: a mode at 4 times the lowest starts at 4 to the -0.8, about 0.33. With hard=1
  // all modes start equally strong, apart from the random variation.
  const double tilt = 2 * (1 - settings.Get("hard", 0.6));
  std::vector<double> samples(ToFrames(length));
  for (const double mode : kBody.modes) {
    const double frequency = settings.Get("f", 1000) * pitch * mode;
    if (mode == 0 || frequency > kHighestFrequency) continue;
    // The bell's mode at 0.5 is treated as 1, so it is not made louder or longer than the
    // fundamental.
    const double overtone = std::max(mode, 1.0);
    // For kString's fourth mode, 4 to the 0.9 is about 3.5, so it is 60 dB down after 1/3.5 of the
    // length.
    const double decay = kDecayToSilence * std::pow(overtone, kBody.damping) / length;
    const auto turn = std::exp(std::complex(-decay, kTurn * frequency) / double{kSampleRate});
    // No two blows land on the same spot, so the overtones' strengths vary.
    std::complex<double> phasor = std::pow(overtone, -tilt) * (1 + 0.3 * random.Signed());
    for (double& sample : samples) sample += (phasor *= turn).imag();
  }
  Wave wave(samples.size());
  for (size_t i = 0; i < wave.size(); ++i) {
    wave[i] = Centred(samples[i] * std::min(1.0, ToSeconds(i) / kContactSeconds));
  }
  return wave;
}

Wave FilterNoise(const Settings& settings, const Contour& contour, bool wide, Random& random) {
  constexpr size_t kRetuneEvery = 32;
  constexpr double kRollOffAbove = 2.5;
  const double q = settings.Get("q", 1);
  const double flutter = settings.Get("flutter", 0);
  const double wander = settings.Get("wander", 0);
  Drift drift(settings.Get("rate", 30), random);
  std::array<Filter, 2> bands;
  std::array<Filter, 2> roll_offs;
  Wave wave(ToFrames(contour.length));
  for (size_t i = 0; i < wave.size(); ++i) {
    const double time = ToSeconds(i);
    const double gust = drift.Next();
    const double level = contour.Level(time) * std::exp2(2 * flutter * gust);
    const auto sample = [&](size_t ear) {
      // Frame 0 tunes the filters before their first use; after that the cutoff moves every 32
      // frames, which spares a tangent per sample.
      if (i % kRetuneEvery == 0) {
        const double frequency = contour.Frequency(time) * std::exp2(wander * gust);
        bands[ear].Tune(frequency, q);
        roll_offs[ear].Tune(frequency * kRollOffAbove, 0.7);
      }
      return static_cast<float>(level * roll_offs[ear].Low(bands[ear].Band(random.Signed())));
    };
    wave[i].left = sample(0);
    wave[i].right = wide ? sample(1) : wave[i].left;
  }
  return wave;
}

Wave Noise(const Settings& settings, double pitch, Random& random) {
  return FilterNoise(settings, Contour(settings, pitch), false, random);
}

// Noise that fills an ambience loop; its end is folded over its start.
Wave Bed(const Settings& settings, double pitch, Random& random) {
  Contour contour(settings, pitch);
  // One second more than the loop. Halfway through the overlap the fading end and the rising start
  // both stand at 0.707, and their powers add up to 1.
  contour.length = kAmbienceSeconds + kBedOverlap;
  contour.attack = contour.release = kBedOverlap;
  return FilterNoise(settings, contour, true, random);
}

// A wave whose overtones fall off by the factor `bright` each: 0 is a sine, 0.9 a buzz.
double Buzz(double phase, double bright) {
  // The closed form of sin(phase) + bright * sin(2 * phase) + bright^2 * sin(3 * phase) and so on,
  // scaled to a peak of 1 / (1 + bright). `bright` must stay below 1 for that sum to converge.
  return std::sin(phase) * (1 - bright) / (1 + bright * bright - 2 * bright * std::cos(phase));
}

Wave Tone(const Settings& settings, double pitch, Random& random) {
  const Contour contour(settings, pitch);
  const double bright = settings.Get("bright", 0);
  const double rate = settings.Get("rate", 30);
  const double wander = settings.Get("wander", 0);
  const double flutter = settings.Get("flutter", 0);
  const double vibrato = settings.Get("vibrato", 0);
  const double formant = settings.Get("formant", 0) * pitch;
  Filter throat;
  throat.Tune(formant, settings.Get("q", 3));
  Drift drift(rate, random);
  double phase = 0;
  Wave wave(ToFrames(contour.length));
  for (size_t i = 0; i < wave.size(); ++i) {
    const double time = ToSeconds(i);
    const double waver = drift.Next();
    const double octaves = wander * waver + vibrato * std::sin(kTurn * rate * time);
    // The phase is accumulated because the frequency changes; multiplying a changing frequency by
    // the time would make the phase jump.
    phase += kTurn * contour.Frequency(time) * std::exp2(octaves) / kSampleRate;
    const double sample = Buzz(phase, bright) * std::exp2(2 * flutter * waver);
    wave[i] = Centred((formant > 0 ? throat.Band(sample) : sample) * contour.Level(time));
  }
  return wave;
}

// A steady tone with a whole number of cycles in an ambience loop. It joins where it is flattest.
Wave Hum(const Settings& settings, double pitch, Random& /*random*/) {
  // f=100.03 gives 1600.48 cycles in 16 seconds, rounded to 1600, so it sounds at 100 Hz and the
  // end meets the start.
  const double cycles = std::round(settings.Get("f", 100) * pitch * kAmbienceSeconds);
  const double bright = settings.Get("bright", 0);
  Wave wave(ToFrames(kAmbienceSeconds));
  for (size_t i = 0; i < wave.size(); ++i) {
    wave[i] = Centred(Buzz(kPi + kTurn * cycles * ToSeconds(i) / kAmbienceSeconds, bright));
  }
  return wave;
}

constexpr std::string_view kStrikeSettings = "f len hard";
// The array's size must match its entries, as spare ones would have a null `render`. "bed" lists
// no len, attack or release because Bed sets them itself.
constexpr std::array<Voice, 10> kVoices = {{
    {"wood", kStrikeSettings, Strike<kWood>},
    {"metal", kStrikeSettings, Strike<kMetal>},
    {"glass", kStrikeSettings, Strike<kGlass>},
    {"bell", kStrikeSettings, Strike<kBell>},
    {"chime", kStrikeSettings, Strike<kChime>},
    {"string", kStrikeSettings, Strike<kString>},
    {"noise", "f to q len attack release flutter wander rate", Noise},
    {"tone", "f to q len attack release flutter wander rate vibrato bright formant", Tone},
    {"bed", "f q flutter wander rate", Bed},
    {"hum", "f bright", Hum},
}};

}  // namespace

const Voice* FindVoice(std::string_view name) {
  const auto found = std::ranges::find(kVoices, name, &Voice::name);
  return found == kVoices.end() ? nullptr : &*found;
}

}  // namespace sb::bake_audio
