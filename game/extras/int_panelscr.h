#pragma once

#include <string>

#include "game/extras/stopwatch.h"
#include "game/interface/framework/widget.h"

namespace sb {

// The replay level's older panel: a stopwatch without a display, one slot for an item to drag and use, and
// a win panel with the run time and the best time. No level adds it; the older hunt room of the replays
// would.
class IntPanelscr : public Widget {
 public:
  static constexpr char kName[] = "int_panelscr";
  static constexpr float SHOW_TIME = 0.6f;
  static constexpr float MOUSE_OVER_ANIM_TIME = 0.3f;
  static constexpr float ITEM_SCALE = 0.8f;
  static constexpr float ITEM_SCALE_FOCUS = 0.9f;
  static constexpr float ITEM_SCALE_FLY = 1.0f;
  static constexpr float SHOW_ANIM_TIME = 0.3f;

  using Widget::Widget;

  void Init(float layer) override;
  void SetExtended() {}
  void Enabled(bool flag);
  void MouseDownClose();
  void ButtonMouseEnter(const std::string& object);
  void ButtonMouseLeave(const std::string& object);
  void ShowAnim(const std::string& event_id);
  void HideAnim(const std::string& event_id);

  void EnabledSlot(bool flag);
  void ShowSlot();
  void HideSlot();
  void PopupShow(const std::string& text_id);
  void PopupHide();
  void ItemStartDrag(const std::string& item);
  void UseItem(const std::string& item);

  void StartTimer(float seconds = 0);
  float GetTime();
  void ShowWinPanel();
  void HideWinPanel();

  // "MM:SS"; 6000 s or more reads "99:59".
  static std::string format_time(float seconds);

 private:
  void FadeSlot(bool in);

  Stopwatch watch_{scene, "tmr_panelscr_timer_state"};
  std::string popup_item_;
  bool is_showing_ = false;
  bool is_hiding_ = false;
};

}  // namespace sb
