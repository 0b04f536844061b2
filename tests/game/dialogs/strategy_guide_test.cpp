#include "game/interface/dialogs/int_strategy_guide.h"
#include "tests/game/dialogs/parlour.h"

namespace sb {
namespace {

// The guide opened over the parlour from a small document of its own.
class StrategyGuide : public Parlour {
 protected:
  void Open(const std::string& resource = "assets/fixtures/guide/guide") {
    modules().Find<IntStrategyGuide>()->resource = resource;
    interface().StrategyGuideShow();
    play().Wait(0.7f);
  }
  // Answers the title and the count of the page that it leads to.
  std::string Press(const std::string& control) {
    play().Click(control);
    play().Wait(0.7f);
    return obj("txt_int_strategy_guide_title").Text() + " " + obj("txt_int_strategy_guide_count").Text();
  }
  std::string Button(const std::string& word) { return Press("btn_int_strategy_guide_button_" + word); }
};

TEST_F(StrategyGuide, PagesGoRoundThroughTheContentsAndTheLastOneIsRemembered) {
  // A story resumed after a restart has a walkthrough: a begun one without steps has lost them.
  steps = {"opn_parlour"};
  Start();
  Open();
  EXPECT_EQ(Button("prev"), "The yard 4");
  EXPECT_EQ(Button("next"), "Contents 1");
  EXPECT_EQ(Press("obj_int_strategy_guide_toc_chapter_3"), " 1");
  EXPECT_EQ(Button("next"), "Contents 1");
  EXPECT_EQ(Button("gtips"), "General tips 2");
  EXPECT_EQ(obj("txt_int_strategy_guide_page").Text(),
            "- Look everywhere.\n- Ask for a hint:\n   it recharges.");
  EXPECT_EQ(Button("prev"), "Contents 1");
  EXPECT_EQ(Press("obj_int_strategy_guide_toc_chapter_2"), "The yard 3");
  Button("close");
  EXPECT_FALSE(interface().StrategyGuideClose());

  Restart();
  Open();
  EXPECT_EQ(obj("txt_int_strategy_guide_count").Text(), "3");
  EXPECT_EQ(obj("txt_int_strategy_guide_page").Number(Prop::kWrapWidth), 475);
  EXPECT_FALSE(obj("obj_int_strategy_guide_page_image_5").IsShown());
  Press("obj_int_strategy_guide_page_image_4");
  EXPECT_TRUE(IsOnScreen("spr_int_strategy_guide_image"));
  Press("wnd_int_strategy_guide_image");
  EXPECT_EQ(Button("toc"), "Contents 1");
}

TEST_F(StrategyGuide, WithoutADocumentItIsBlankAndStillCloses) {
  Start();
  profile_state().strategy_guide_page = 5;
  Open("assets/fixtures/guide/none");
  EXPECT_EQ(Button("next"), " 1");
  Button("close");
  play().Click(kFieldCentre);
  EXPECT_EQ(room_presses, 1);
}

}  // namespace
}  // namespace sb
