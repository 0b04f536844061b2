/*
 * Ties each check box and slider to one member of the custom mode's record, by way of two tables
 * of names and member pointers. Open copies the record to the screen, while presses and slider
 * moves write to the record and then refresh the light or the number beside them. Closing applies
 * the game mode and has nothing left to store.
 */
#include "game/interface/windows/custom_mode_dialog.h"

#include "game/hubs.h"

namespace sb {
namespace {

template <class T>
struct Field {
  const char* name;
  T CustomMode::*value;
};

constexpr Field<bool> kSwitches[] = {{"skip", &CustomMode::skip},
                                     {"hint", &CustomMode::hint},
                                     {"cursor", &CustomMode::cursor},
                                     {"plus_inv", &CustomMode::plus_inv},
                                     {"sparkle_area", &CustomMode::sparkle_area},
                                     {"tutorial", &CustomMode::tutorial},
                                     {"tasks", &CustomMode::tasks},
                                     {"text", &CustomMode::text}};
// The names repeat two of the switches but lead to the int members, so "hint" has both an on-off
// state and a time.
constexpr Field<int> kTimes[] = {{"hint", &CustomMode::hint_value}, {"skip", &CustomMode::skip_value}};

constexpr float kSliderWidth = 250;
constexpr int kShortestTime = 15;
// A slider share of 0 to 1 stands for 15 to 90 seconds; a stored 60 opens the slider at (60 - 15)
// / 75 = 0.6.
constexpr int kTimeRange = 75;

}  // namespace

void CustomModeDialog::Init() {
  for (const Field<int>& time : kTimes) {
    SliderOf(time.name).Bind({.set = [this, time](float share) {
      const int seconds = kShortestTime + Slider::WholePart(share, kTimeRange);
      profile_state.gamemode_custom.*time.value = seconds;
      ShowSeconds(time.name, seconds);
    }});
  }
}

void CustomModeDialog::Open(const std::string& /*param*/) {
  ButtonsSet(kCenterOnly);
  for (const Field<bool>& field : kSwitches) CheckDown(field.name, /*show_only=*/true);
  for (const Field<int>& time : kTimes) {
    const int seconds = profile_state.gamemode_custom.*time.value;
    // The cast comes before the division, which in whole numbers would cut 0.6 down to 0.
    SliderOf(time.name).Show(static_cast<float>(seconds - kShortestTime) / kTimeRange);
    ShowSeconds(time.name, seconds);
  }
}

void CustomModeDialog::Close(const std::string& /*button*/) {
  Hide();
  common.UpdateGameMode(profile_state.gamemode);
}

void CustomModeDialog::ButtonMouseDown(const std::string& button, const std::string& param) {
  if (button == "check") return CheckDown(param);
  Close(button);
}

void CustomModeDialog::CheckDown(const std::string& name, bool show_only) {
  for (const Field<bool>& field : kSwitches) {
    if (name != field.name) continue;
    // A reference, so that the flip below lands in the profile itself and not in a copy.
    bool& on = profile_state.gamemode_custom.*field.value;
    if (!show_only) on = !on;
    Part("spr", name + "_check_light").SetVisible(on);
  }
}

Slider CustomModeDialog::SliderOf(const std::string& name) const {
  return {engine, Control(name + "_scroll_slider").Name(), kSliderWidth};
}

void CustomModeDialog::ShowSeconds(const std::string& slider, int seconds) const {
  Part("txt", slider + "_seconds").SetParam(0, std::to_string(seconds));
}

}  // namespace sb
