/*
 * Fits buttons to their captions and hangs callers' objects in dialogs.
 */
#include "game/interface/dialogs/dialog_parts.h"

namespace sb {
namespace {

constexpr float kCaptionPadding = 10;
constexpr float kBehindDialog = -1000;

}  // namespace

void FitButtonToCaption(const Obj& button, const Obj& caption) {
  // A caption of 100 by 30 gives an area from -110 to 10 across and from -20 to 20 down, around
  // the button's origin.
  const Vec2 size = caption.DrawSize() + Vec2{kCaptionPadding, kCaptionPadding};
  button.SetInputRect(Rect{-size.x, -size.y / 2, size.x + kCaptionPadding, size.y});
}

void HangBehind(const Obj& object, const std::string& dialog) {
  if (object.Exists()) object.SetZ(kBehindDialog).AttachTo(dialog);
}

}  // namespace sb
