#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

// Times count from the start call; the text or the voice may be empty.
struct SubtitleRow {
  std::string text_id;
  std::string voice;
  float show_time = 0;
  std::optional<float> hide_time;
};

// Timed subtitles and voice lines for the video dialog.
class VideoSubtitles : public Service {
 public:
  using Service::Service;

  void VideoSubtitleVocStart(const std::vector<SubtitleRow>& rows);
  // Cancels what is still to come; what shows or sounds already goes on.
  void VideoSubtitleVocStop();

 private:
  std::size_t subtitle_rows_ = 0;
};

}  // namespace sb
