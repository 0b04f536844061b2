#pragma once

#include <optional>
#include <string>

#include "engine/base/message_bus.h"
#include "game/context.h"

namespace sb {

class Cheater;

// Review mode: the game stands still under a field on which every press places a numbered mark with a box
// for a remark; leaving asks for a screenshot of the annotated screen, and its answer, saved or failed,
// clears the field and lets the game run on.
class ReviewMode : public Service {
 public:
  static constexpr char kField[] = "obj_cheater_review_field";

  ReviewMode(const Context& context, Cheater& panel) : Service(context), panel_(panel) {}

  void Init();
  void Toggle();
  bool IsOn() const { return enabled_; }
  int MarkCount() const { return mark_count_; }

  void ReviewMark();
  // Enter in a review text or in the console field.
  void ReviewTextEditingDone();
  void ReviewMarkUp() { Resize(kResizeStep); }
  void ReviewMarkDown() { Resize(-kResizeStep); }
  void ReviewLinkUpdatePos(int n);

 private:
  static constexpr float kResizeStep = 0.1f;

  void Enter();
  void Leave();
  void ReleaseReview();
  void ReviewBackUpdate();
  void FinishText();
  void Resize(float step);

  Cheater& panel_;
  bool enabled_ = false;
  bool text_editing_ = false;
  int mark_count_ = 0;
  std::optional<int> mark_dragged_;
  std::optional<Subscription> waiting_;
};

}  // namespace sb
