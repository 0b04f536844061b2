#pragma once

#include <functional>
#include <string>

#include "game/context.h"

namespace sb {

// A slider of a dialog. For the name "dialog_x_scroll_slider" its track is "spr_" + name, and its knob and
// filling are that plus "_button" and "_fill". What the pointer drags is the unseen object of the name
// itself, which the knob follows as far as the track goes. All of them have x 0 at the track's left end.
class Slider {
 public:
  struct Handlers {
    std::function<void(float share)> set;  // The player has moved it; 0 is the left end and 1 the right.
    Callback drag;                         // After each `set` of a drag.
    Callback drop;
  };

  Slider(Engine& engine, std::string name, float width);

  // The scene keeps the handlers, so the slider itself need not be kept.
  void Bind(const Handlers& handlers) const;
  void Show(float share) const;

  // `share` of `whole`, rounded down, and forgiving of a share that is a rounding error short.
  static int WholePart(float share, int whole);

 private:
  Obj Handle() const;
  Obj Picture(const std::string& suffix) const;
  // Answers the share.
  float PutKnob(float x) const;

  Engine* engine_;
  std::string name_;
  float width_;
};

}  // namespace sb
