#pragma once

#include <string>

#include "engine/scene/obj.h"

// The small moves that the dialogs have in common.
namespace sb {

// Reaches over the widest screen, in field coordinates.
inline constexpr Rect kWholeScreen = Rect::Around(kFieldCentre, {kWideFieldWidth, kFieldSize.y});

// Active, visible and taking input, or none of them.
const Obj& Switch(const Obj& object, bool on);

// From 0 to 1 and from 1 to 0, whatever the alpha was.
void FadeIn(const Obj& object, float seconds, Ease ease, Callback on_end = {});
void FadeOut(const Obj& object, float seconds, Ease ease, Callback on_end = {});
// From the present alpha, in the share of `full_time` that the distance takes.
void FadeOn(const Obj& object, float target, float full_time, Ease ease, Callback on_end = {});

// Lowers the font size until the text is no higher than `height`, or too small to read.
void ShrinkToHeight(const Obj& text, float height);
// The same for a text of one line.
void ShrinkToWidth(const Obj& text, float width);

// Gives a button the input rectangle of its caption, which ends at the button's origin.
void FitButtonToCaption(const Obj& button, const Obj& caption);

// A caller's object lies behind the dialog's own parts while it is shown. It need not exist.
void HangBehind(const Obj& object, const std::string& dialog);
void DetachIfPresent(const Obj& object);

// Scales a sprite to the largest size that fits into `box`, centred on its parent's origin.
void FitPicture(const Obj& sprite, Vec2 box);

}  // namespace sb
