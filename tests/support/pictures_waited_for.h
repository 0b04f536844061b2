#pragma once

#include "tests/support/chapter_fixture.h"

namespace sb {

// A place, the map or what opens over them waits for its pictures; the display here says "not ready" for as
// long as a test wants.
class PicturesWaitedFor : public StoryTest {
 protected:
  void SetReady(bool ready) { play().GetPlatform().display.are_pictures_ready = ready; }
  bool IsLocked() const { return level().interface.IsInputLocked(); }
};

}  // namespace sb
