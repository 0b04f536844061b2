#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/math/geometry.h"
#include "game/context.h"
#include "game/places/picture_hold.h"

namespace sb {

// An open zone, with the points it grows from and to. They are measured from the centre of the field.
struct OpenedZone {
  std::string name;
  Vec2 pos_beg;
  Vec2 pos_end;
};

// `subroom_impl`: how a zone grows and shrinks, together with its frame and the black behind it. A zone
// grows once its pictures are ready; the black comes at once, to answer the click.
class SubroomTransitions : public Service {
 public:
  static constexpr char BLACK[] = "spr_subroom_black_screen";
  static constexpr float BLACK_ALP = 0.8f;
  static constexpr float SHOW_TIME = 0.5f;
  static constexpr float HIDE_TIME = 0.5f;

  explicit SubroomTransitions(const Context& context) : Service(context), hold(context) {}

  // `alone` is false for a zone above or below another, which shares that one's frame and black.
  void Show(const OpenedZone& zone, bool alone, Callback on_end);
  void Hide(const OpenedZone& zone, bool alone, Callback on_end);

  PictureHold hold;

 private:
  void Grow(const OpenedZone& zone, bool alone, Callback on_end) const;
  void LeavePuzzle(const std::string& zone) const;
};

}  // namespace sb
