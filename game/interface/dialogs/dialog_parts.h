#pragma once

#include <string>

#include "engine/scene/obj.h"

// The small moves that the dialogs have in common.
namespace sb {

// Reaches over the widest screen, in field coordinates.
inline constexpr Rect kWholeScreen = Rect::Around(kFieldCentre, {kWideFieldWidth, kFieldSize.y});

// Gives a button the input rectangle of its caption, which ends at the button's origin.
void FitButtonToCaption(const Obj& button, const Obj& caption);

// A caller's object lies behind the dialog's own parts while it is shown. It need not exist.
void HangBehind(const Obj& object, const std::string& dialog);

}  // namespace sb
