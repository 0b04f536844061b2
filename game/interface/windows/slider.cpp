/*
 * Ties a dialog's slider to its value as a share from 0 to 1. Presses and drags both go through
 * PutKnob, which clamps the position, moves the knob and filling and returns the share that is
 * handed to the `set` handler.
 */
#include "game/interface/windows/slider.h"

#include <algorithm>
#include <utility>

#include "game/services/cursor_kind.h"

namespace sb {
namespace {

constexpr float kRoundingSlack = 0.001f;
constexpr float kFillMargin = 12;  // The filling's round end and outline reach beyond the track.

}  // namespace

Slider::Slider(Engine& engine, std::string name, float width)
    : engine_(&engine), name_(std::move(name)), width_(width) {}

void Slider::Bind(const Handlers& handlers) const {
  // The lambdas hold a copy, so they can outlive this slider.
  const Slider self = *this;
  const auto jump_to_pointer = [self, handlers] {
    const float share = self.PutKnob(self.Picture("").FromField(self.engine_->GetInput().Pointer()).x);
    self.Show(share);
    handlers.set(share);
    self.engine_->GetInput().StartDrag(self.name_);  // The same press may go on to drag the knob.
  };
  const auto drag = [self, handlers] {
    self.engine_->SetCursor(CURSOR_HAND);
    handlers.set(self.PutKnob(self.Handle().X()));
    Invoke(handlers.drag);
  };
  const auto drop = [self, handlers] {
    // The handle may have been pulled past the track; the next drag has to start from the knob.
    self.Handle().SetPos(self.Picture("_button").Pos());
    Invoke(handlers.drop);
  };
  Picture("").On(Event::kPress, jump_to_pointer);
  Handle().On(Event::kDrag, drag).On(Event::kDrop, drop);
}

// With a width of 200, a share of 1.2 is clamped to x 200 for knob and handle alike.
void Slider::Show(float share) const { Handle().SetX(PutKnob(share * width_) * width_); }

int Slider::WholePart(float share, int whole) {
  // A product of 6.9995 becomes 7.0005 and so gives 7.
  return static_cast<int>(share * static_cast<float>(whole) + kRoundingSlack);
}

Obj Slider::Handle() const { return engine_->GetScene()[name_]; }
Obj Slider::Picture(const std::string& suffix) const { return engine_->GetScene()["spr_" + name_ + suffix]; }

float Slider::PutKnob(float x) const {
  x = std::clamp(x, 0.f, width_);
  Picture("_button").SetX(x);
  Picture("_fill").SetCropRect(Rect{-kFillMargin, -kFillMargin, x + kFillMargin, 2 * kFillMargin});
  return x / width_;
}

}  // namespace sb
