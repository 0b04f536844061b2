/*
 * Brings a test into a mini-game through its gate, and scans the field for a point where a press
 * lands on a given object.
 */
#include "tests/support/chapter_game_fixture.h"

namespace sb {

void ChapterGameFixture::EnterGame(const std::string& win, const std::string& owner,
                                   const std::string& gate) {
  // Kept for `Won` and the board helpers, which look up the game by this step.
  win_ = win;
  StartAt(win, owner);
  GoInto(owner, gate);
}

void ChapterGameFixture::GoInto(const std::string& owner, const std::string& gate) {
  // A new game opens on the chapter's film in its start room.
  if (!Done(chapter().opening_step)) SkipVideo();
  if (play().Room() != owner) GoTo(owner);
  WaitFor(gate);
  Click(gate);
  WaitForHud();
}

std::optional<Vec2> ChapterGameFixture::PointOf(const std::string& object, float split, bool left) const {
  constexpr float kStep = 6;
  // Rows go by rising y, so the first match ends the scan; an object smaller than the step can
  // slip between the points.
  for (float y = 0; y < kFieldSize.y; y += kStep) {
    for (float x = 0; x < kFieldSize.x; x += kStep) {
      if ((x < split) != left) continue;
      if (engine().GetInput().HitTest({x, y}) == object) return Vec2{x, y};
    }
  }
  return std::nullopt;
}

}  // namespace sb
