#include "game/interface/dialogs/dialog_parts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sb {
namespace {

constexpr float kSmallestFontSize = 10;
constexpr float kCaptionPadding = 10;
constexpr float kBehindDialog = -1000;

void Shrink(const Obj& text, float Vec2::*axis, float limit) {
  for (float size = text.Number(Prop::kFontSize);
       text.DrawSize().*axis > limit && size > kSmallestFontSize;) {
    text.SetFontSize(--size);
  }
}

}  // namespace

const Obj& Switch(const Obj& object, bool on) { return object.SetActive(on).SetVisible(on).SetInput(on); }

void FadeIn(const Obj& object, float seconds, Ease ease, Callback on_end) {
  object.Animate(Prop::kAlpha, {{0, ease, 0}, {seconds, ease, 1}}, std::move(on_end));
}

void FadeOut(const Obj& object, float seconds, Ease ease, Callback on_end) {
  object.Animate(Prop::kAlpha, {{0, ease, 1}, {seconds, ease, 0}}, std::move(on_end));
}

void FadeOn(const Obj& object, float target, float full_time, Ease ease, Callback on_end) {
  object.AnimateTo(Prop::kAlpha, target, std::abs(target - object.Alpha()) * full_time, ease,
                   std::move(on_end));
}

void ShrinkToHeight(const Obj& text, float height) { Shrink(text, &Vec2::y, height); }
void ShrinkToWidth(const Obj& text, float width) { Shrink(text, &Vec2::x, width); }

void FitButtonToCaption(const Obj& button, const Obj& caption) {
  const Vec2 size = caption.DrawSize() + Vec2{kCaptionPadding, kCaptionPadding};
  button.SetInputRect(Rect{-size.x, -size.y / 2, size.x + kCaptionPadding, size.y});
}

void HangBehind(const Obj& object, const std::string& dialog) {
  if (object.Exists()) object.SetZ(kBehindDialog).AttachTo(dialog);
}

void DetachIfPresent(const Obj& object) {
  if (object.Exists()) object.Detach();
}

void FitPicture(const Obj& sprite, Vec2 box) {
  const Rect bounds = sprite.SetPos({}).SetScale(1).BoundsIn(sprite.Parent());
  if (bounds.Empty()) return;
  const float scale = std::min(box.x / bounds.w, box.y / bounds.h);
  sprite.SetScale(scale).SetPos(-bounds.Centre() * scale);
}

}  // namespace sb
