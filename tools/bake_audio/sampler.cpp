#include "tools/bake_audio/sampler.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "tools/bake_audio/arranger.h"

namespace sb::bake_audio {
namespace {

constexpr int kChannels = 64;
constexpr int kDrumBank = 128;
constexpr int kVolumeControl = 7;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
constexpr int kReverbSend = 110;
constexpr double kReferenceVolume = 70;  // Leaves 10 dB for quiet instruments.
constexpr double kTailSeconds = 5;
constexpr double kFadeSeconds = 1.5;

struct KeyEvent {
  size_t frame;
  int channel;
  int key;
  int velocity;  // 0 releases the key.
};

// A FluidSynth synthesiser in a concert hall, rendering into memory.
class Sampler {
 public:
  explicit Sampler(const std::filesystem::path& sound_font) {
    fluid_settings_t* settings = settings_.get();
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings, "synth.midi-channels", kChannels);
    // Loading samples on demand races between synthesisers on different threads, which crashed bakes and
    // now and then dropped notes from the music; loaded whole, the font's samples are shared by all of them.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.72);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
    fluid_settings_setnum(settings, "synth.reverb.level", 0.8);
    synth_.reset(new_fluid_synth(settings));
    if (!synth_) throw std::runtime_error("cannot start the synthesiser");
    font_ = fluid_synth_sfload(synth_.get(), sound_font.c_str(), 0);
    if (font_ == FLUID_FAILED) throw std::runtime_error("cannot load " + sound_font.string());
  }

  void Seat(int channel, const Track& track) {
    const Instrument& instrument = track.instrument;
    if (fluid_synth_program_select(synth_.get(), channel, font_, instrument.drum ? kDrumBank : 0,
                                   instrument.program) == FLUID_FAILED) {
      throw std::runtime_error("cannot seat program " + std::to_string(instrument.program));
    }
    // The amplitude follows the square of the volume control.
    Control(channel, kVolumeControl, kReferenceVolume * std::sqrt(FromDecibels(track.gain)));
    Control(channel, kPanControl, 64 + 63 * instrument.pan);
    Control(channel, kReverbControl, kReverbSend);
  }

  void Send(const KeyEvent& event) {
    fluid_synth_noteon(synth_.get(), event.channel, event.key, event.velocity);
  }

  // Lengthens `wave` to `frames`.
  void RenderUpTo(size_t frames, Wave& wave) {
    const size_t done = wave.size();
    if (frames <= done) return;
    wave.resize(frames);
    fluid_synth_write_float(synth_.get(), static_cast<int>(frames - done), &wave[done], 0, 2, &wave[done], 1,
                            2);
  }

 private:
  void Control(int channel, int control, double value) {
    fluid_synth_cc(synth_.get(), channel, control, std::clamp(static_cast<int>(value), 0, 127));
  }

  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
  int font_ = FLUID_FAILED;
};

}  // namespace

Wave PlayScore(const Score& score, const std::filesystem::path& sound_font) {
  // The first synthesiser sets up the library, which must not happen on two threads at once.
  static const Sampler kFirst(sound_font);
  Sampler sampler(sound_font);
  std::vector<KeyEvent> events;
  int channel = 0;
  for (const Track& track : Arrange(score)) {
    sampler.Seat(channel, track);
    for (const Stroke& stroke : track.strokes) {
      events.push_back({ToFrames(stroke.start), channel, stroke.key, stroke.velocity});
      events.push_back({ToFrames(stroke.end), channel, stroke.key, 0});
    }
    ++channel;
  }
  std::ranges::stable_sort(events, {}, &KeyEvent::frame);

  Wave wave;
  for (const KeyEvent& event : events) {
    sampler.RenderUpTo(event.frame, wave);
    sampler.Send(event);
  }
  sampler.RenderUpTo(ToFrames(score.seconds + kTailSeconds), wave);
  if (score.loops) {
    FoldIntoLoop(wave, score.seconds);
  } else {
    Cut(wave, score.seconds, kFadeSeconds);
  }
  return wave;
}

}  // namespace sb::bake_audio
