#pragma once

namespace sb {

// What the notification panel asks of the main story, whose module derives from this besides `Module`.
class AchievementTutorial {
 public:
  static constexpr char kName[] = "level";
  virtual ~AchievementTutorial() = default;

  // `first` of `tutorial_ach`: an achievement is about to slide in.
  virtual void OfferAchievementTutorial() = 0;
};

// The panel's display timer, which that tutorial pauses while its box is up.
inline constexpr char kNotificationTimer[] = "tmr_int_panel_notification";

}  // namespace sb
