#include "game/hubs.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/pressable_picture.h"

namespace sb {
namespace {

// The shown-part check of the story, run on the bonus chapter begun from the menu's play choice.
class BonusZoneGatesTest : public ShownPartTest<BonusTest> {
 protected:
  void SetUp() override {
    BonusTest::SetUp();
    Begin();
  }
};

TEST_P(BonusZoneGatesTest, WhatTheRoomShowsOfAZoneOpensItWherePressed) {
  StartAt(GetParam().step, GetParam().room);
  ExpectPressable();
}

INSTANTIATE_TEST_SUITE_P(
    BonusChapter, BonusZoneGatesTest,
    testing::Values(ShownPart{"get_hairpinext", "rm_outsideparkext",
                              "spr_outsideparkext_zz_strangeivyext_ivy", "gzz_outsideparkext_strangeivyext"},
                    ShownPart{"get_wirecuttersext", "rm_catstownparkext",
                              "spr_catstownparkext_zz_tallspruceext_evidenceext1",
                              "gzz_catstownparkext_tallspruceext"},
                    // The window's close-up is of the toys on its sill.
                    ShownPart{"use_ropehookext", "rm_entrypointext", "spr_entrypointext_silltoys",
                              "gzz_entrypointext_wallwithwindowext"},
                    // The reindeer's lamp stands between its antlers, above the plinth; lit, it calls up the
                    // frost.
                    ShownPart{"use_switchext", "rm_entrypointext", "spr_entrypointext_bulb",
                              "gzz_entrypointext_icesculptureext"},
                    ShownPart{"opn_frostext", "rm_entrypointext", "spr_entrypointext_sculpturelit",
                              "gho_entrypointext_frostext"},
                    // What the magnet brings up lies on the drain's rim.
                    ShownPart{"get_switchext", "rm_entrypointext", "spr_entrypointext_catpostmanext",
                              "gzz_entrypointext_drainext"}),
    PartName);

// A thing that a zone offers to take or to read lies whole inside the picture that the close-up's frame
// leaves open, and answers where a player presses first: at the middle of its drawing, which a coil of rope,
// a claw, a crescent or a slanting tool leaves bare. `gate` opens the zone, `picture` is the thing.
class BonusTakesTest : public ShownPartTest<BonusTest> {
 protected:
  // How far the frame's carved border reaches in over the edges of a close-up's picture.
  static constexpr float kBorder = 14;

  void SetUp() override {
    BonusTest::SetUp();
    Begin();
  }
};

TEST_P(BonusTakesTest, WhatAZoneOffersLiesWholeInsideItsFrameAndAnswersWherePressed) {
  StartAt(GetParam().step, GetParam().room);
  Click(GetParam().gate);
  ASSERT_TRUE(obj(GetParam().picture).IsShown());
  const Rect zone = obj(common().GetCurrentSubRoom()).BoundsIn();
  const Rect thing = obj(GetParam().picture).BoundsIn();
  EXPECT_GE(thing.x, zone.x + kBorder);
  EXPECT_GE(thing.y, zone.y + kBorder);
  EXPECT_LE(thing.x + thing.w, zone.x + zone.w - kBorder);
  EXPECT_LE(thing.y + thing.h, zone.y + zone.h - kBorder);
  const Vec2 middle = obj(GetParam().picture).BoundsIn().Centre();
  EXPECT_EQ(engine().GetInput().HitTest(middle), GetParam().picture);
  Click(middle);
  // A note pressed where it lies is held up to read, and its step is done once it is put down again.
  if (!Done(GetParam().step)) Click(middle);
  EXPECT_TRUE(Done(GetParam().step));
}

INSTANTIATE_TEST_SUITE_P(
    BonusChapter, BonusTakesTest,
    testing::Values(
        ShownPart{"get_ropeext", "rm_entrypointext", "spr_drainext_ropeext", "gzz_entrypointext_drainext"},
        ShownPart{"get_hookpartext", "rm_entrypointext", "spr_mailboxext2_hookpartext",
                  "gzz_entrypointext_mailboxext2"},
        ShownPart{"get_moonfigureext", "rm_mayorsofficeext", "spr_astrolabeext_moonfigureext",
                  "gzz_mayorsofficeext_astrolabeext"},
        ShownPart{"get_spokeext", "rm_entrypointext", "spr_drainext_spokeext", "gzz_entrypointext_drainext"},
        // A drawing compass's open legs leave its middle bare.
        ShownPart{"get_drawingcompassext", "rm_mayorsofficeext", "spr_mayorsportraitext_drawingcompassext",
                  "gzz_mayorsofficeext_mayorsportraitext"},
        ShownPart{"get_flagext", "rm_outsideparkext", "spr_brickwallext_flagext",
                  "gzz_outsideparkext_brickwallext"},
        // The rose's hollow under the tree lies where the shovel rests.
        ShownPart{"get_showelext", "rm_catstownparkext", "spr_tallspruceext_showelext",
                  "gzz_catstownparkext_tallspruceext"},
        ShownPart{"get_brokenprunerext", "rm_catstownparkext", "spr_nearlakeext_brokenprunerext",
                  "gzz_catstownparkext_nearlakeext"},
        ShownPart{"get_latchext", "rm_outsidehouseext", "spr_juscelinasdoorext_latchext",
                  "gzz_outsidehouseext_juscelinasdoorext"},
        ShownPart{"get_tweezersext", "rm_outsidehouseext", "spr_gardengnomesext_tweezersext",
                  "gzz_outsidehouseext_gardengnomesext"},
        ShownPart{"get_coilext", "rm_juscelinashouseext", "spr_rockingchairext_coilext",
                  "gzz_juscelinashouseext_rockingchairext"},
        ShownPart{"get_whitekeyext", "rm_tailorshouseext", "spr_bedext_whitekeyext",
                  "gzz_tailorshouseext_bedext"},
        // A rose on its long stem leaves bare the middle of what it spans.
        ShownPart{"get_juscelinesroseext", "rm_caveext", "spr_chestwiththingsext_juscelinesroseext",
                  "gzz_caveext_chestwiththingsext"},
        ShownPart{"get_blackkeyext", "rm_caveext", "spr_mechanismext_blackkeyext",
                  "gzz_caveext_mechanismext"},
        // Things that lay with their foot under the frame's lower border.
        ShownPart{"clk_roundtablenoteext", "rm_juscelinashouseext", "spr_roundtableext_note1",
                  "gzz_juscelinashouseext_roundtableext"},
        ShownPart{"clk_roundtablenote2ext", "rm_juscelinashouseext", "spr_roundtableext_note2",
                  "gzz_juscelinashouseext_roundtableext"},
        ShownPart{"get_chiselext", "rm_entrypointext", "spr_mailboxext2_chiselext",
                  "gzz_entrypointext_mailboxext2"},
        ShownPart{"get_sewingpedalext", "rm_tailorshouseext", "spr_mannequinext_sewingpedalext",
                  "gzz_tailorshouseext_mannequinext"},
        ShownPart{"get_chainext", "rm_caveext", "spr_bonfireext_chainext", "gzz_caveext_bonfireext"}),
    PartName);

}  // namespace
}  // namespace sb
