#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace sb {

struct StereoSample {
  float left = 0;
  float right = 0;
};

// A sound that is read piece by piece while it plays.
class SoundStream {
 public:
  virtual ~SoundStream() = default;

  virtual int Rate() const = 0;
  virtual int64_t Length() const = 0;
  // Answers how many samples it wrote: none only at the end.
  virtual size_t Read(std::span<StereoSample> samples) = 0;
  virtual void Rewind() = 0;

  double Seconds() const { return static_cast<double>(Length()) / Rate(); }
};

// Nothing when the file is absent or is not Ogg Vorbis.
std::unique_ptr<SoundStream> OpenSoundFile(const std::filesystem::path& file);

}  // namespace sb
