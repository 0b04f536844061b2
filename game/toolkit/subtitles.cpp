/*
 * Starts up to two numbered timers per row and counts the rows, so that stopping can rebuild the
 * timer names.
 */
#include "game/toolkit/subtitles.h"

#include "game/hubs.h"

namespace sb {
namespace {

std::string ShowTimer(std::size_t row) { return "tmr_video_subtitle_voc_show_" + std::to_string(row); }

std::string HideTimer(std::size_t row) { return "tmr_video_subtitle_voc_hide_" + std::to_string(row); }

}  // namespace

void VideoSubtitles::VideoSubtitleVocStart(const std::vector<SubtitleRow>& rows) {
  VideoSubtitleVocStop();
  for (const SubtitleRow& row : rows) {
    const std::size_t number = ++subtitle_rows_;
    ld.StartTimer(ShowTimer(number), row.show_time, [this, row] {
      if (!row.text_id.empty()) interface.DialogVideoSubtitleShow(row.text_id);
      ld.SoundVoice(row.voice);
    });
    // The test is needed: a timer without a duration runs its callback at once, which would hide
    // the subtitle straight away.
    if (row.hide_time)
      ld.StartTimer(HideTimer(number), row.hide_time, [this] { interface.DialogVideoSubtitleHide(); });
  }
}

void VideoSubtitles::VideoSubtitleVocStop() {
  for (; subtitle_rows_ > 0; --subtitle_rows_) {
    // Rows already shown and hidden have no timer left, and cancelling does nothing for them.
    ld.CancelTimer(ShowTimer(subtitle_rows_));
    ld.CancelTimer(HideTimer(subtitle_rows_));
  }
}

}  // namespace sb
