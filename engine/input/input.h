#pragma once

#include <optional>
#include <string>

#include "engine/math/geometry.h"

namespace sb {

// The one door for pointer and keyboard input: the window, the play tests and the test bot all come
// through it. Every call dispatches before it returns, and may be made from inside a handler.
// Positions are field coordinates.
//
// An object with `drag` set is picked up by a press and dropped by the release. One with `dragdrop`
// set does the same, except that a click without motion leaves it on the pointer until the next press.
// A press calls the press handler, then the start-of-drag handler; a drop replaces the release handler.
class Input {
 public:
  virtual ~Input() = default;

  virtual void Move(Vec2 position) = 0;
  virtual void Press(Vec2 position) = 0;
  virtual void Release(Vec2 position) = 0;
  virtual void Leave() = 0;
  virtual void Key(int key) = 0;
  virtual void Type(const std::string& utf8) = 0;
  void Click(Vec2 position) {
    Press(position);
    Release(position);
  }

  // The debug tools' pointer events, by the numbers they have always used.
  enum PointerKind { kPointerPress = 3, kPointerRelease = 4, kPointerMove = 5, kPointerLeave = 6 };
  // False, doing nothing, for a number that is none of them.
  bool Fire(int kind, Vec2 position) {
    switch (kind) {
      case kPointerPress:
        Press(position);
        return true;
      case kPointerRelease:
        Release(position);
        return true;
      case kPointerMove:
        Move(position);
        return true;
      case kPointerLeave:
        Leave();
        return true;
      default:
        return false;
    }
  }

  virtual Vec2 Pointer() const = 0;
  virtual bool IsButtonDown() const = 0;
  // The object that a press at `position` would reach; "" for none.
  virtual std::string HitTest(Vec2 position) const = 0;
  // A point on screen, well inside the shape, where the hit test gives `object` or one of its descendants.
  virtual std::optional<Vec2> FindHitPoint(const std::string& object) const = 0;

  // Puts `object` on the pointer, with or without a button held, and calls its start-of-drag handler.
  // A drag under way ends without its drop. The next release drops, or with no button held the next press.
  virtual void StartDrag(const std::string& object) = 0;
  // Ends the drag without a drop and puts the object back.
  virtual void StopDrag() = 0;
  // From a drop handler: the object stays on the pointer, and the next press drops it again.
  virtual void KeepDragging() = 0;
  // The dragged object; "" for none.
  virtual std::string Dragged() const = 0;

  // The text edit that receives typing; "" for none. Pressing a text edit focuses it too.
  virtual void SetFocus(const std::string& text_edit) = 0;
};

}  // namespace sb
