#pragma once

#include <string>

#include "game/context.h"

namespace sb {

class Cheater;

// The panel's strip of buttons: the bindings of every button, the two height modes, skipping a video,
// sound on or off, and the version and frame-rate readout.
class PanelButtons : public Service {
 public:
  PanelButtons(const Context& context, Cheater& panel) : Service(context), panel_(panel) {}

  void InitButtons();
  void ButDown();
  void ChangeMode();
  void HeightChange();
  void SkipVideo();
  void SoundOnOff();
  // 1 enabled, 0 disabled, for "mode", "skip" and "sound".
  void ControlButtons(int mode, int skip, int sound);
  void ShowFPS(bool run);

  bool is_ipad = false;
  bool sound_on = true;

 private:
  void BindHover(const std::string& object, const std::string& part, const std::string& name);
  void ButtonMouseEnter(const std::string& part, const std::string& name);
  void ButtonMouseLeave(const std::string& part, const std::string& name);

  Cheater& panel_;
};

}  // namespace sb
