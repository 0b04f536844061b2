#pragma once

#include <string>

#include "game/interface/framework/widget.h"
#include "game/interface/inventory/helper_arrow.h"

namespace sb {

// A companion that sits at the left edge of the screen and is dragged onto the scene like an item. Each of
// its states is a video: the one on show hangs under the root, the others are parked out of sight.
class IntHelper : public Widget {
 public:
  static constexpr char kName[] = "int_helper";

  bool drag_helper = false;
  bool attention = false;

  explicit IntHelper(const Context& context) : Widget(context), arrow_(context) {}

  void Init(float layer) override;
  void ShowAnim(const std::string& event_id);
  void HideAnim(const std::string& event_id);
  void EventAnimEnd(const std::string& event_id);

  void HelperGet();
  void HelperFirstVid();
  // Away, it leaves an empty seat.
  void HelperSetVisible(bool visible);
  // Chooses the look for the progress type in play; `person` counts from 1.
  void LoadAnotherPrg(int person);

  // Resting: a base clip and a random variant by turns.
  void HelperStaticStart();
  void HelperStaticStop();
  // The loop with which it asks for attention.
  void HelperVidStart();
  void HelperVidEnd();
  void HelperVoc(const std::string& video);
  void HelperVocStop();

  // A drag: its start, its motion, and its end without and with a use.
  void HelperActiveCursor();
  void HelperDrag(const std::string& drag_object);
  void HelperCursorEnterZone();
  void HelperCursorLeaveZone();
  void HelperDeActiveCursor();
  void HelperJump(const Callback& on_end = {});

  // Back to its seat; the first flies an object to the map button beforehand.
  void HelperFlyReturn(const std::string& object, const Callback& on_end = {});
  void HelperReturn();

 private:
  Obj Seat(const std::string& video) const;
  Obj Park(const std::string& object) const;
  void PlayThenRest(const std::string& video);
  void PlaySound(const std::string& name);
  bool IsBonusChapter() const;
  void SetPresent(bool present);
  void PutDragObjectBack();
  void Drop();

  void HelperStaticStartTme(int from_cycle);
  void HelperStatic(int cycle);

  HelperArrow arrow_;
  Rect resting_rect_{-64, -111, 96, 193};
  std::string voice_video_;
  int idle_cycle_ = 0;  // Raised at every restart, so that a clip of an earlier cycle ends unheard.
  bool idle_busy_ = false;
};

}  // namespace sb
