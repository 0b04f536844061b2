#pragma once

#include <optional>
#include <string>

namespace sb {

// Makes the noise that `Audio` asks for. A voice that plays out frees itself; calls on it then do nothing.
class AudioDevice {
 public:
  using Voice = int;

  virtual ~AudioDevice() = default;
  virtual bool IsMissing() const = 0;
  // In seconds; nothing when there is no such file. Answers without a device too, and must be quick.
  virtual std::optional<float> Duration(const std::string& file) = 0;
  virtual Voice Start(const std::string& file, bool loop, bool stream, float gain) = 0;
  virtual void SetGain(Voice voice, float gain) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  virtual void Stop(Voice voice) = 0;
};

}  // namespace sb
