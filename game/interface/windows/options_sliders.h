#pragma once

#include <optional>
#include <set>
#include <string>

#include "game/context.h"

namespace sb {

// The four volumes and the gamma of the options dialog. Each acts at once, and a volume plays a sample of its
// channel while it is dragged.
class OptionsSliders : public Service {
 public:
  using Service::Service;

  void Init();
  // Puts every knob where the settings are.
  void Show() const;

  // The channel of the slider "sfx", "env", "mus" or "voc"; nothing for any other name.
  static std::optional<AudioChannel> GetSlideType(const std::string& slider);

 private:
  static float& SettingOf(const std::string& slider, Settings& settings);
  void ShowPercent(const std::string& slider, float share) const;
  void ScrollSet(const std::string& slider, float share) const;
  void ScrollPlaySound(const std::string& slider);
  void ScrollStopSound(const std::string& slider);

  std::set<std::string> is_slider_startplay_;  // The sliders whose sample is playing.
};

}  // namespace sb
