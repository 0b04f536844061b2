#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

class Cheater;

// The panel's cheat keys, by Windows virtual-key code. A few work for everyone; most are the designers'
// (see `Cheater::HasDesignerKeys`); the review keys work in review mode too, where all others are ignored.
class HotKeys : public Service {
 public:
  HotKeys(const Context& context, Cheater& panel) : Service(context), panel_(panel) {}

  void Init(std::vector<std::string> track_objs);
  void HotKey(int key);

  bool slow_motion = false;

 private:
  // False when the key was taken, which keeps it from the designers' keys.
  bool EveryonesKey(int key);
  void DesignersKey(int key);
  void ReviewKey(int key);
  void SkipKey();
  void MiniGameSkip();
  void SlowMotion();
  void ToggleInterface();
  void TrackSelect(bool editor_log);
  void TrackChange(Prop prop, float step);

  Cheater& panel_;
  bool keycodes_logging_off_ = false;
  bool ld_cheater_alt_ = false;
  bool skip_video_now_ = false;
  bool interface_hidden_ = false;
  bool track_shift_on_ = false;
  bool track_started_ = false;
  std::optional<std::size_t> track_select_;
  std::vector<std::string> track_objs_;
  float track_factor_ = 1;
};

}  // namespace sb
