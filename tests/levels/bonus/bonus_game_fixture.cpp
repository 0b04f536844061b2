#include "tests/levels/bonus/bonus_game_fixture.h"

#include <string>

namespace sb {

void BonusGameFixture::EnterGame(const std::string& owner, const std::string& gate) {
  // A new game opens on the chapter's film in its start room.
  if (!Done("opn_entrypointext")) SkipVideo();
  if (play().Room() != owner) GoTo(owner);
  Click(gate);
  WaitForHud();
}

void BonusGameFixture::ContinueInGame() {
  ContinueBonus();
  play().Settle();
}

}  // namespace sb
