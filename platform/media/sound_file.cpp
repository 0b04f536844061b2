/*
 * Streams an Ogg Vorbis file as stereo samples through libvorbisfile. `OpenSoundFile` hands a
 * stream out only when the file opened, so its callers can count on a working decoder and on the
 * rate and length read at opening.
 */
#include "platform/media/sound_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace sb {
namespace {

// A baked sound read from its Ogg Vorbis file as the mixer asks for it, rather than decoded whole.
class VorbisStream : public SoundStream {
 public:
  explicit VorbisStream(const std::filesystem::path& file) : is_open_(ov_fopen(file.c_str(), &file_) == 0) {
    if (!is_open_) return;
    rate_ = static_cast<int>(ov_info(&file_, -1)->rate);
    length_ = ov_pcm_total(&file_, -1);
  }
  // The decoder's state owns memory and an open file, which a copy would release a second time.
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;
  ~VorbisStream() override {
    if (is_open_) ov_clear(&file_);
  }

  bool is_open() const { return is_open_; }
  int Rate() const override { return rate_; }
  int64_t Length() const override { return length_; }

  size_t Read(std::span<StereoSample> samples) override {
    float** channels = nullptr;
    int section = 0;
    long count = OV_HOLE;
    // A hole is a gap in the data, after which decoding can go on; answering 0 for it would read
    // as the end.
    while (count == OV_HOLE)
      count = ov_read_float(&file_, &channels, static_cast<int>(samples.size()), &section);
    if (count <= 0) return 0;
    const float* left = channels[0];
    // A mono sound feeds both sides from its one channel. The section is asked, as chained streams
    // may differ in channels.
    const float* right = channels[ov_info(&file_, section)->channels > 1 ? 1 : 0];
    for (long i = 0; i < count; ++i) samples[i] = {left[i], right[i]};
    return count;
  }

  void Rewind() override { ov_raw_seek(&file_, 0); }

 private:
  OggVorbis_File file_{};
  bool is_open_;
  int rate_ = 0;
  int64_t length_ = 0;
};

}  // namespace

std::unique_ptr<SoundStream> OpenSoundFile(const std::filesystem::path& file) {
  auto stream = std::make_unique<VorbisStream>(file);
  if (!stream->is_open()) return nullptr;
  return stream;
}

}  // namespace sb
