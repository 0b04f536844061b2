#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/optional_modules.h"
#include "game/extras/stopwatch.h"
#include "game/interface/framework/widget.h"

namespace sb {

// The secret game's panel: the run time, the current quest's picture and count (grey while the room on
// screen holds nothing of it) with pictures of what it asks for here, a bar of six steps, and the way out to
// the extras. The hunt drives it; the
// run time it keeps is copied into the record every second.
class IntPanelsgm : public Widget, public SecretGameClock {
 public:
  static constexpr char kName[] = "int_panelsgm";
  static constexpr float SHOW_POSITION = 215;
  static constexpr float HIDE_POSITION = -215;
  static constexpr float SHOW_TIME = 0.6f;
  static constexpr float MOUSE_OVER_ANIM_TIME = 0.3f;
  static constexpr float kTimeCap = 3599;
  static constexpr int kBarSteps = 6;

  using Widget::Widget;

  void Init(float layer) override;
  void Enabled(bool flag);
  void MouseDownClose();
  void ShowAnim(const std::string& event_id);
  void HideAnim(const std::string& event_id);
  void ButtonMouseEnter(const std::string& button);
  void ButtonMouseLeave(const std::string& button);

  // Nothing slides the picture out.
  void SetCurQuest(const std::optional<std::string>& quest, const std::string& counter = "");
  void SetCurQuestGray(bool gray);
  // Beside the quest, a tray with copies of these pictures (of what is awake in the room), so that the
  // player knows what to look for; with none, the tray says that there is nothing of the quest here. It
  // goes with the quest's picture.
  void SetLookFor(const std::vector<std::string>& pictures);
  static constexpr int kLookForSlots = 5;

  void StartTimer(float seconds = 0);
  // Shows and stores the time, stops the watch at the cap, and comes back in a second.
  void SetTimer();
  float GetTime() override;
  // Sets the watch to `seconds` and shows it, without starting it.
  void HoldTimer(float seconds);

  void AnimPrgBar(Callback on_end = {});
  void SetPrgBar(int step);
  int PrgBarStep() const { return bar_step_; }
  std::optional<std::string> QuestShown() const { return quest_shown_; }

 private:
  void WideScreenUpdate();
  void SetCurQuestValues(const std::string& quest, const std::string& counter);
  void SetCurQuestShow(const std::string& quest, const std::string& counter);
  void SetCurQuestHide(const std::optional<std::string>& next, const std::string& counter);
  static float BarWidth(int step);

  std::optional<std::string> quest_shown_;
  int bar_step_ = 1;
  Stopwatch watch_{scene, "tmr_panelsgm_timer_state"};
};

// Registers the extras' own widgets.
void RegisterExtrasWidgets(ModuleRegistry& registry);

}  // namespace sb
