#pragma once

#include <string>
#include <variant>
#include <vector>

#include "game/context.h"

namespace sb {

// A prefix that the step's number completes, or one name for each step ("none" is silence).
using FlashbackSounds = std::variant<std::monostate, std::string, std::vector<std::string>>;

struct FlashbackParams {
  std::string obj_root;    // Shown in the story dialog; it receives the videos.
  Callback func_end;       // The skip button.
  std::string vid_prefix;  // "<prefix><step>"; "" for no videos.
  std::string str_prefix;
  std::string lip_prefix;  // "<prefix><step + aud_count_dif>_voc"; "" for no lip-sync, voices or effects.
  int aud_count_dif = 0;
  FlashbackSounds voice_prefix;  // By default named after the lip-sync video.
  FlashbackSounds sfx_prefix;
};

// A past event, told in the story dialog as numbered steps of text over drifting videos.
class Flashbacks : public Service {
 public:
  using Service::Service;

  void FlashbackInit(FlashbackParams params);
  // Steps count from 1.
  void FlashbackShow(int step, Callback on_continue);
  void FlashbackHide();

  bool isFlashBackRuning = false;

 private:
  void FlashbackVidPlay(int step);
  void FlashbackLipSync(int step);
  void FlashbackVidStatic(const std::string& video);
  void ShowRoomBehindFlashback(bool shown);

  FlashbackParams flashback_;
  std::vector<int> flashback_steps_played_;
  bool flashback_video_ended_ = false;
  bool flashback_in_zone_ = false;
};

}  // namespace sb
