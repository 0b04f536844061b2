#include "game/devtools/content/content_check.h"
#include "game/devtools/content/play_order.h"
#include "levels/levelext/inventory/levelext_inv.h"
#include "levels/levelext/walkthrough.h"
#include "tests/levels/bonus/bonus_close_ups_fixture.h"

namespace sb {
namespace {

// Every row of the chapter's close-ups against its scene, texts and sounds, and the steps inside each
// close-up in an order that can be played.
TEST_F(BonusCloseUps, TheCloseUpsRowsFindAllTheyNameAndPlayInWalkthroughOrder) {
  StartAt("opn_entrypointext", "brokenhookext");
  const content::PlaceContent inventory =
      content::ReadPlace(level(), LevelExtInv::kName, LevelExtInv::kPath, {});
  EXPECT_THAT(inventory.findings, testing::IsEmpty());
  content::Findings order;
  for (const std::string& finding :
       content::CheckPlayOrder(BonusWalkthrough(), content::PlayFactsOf({inventory}))) {
    if (finding.find("which opens it") != std::string::npos) order.push_back(finding);
  }
  EXPECT_THAT(order, testing::IsEmpty());
}

}  // namespace
}  // namespace sb
