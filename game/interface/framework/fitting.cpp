/*
 * Fits by measuring: texts lose font size step by step, while pictures are scaled once.
 */
#include "game/interface/framework/fitting.h"

#include <algorithm>

namespace sb {
namespace {

constexpr float kSmallestReadableSize = 10;

// One loop serves width and height through `axis`. It goes down by 1 and stops at the limit or the
// smallest size, even if the text is still too large.
void Shrink(const Obj& text, float Vec2::*axis, float limit, float smallest = kSmallestReadableSize) {
  for (float size = text.Number(Prop::kFontSize); text.DrawSize().*axis > limit && size > smallest;) {
    text.SetFontSize(--size);
  }
}

}  // namespace

void ShrinkToHeight(const Obj& text, float height) { Shrink(text, &Vec2::y, height); }
void ShrinkToWidth(const Obj& text, float width) { Shrink(text, &Vec2::x, width); }

void FitText(const Obj& text, const TextFit& fit) {
  Shrink(text.SetFontSize(fit.largest), &Vec2::y, fit.height, fit.smallest);
}

void FitPicture(const Obj& sprite, Vec2 box) {
  // Position and scale are reset so that an earlier fit does not distort the measurement.
  const Rect bounds = sprite.SetPos({}).SetScale(1).BoundsIn(sprite.Parent());
  // Without a size there is nothing to divide by.
  if (bounds.Empty()) return;
  // A 400 x 200 picture in a 160 x 120 box gets min(0.4, 0.6) = 0.4 and becomes 160 x 80.
  const float scale = std::min(box.x / bounds.w, box.y / bounds.h);
  sprite.SetScale(scale).SetPos(-bounds.Centre() * scale);
}

}  // namespace sb
