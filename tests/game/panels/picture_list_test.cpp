/*
 * Checks a scrolling panel of pictures to find: its arrows, the closing of gaps, hints, dragging,
 * hiding and resuming. SetUp opens the scene, which restores the saved finds first and then shows
 * the list, so that found pictures are left off. Clicks on the scene's objects go through
 * HoItemFind, and InView turns the panel's state into a string of six characters that the tests
 * compare.
 */
#include "engine/input/keys.h"
#include "game/interface/panels/int_itempanel.h"
#include "tests/game/panels/search_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;

// Eight pictures, for six slots.
class PictureList : public SearchFixture {
 protected:
  void SetUp() override {
    StartScene("shelf", [this](ScriptedPlace& shelf) {
      shelf.AddAction("find", [this](const ActionCall& call) {
        cmn().HoItemFind(call.sender, "itm_" + GetObjectName(call.sender));
      });
      // ShowList comes last because the panel is filled from the finds recorded so far.
      shelf.on_preopen = [this] {
        cmn().InitHo("shelf");
        cmn().ProcessHoStart("shelf");
        ShowList();
      };
      shelf.on_complete = [this] { common_impl().DialogHo_Show(); };
    });
  }
  // A picture's key is its letter three times: 'c' gives the key "ccc" and the object
  // spr_shelf_ccc.
  void ShowList() {
    std::vector<ItemPanelEntry> list;
    for (const char letter : kLetters) {
      interface().ItemPanelItemAdd(list, std::string(3, letter), {{Named("spr", letter)}});
    }
    interface().ItemPanelShow(list);
  }
  static std::string Named(const std::string& kind, char letter) {
    return kind + "_shelf_" + std::string(3, letter);
  }
  void Find(const std::string& letters) {
    for (const char letter : letters) play().Click(Named("spr", letter));
  }
  // The pictures at full size in the six slots, once they have come to rest.
  std::string InView() {
    play().Wait(0.6);
    // A dot stands for an empty slot, so three pictures at the left read "fgh...".
    std::string slots(6, '.');
    for (const char letter : kLetters) {
      const Obj slot = obj(IntItempanel::Slot(Named("itm", letter)));
      // Pictures that are fading or changing size are passed over. Slots lie 107 apart from x = 0,
      // so a picture at x = 214 is written at index 2; one outside the six slots makes at() throw.
      if (slot.IsShown() && slot.Alpha() == 1 && slot.Scale().x == 1)
        slots.at(std::lround(slot.X() / 107)) = letter;
    }
    return slots;
  }

  static constexpr std::string_view kLetters = "abcdefgh";
  static constexpr char kLeft[] = "obj_int_itempanel_btn_left";
  static constexpr char kRight[] = "obj_int_itempanel_btn_right";
};

TEST_F(PictureList, ScrollsAndClosesItsGaps) {
  EXPECT_EQ(InView(), "abcdef");
  EXPECT_THROW(play().PointOf(kLeft), PlayError);
  play().Click(kRight);
  play().Wait(0.1);
  play().Click(kLeft);  // In mid-move.
  EXPECT_EQ(InView(), "abcdef");
  // Eight pictures in six slots leave two steps to scroll, after which the right arrow is dead.
  play().Click(kRight);
  play().Click(kRight);
  EXPECT_EQ(InView(), "cdefgh");
  EXPECT_THROW(play().PointOf(kRight), PlayError);
  // The picture found here is already scrolled out on the left, so the view stays as it is.
  Find("a");
  EXPECT_EQ(InView(), "cdefgh");
  // Six pictures remain and fill the six slots exactly, so the view moves back to its start and b
  // returns.
  Find("e");
  EXPECT_EQ(InView(), "bcdfgh");
  Find("c");
  EXPECT_EQ(InView(), "bdfgh.");
}

TEST_F(PictureList, ResumesAndIsWonByItsLastFind) {
  Find("abcde");
  Restart();
  EXPECT_EQ(InView(), "fgh...");
  Find("fg");
  EXPECT_FALSE(Win().done);
  Find("h");
  // The saved room changes with the last find, before the dialog is closed and the reward given.
  EXPECT_EQ(cmn().ActiveProgress().common.currentroom, "rm_hall");
  play().Wait(1);
  play().Click("spr_int_dialog_ho");
  EXPECT_EQ(rewards, 1);
}

// A find is known by its key alone: a record of a find by word names no item, and a key such as "hhh" can
// stand in another thing's name.
TEST_F(PictureList, AFindIsLeftOffThePanelByItsKey) {
  interface().ItemPanelHide();
  // b and c are dropped by their task keys, while h stays although an item's name ends in its key.
  Win().found = {{.task = "bbb", .object = "spr_shelf_bbb"}, {.task = "ccc", .item = "spr_shelf_ccc_hhh"}};
  ShowList();
  EXPECT_EQ(InView(), "adefgh");
}

TEST_F(PictureList, AMiniSceneOpensTheDialogItselfAndKeepsTheSavedRoom) {
  place->mini_ho = "shelf";
  // Takes away the handler from SetUp that shows the dialog, so the win picture below does not
  // come from it.
  place->on_complete = nullptr;
  const std::string saved_room = cmn().ActiveProgress().common.currentroom;
  Find("abcdefgh");
  EXPECT_TRUE(obj("spr_shelf_win").IsShown());
  EXPECT_EQ(cmn().ActiveProgress().common.currentroom, saved_room);
}

TEST_F(PictureList, AHintScrollsToItsPicture) {
  // Leaves h as the one object that can be clicked. It is the eighth picture, so the hint has to
  // scroll by two.
  for (const char letter : std::string("abcdefg")) obj(Named("spr", letter)).SetInput(false);
  interface().ItemPanelHoHintShow();
  EXPECT_THAT(Sparkles(), ElementsAre("pfx_int_effects_ho_hint_spr_shelf_hhh"));
  EXPECT_EQ(InView(), "cdefgh");
  Find("h");
  // Of the two calls that follow, one with the panel shown and one with it hidden, just one ends
  // in a custom hint.
  interface().ItemPanelHoHintShow();
  interface().ItemPanelHide();
  interface().ItemPanelHoHintShow();
  EXPECT_THAT(custom_hints, ElementsAre(""));
}

TEST_F(PictureList, APlainListIsHintedByItsFirstTwoObjects) {
  interface().ItemPanelShow(
      {{"itm_shelf_aaa", {{"spr_gone", "spr_shelf_aaa", "spr_shelf_ddd"}}, HintForm::kList},
       {"itm_shelf_bbb", {{"spr_gone", "spr_lost", "spr_shelf_bbb"}}, HintForm::kList}});
  // Repeated hints add no third sparkle: both come from the first entry, and spr_shelf_bbb in the
  // second gets none.
  for (int i = 0; i < 8; ++i) interface().ItemPanelHoHintShow();
  EXPECT_THAT(Sparkles(),
              ElementsAre("pfx_int_effects_ho_hint_spr_shelf_aaa", "pfx_int_effects_ho_hint_spr_shelf_ddd"));
}

TEST_F(PictureList, ASecondShowKeepsThePicturesOwnHandlers) {
  interface().ItemPanelHide();
  int hovers = 0;
  // The handler is set while the panel is hidden, before the panel adds its own. After two shows
  // it must still run, and run once for one hover.
  obj("itm_shelf_ccc").On(Event::kEnter, [&] { ++hovers; });
  ShowList();
  ShowList();
  EXPECT_EQ(InView(), "abcdef");
  play().Move("itm_shelf_ccc");
  play().Wait(0.2);
  EXPECT_EQ(hovers, 1);
  EXPECT_FLOAT_EQ(obj("itm_shelf_ccc").ScaleIn().x, 0.75);
}

TEST_F(PictureList, ADraggedPictureFliesBackUnlessItsDropIsAFind) {
  interface().ItemPanelHide();
  const Obj picture = obj("itm_shelf_ccc");
  // The drop handler belongs to the test, and the panel learns of a success through HoItemFind. A
  // drop elsewhere records nothing, so the picture has to return to its slot.
  picture.Set(Prop::kDrag, true).On(Event::kDrop, [&] {
    if (picture.Overlaps("spr_shelf_ccc")) cmn().HoItemFind("spr_shelf_ccc", picture.Name());
  });
  ShowList();
  play().Wait(0.6);
  const Vec2 home = picture.PosIn();
  play().Drag(picture.Name(), Vec2{480, 80});
  play().Settle();
  EXPECT_LT((picture.PosIn() - home).Length(), 0.01);
  play().Drag(picture.Name(), "spr_shelf_ccc");
  EXPECT_EQ(InView(), "abdefg");
  EXPECT_FALSE(scene().HasFlights());
  EXPECT_EQ(engine().Cursor(), CURSOR_DEFAULT);
}

TEST_F(PictureList, APicturePutBackScrollsIntoViewAndIsHintedButInert) {
  Find("a");
  // The found object is made anew from its twin, along with its picture, before AddObject puts the
  // key back on the list.
  obj("spr_shelf_aaa").Delete();
  ld().CopyObj("spr_shelf_aaa_2", "spr_shelf_aaa", ObjectKind::kSprite, "ho_shelf");
  ld().CopyObj("spr_shelf_aaa_2", "itm_shelf_aaa", ObjectKind::kSprite, "obj_shelf_items");
  modules().Find<IntItempanel>()->AddObject("aaa");
  // The picture goes to the end of the list: of b c d e f g h a, the last six are in view.
  EXPECT_EQ(InView(), "defgha");
  play().Move("itm_shelf_aaa");
  play().Wait(0.2);
  // Under the pointer it keeps its resting size, where an ordinary picture changes to 0.75.
  EXPECT_FLOAT_EQ(obj("itm_shelf_aaa").ScaleIn().x, IntItempanelImpl::ITEM_SCALE);
}

TEST_F(PictureList, AScenesOwnPanelStandsInForTheStrip) {
  auto& look = *modules().Find<IntItempanelImpl>();
  const Vec2 drawn_at{512, 718};
  const Obj own = scene().Create("obj_shelf_itempanel").SetPos(drawn_at);
  look.HideTextPanel("shelf");
  // Hiding twice must neither move the scene's own panel nor lose its drawn place, and a single
  // show brings the strip back.
  look.HideTextPanel("shelf");
  EXPECT_TRUE(own.IsShown());
  EXPECT_EQ(own.PosIn(), drawn_at);
  EXPECT_EQ(InView(), "......");
  look.ShowTextPanel("shelf");
  EXPECT_EQ(own.Pos(), drawn_at);
  EXPECT_EQ(InView(), "abcdef");
}

// The same scene in a debug build, where the developers' keys work.
class PictureListInDebugBuild : public PictureList {
 protected:
  // Set in the constructor, because SetUp already starts the level.
  PictureListInDebugBuild() { options.config.Set("debug", "1"); }
};

TEST_F(PictureListInDebugBuild, SpaceWinsTheScene) {
  play().Key(keys::kSpace);
  EXPECT_TRUE(Win().done);
  EXPECT_TRUE(obj("spr_shelf_win").IsShown());
}

}  // namespace
}  // namespace sb
