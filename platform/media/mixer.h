#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>

#include "platform/media/sound_file.h"

namespace sb {

// Adds any number of streams into one, each at its own rate and gain. Every change of gain, a pause and a
// stop included, is spread over one block so that it does not click. It knows nothing of threads or devices.
class Mixer {
 public:
  explicit Mixer(int rate) : rate_(rate) {}

  int Start(std::unique_ptr<SoundStream> stream, bool loop, float gain);
  // These do nothing for a voice that has ended.
  void SetGain(int voice, float gain);
  void SetPaused(int voice, bool paused);
  void Stop(int voice);

  void Mix(std::span<StereoSample> block);
  size_t VoiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    std::unique_ptr<SoundStream> stream;
    bool loop = false;
    float gain = 0;
    float heard_gain = 0;
    bool paused = false;
    bool ending = false;

    std::array<StereoSample, 512> buffer{};
    size_t buffered = 0;
    size_t taken = 0;
    // The output lies `between` of the way from `earlier` to `later`; at 2, both have yet to be read.
    StereoSample earlier, later;
    double between = 2;

    StereoSample Next();
    void AddTo(std::span<StereoSample> block, int rate);
  };

  int rate_;
  int last_voice_ = 0;
  std::map<int, Voice> voices_;
};

}  // namespace sb
