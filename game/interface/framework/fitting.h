#pragma once

#include "engine/scene/obj.h"

// Makes texts and pictures fit the room that they are given.
namespace sb {

// Lowers the font size until the text is no higher than `height`, or too small to read.
void ShrinkToHeight(const Obj& text, float height);
// The same for a text of one line.
void ShrinkToWidth(const Obj& text, float width);

struct TextFit {
  float largest = 0;  // Font sizes.
  float smallest = 0;
  float height = 0;
};

// Gives a wrapped text the largest font size at which it stays within the height.
void FitText(const Obj& text, const TextFit& fit);

// Scales a sprite to the largest size that fits into `box`, centred on its parent's origin.
void FitPicture(const Obj& sprite, Vec2 box);

}  // namespace sb
