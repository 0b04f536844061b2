#include "game/hubs.h"
#include "tests/levels/bonus/bonus_fixture.h"
#include "tests/support/pressable_picture.h"

namespace sb {
namespace {

class BonusZoneGatesTest : public ShownPartTest<BonusFixture> {
 protected:
  void SetUp() override {
    BonusFixture::SetUp();
    BeginBonus();
  }
};

TEST_P(BonusZoneGatesTest, WhatTheRoomShowsOfAZoneOpensItWherePressed) {
  ResumeBonusAt(GetParam().step, {.room = GetParam().room});
  ExpectPressable();
}

INSTANTIATE_TEST_SUITE_P(BonusChapter, BonusZoneGatesTest,
                         testing::Values(ShownPart{"get_hairpinext", "rm_outsideparkext",
                                                   "spr_outsideparkext_zz_strangeivyext_ivy",
                                                   "gzz_outsideparkext_strangeivyext"},
                                         ShownPart{"get_wirecuttersext", "rm_catstownparkext",
                                                   "spr_catstownparkext_zz_tallspruceext_evidenceext1",
                                                   "gzz_catstownparkext_tallspruceext"}),
                         PartName);

}  // namespace
}  // namespace sb
