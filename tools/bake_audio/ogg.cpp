/*
 * Converts between stereo waves in memory and Ogg Vorbis files. WriteOgg feeds a wave to Encoder
 * in blocks; libvorbis turns the samples into packets, and libogg gathers these into pages for the
 * output stream. Encoder sends the headers on construction and needs one empty Write at the end,
 * before the output is checked. ReadOgg pulls decoded floats until the file runs out.
 */
#include "tools/bake_audio/ogg.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <span>
#include <stdexcept>

namespace sb::bake_audio {
namespace {

constexpr int kStreamSerial = 1;  // Fixed, so the same samples give the same bytes.
constexpr size_t kBlockFrames = 4096;

// The state of libvorbis and libogg while one stream is written.
class Encoder {
 public:
  Encoder(std::ostream& out, float quality) : out_(out) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 2, kSampleRate, quality) != 0) {
      throw std::runtime_error("the Vorbis encoder refuses its settings");
    }
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, kStreamSerial);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&dsp_, &comment_, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    // Flushing closes the page after the headers, because the format wants audio data to begin on
    // a fresh page.
    WritePages(ogg_stream_flush);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }

  // An empty span ends the stream.
  void Write(std::span<const Frame> frames) {
    // The buffers belong to libvorbis and must be filled before vorbis_analysis_wrote. A count of
    // 0 there marks the end of the stream, so no empty span may come before the last samples.
    float** channels = vorbis_analysis_buffer(&dsp_, static_cast<int>(frames.size()));
    std::ranges::transform(frames, channels[0], &Frame::left);
    std::ranges::transform(frames, channels[1], &Frame::right);
    vorbis_analysis_wrote(&dsp_, static_cast<int>(frames.size()));
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&dsp_, &packet) == 1;) {
        ogg_stream_packetin(&stream_, &packet);
      }
    }
    // ogg_stream_pageout yields a page only once enough data has gathered, so the last call
    // flushes whatever remains.
    WritePages(frames.empty() ? ogg_stream_flush : ogg_stream_pageout);
  }

 private:
  void WritePages(int (*next_page)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; next_page(&stream_, &page) != 0;) {
      out_.write(reinterpret_cast<const char*>(page.header), page.header_len);
      out_.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  }

  std::ostream& out_;
  vorbis_info info_{};
  vorbis_comment comment_{};
  vorbis_dsp_state dsp_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
};

}  // namespace

void WriteOgg(const Wave& wave, float quality, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  Encoder encoder(out, quality);
  for (size_t done = 0; done < wave.size(); done += kBlockFrames) {
    encoder.Write(std::span(wave).subspan(done, std::min(kBlockFrames, wave.size() - done)));
  }
  encoder.Write({});
  // A file that could not be opened is noticed here too, as the stream keeps its failed state
  // through the writes.
  if (!out.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

Wave ReadOgg(const std::filesystem::path& file) {
  OggVorbis_File stream;
  if (ov_fopen(file.c_str(), &stream) != 0) {
    throw std::runtime_error(file.string() + ": cannot be read as Ogg Vorbis");
  }
  const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&stream, ov_clear);
  // A mono file plays its one channel in both ears; channels past the second are ignored.
  const int right = ov_info(&stream, 0)->channels > 1 ? 1 : 0;
  Wave wave;
  float** channels = nullptr;
  // Zero means the end, a negative count an error. The samples lie in the decoder's own buffers,
  // which the next read may overwrite, so they are copied at once.
  while (const long count = ov_read_float(&stream, &channels, kBlockFrames, nullptr)) {
    if (count < 0) throw std::runtime_error(file.string() + ": damaged");
    for (long i = 0; i < count; ++i) wave.push_back({channels[0][i], channels[right][i]});
  }
  return wave;
}

}  // namespace sb::bake_audio
