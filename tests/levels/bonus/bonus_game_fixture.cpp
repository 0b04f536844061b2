#include "tests/levels/bonus/bonus_game_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/names.h"
#include "levels/levelext/walkthrough.h"

namespace sb {
namespace {

constexpr Rect kGateRect = {-60, -60, 120, 120};
constexpr Vec2 kGatePlace = {512, 300};
constexpr Rect kZoneRect = {-200, -250, 400, 500};

}  // namespace

void BonusGameFixture::HostOwner(const std::string& owner, const std::string& gate,
                                 const std::vector<std::string>& pictures,
                                 const std::vector<std::string>& zones) {
  const std::string path = PlaceModulePath("levelext", owner);
  if (registry.Find(path)) return;
  stand_ins_.push_back(owner);
  const auto make = [owner, gate, pictures, zones](const Context& context) {
    if (!context.scene[owner].Exists()) context.scene.Create(owner);
    return std::make_unique<ScriptedPlace>(
        context, [owner, gate, pictures, zones, level = context](ScriptedPlace&) {
          level.scene.Create(gate, ObjectKind::kNode, owner)
              .SetPos(kGatePlace)
              .SetInputRect(kGateRect)
              .SetInput(true)
              .On(Event::kPress, [level, gate] { level.ld.Gate_MDown(gate); });
          for (const std::string& picture : pictures) level.scene.Create(picture, ObjectKind::kSprite, owner);
          for (const std::string& zone : zones) {
            level.scene.Create(zone).SetInputRect(kZoneRect);
            level.subroom.Define(zone);
          }
        });
  };
  registry.Add(path, {owner, make});
}

bool BonusGameFixture::IsStandIn(const std::string& owner) const {
  return std::ranges::find(stand_ins_, owner) != stand_ins_.end();
}

void BonusGameFixture::EnterGame(const std::string& owner, const std::string& gate) {
  // A new game opens on the chapter's film in its start room.
  if (HasStartRoom() && !Done("opn_entrypointext")) SkipVideo();
  if (play().Room() != owner) {
    cmn().GotoRoom(owner);
    play().Settle();
  }
  Click(gate);
  WaitForHud();
}

void BonusGameFixture::ContinueInGame() {
  ContinueBonus();
  play().Settle();
}

}  // namespace sb
