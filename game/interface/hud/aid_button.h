#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/game_mode.h"
#include "game/interface/framework/widget.h"

namespace sb {

// The look that the hint and skip buttons share: a snow globe whose idle videos follow each other at
// random, and which frosts over when the game mode withholds its help.
class AidButtonImpl : public WidgetImpl {
 public:
  static constexpr float SHOW_ANIM_TIME = 0.3f;
  static constexpr float POS_X = 1114;
  static constexpr float POS_X_NOT_WIDESCREEN = 982;
  static constexpr float NOT_WIDESCREEN_SCALE = 0.8f;

  using WidgetImpl::WidgetImpl;

  void Init() override;
  void WideScreenUpdate() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;

  // The ready look.
  virtual void ChangeToStatic();
  // Plays a random idle video, and another when that ends.
  void StartAnimStaticCicle();
  void StopAnimStaticCicle();
  void SetHardcore(bool on);

 protected:
  // "obj" and "static" give "obj_int_button_hint_static" on the hint button.
  Obj Part(const std::string& kind, const std::string& part) const;
  // The custom videos, which a button starts with, follow each other at once; the plain one rests in between.
  void UseVideoSet(bool custom);

 private:
  struct Interval {
    float shortest = 0;
    float longest = 0;
  };

  std::string IdleTimer() const { return Part("tmr", "static").Name(); }

  std::vector<std::string> idle_videos_;
  std::optional<Interval> random_static_interval_;
};

// The rules that the hint and skip buttons share. Neither refuses a press, and both are ready again as
// soon as they have been used, so there is never a recharge to report.
class AidButton : public WidgetBase {
 public:
  static constexpr float RELOAD_TIME_MIN = 0.03f;

  using WidgetBase::WidgetBase;

  // A press: it goes through the coin confirmation where there is one, which later calls `MouseDown`.
  void Press();
  virtual void MouseDown() = 0;
  void Reload();

  float GetTime() const { return 0; }
  std::optional<float> GetTimeFull() const { return std::nullopt; }
  float GetTimeMin() const { return RELOAD_TIME_MIN; }
  float GetTimeRemain() const { return 0; }

 protected:
  struct Kind {
    Aid aid = Aid::kHint;
    std::string word;  // "hint" or "skip".
    int debug_key = 0;
    bool shown = false;
  };

  void MountAs(float layer, const Kind& kind);

 private:
  AidButtonImpl& Globe() const;

  std::string word_;
};

}  // namespace sb
