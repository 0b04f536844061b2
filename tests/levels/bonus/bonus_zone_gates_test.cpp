#include <gmock/gmock.h>

#include "game/hubs.h"
#include "tests/levels/bonus/bonus_fixture.h"
#include "tests/support/pressable_picture.h"

namespace sb {
namespace {

class BonusZoneGatesTest : public BonusFixture, public testing::WithParamInterface<ShownPart> {
 protected:
  void SetUp() override {
    BonusFixture::SetUp();
    BeginBonus();
  }
};

TEST_P(BonusZoneGatesTest, WhatTheRoomShowsOfAZoneOpensItWherePressed) {
  const ShownPart& part = GetParam();
  ResumeBonusAt(part.step, {.room = part.room});
  ASSERT_EQ(play().Room(), part.room);
  ASSERT_TRUE(obj(part.picture).IsShown());
  EXPECT_THAT(PressesThatMiss(engine().GetInput(), obj(part.picture), part.gate), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BonusChapter, BonusZoneGatesTest,
                         testing::Values(ShownPart{"get_hairpinext", "rm_outsideparkext",
                                                   "spr_outsideparkext_zz_strangeivyext_ivy",
                                                   "gzz_outsideparkext_strangeivyext"},
                                         ShownPart{"get_wirecuttersext", "rm_catstownparkext",
                                                   "spr_catstownparkext_zz_tallspruceext_evidenceext1",
                                                   "gzz_catstownparkext_tallspruceext"}),
                         [](const testing::TestParamInfo<ShownPart>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace sb
