#include "levels/menu/rm_screensaver/screensaver.h"

#include "tests/levels/menu/menu_fixture.h"

namespace sb {
namespace {

// The jigsaw gallery, reached from the main menu through the extras.
class ScreensaverTest : public MenuFixture {
 protected:
  void OpenGallery() {
    Click("menu_but_extra");
    WaitForRoom("rm_extra");
    Click("spr_extra_button_screensaver");
    WaitForRoom(Screensaver::kName);
  }
  void FindPieces(int count) {
    for (int n = 0; n < count; ++n) profile_state().achievements.puzzle.at(n) = true;
    common().SaveProfiles();
    StartAgain();
  }
  Screensaver& gallery() const { return *modules().Find<Screensaver>(); }
  std::string Piece(int n) const { return "spr_screensaver_puzzle" + std::to_string(n); }
  std::string Slot(int n) const { return "obj_screensaver_puzzle" + std::to_string(n) + "_drop"; }
  void DragAndSettle(const std::string& from, const std::string& to) {
    play().Drag(from, to);
    play().Wait(0.5);
  }
  // Turns a piece upright by the shorter way, then lays it in its slot.
  void Lay(int n) {
    const int turns = gallery().QuarterTurns(n);
    const char* turntable = turns == 1 ? "spr_screensaver_arrow1" : "spr_screensaver_arrow2";
    for (int step = 0; step < (turns == 1 ? 1 : (4 - turns) % 4); ++step) DragAndSettle(Piece(n), turntable);
    ASSERT_EQ(gallery().QuarterTurns(n), 0) << n;
    DragAndSettle(Piece(n), Slot(n));
  }
  const AchievementsRecord& record() const { return profile_state().achievements; }
};

TEST_F(ScreensaverTest, ElevenPiecesWaitBesideTheOutlineOfTheLast) {
  StartAs("Ann");
  FindPieces(11);
  OpenGallery();
  EXPECT_EQ(obj("txt_screensaver_screen1").ShownText(), "11/12");
  EXPECT_TRUE(obj("spr_screensaver_puzzle12_counter").Exists());
  EXPECT_FALSE(obj("spr_screensaver_puzzle1_counter").Exists());
  EXPECT_FALSE(CanClick("obj_screensaver_screen1_clk_open"));
  EXPECT_FALSE(CanClick(Piece(1)));
}

// The pile: each found piece, and the outline of each missing one, at its place, 171 left of where it was
// laid out for a wider board, and at its angle.
TEST_F(ScreensaverTest, FoundPiecesAndTheOutlinesOfTheMissingLieOnThePile) {
  struct PileRow {
    Vec2 at;
    float angle;
  };
  constexpr PileRow kPile[] = {
      {{601, 394.5931f}, 0.4842f}, {{757, 304}, -0.2167f}, {{741, 474}, 0},        {{783, 415}, -0.724f},
      {{514, 431}, 0.1618f},       {{624, 244}, 0},        {{889, 446}, 0},        {{628, 540}, -2.4607f},
      {{480, 358}, -0.479f},       {{911, 300}, -0.8917f}, {{754, 291}, -1.9488f}, {{704, 384}, -0.7643f}};
  StartAs("Ann");
  FindPieces(6);
  OpenGallery();
  EXPECT_EQ(obj("txt_screensaver_screen1").ShownText(), "6/12");
  for (int n = 1; n <= 12; ++n) {
    const std::string shown = n <= 6 ? Piece(n) : Piece(n) + "_counter";
    ASSERT_TRUE(obj(shown).IsShown()) << shown;
    const PileRow& row = kPile[n - 1];
    EXPECT_NEAR(obj(shown).Pos().x, row.at.x - 171, 0.01) << shown;
    EXPECT_NEAR(obj(shown).Pos().y, row.at.y, 0.01) << shown;
    EXPECT_NEAR(obj(shown).Angle(), row.angle, 1e-4) << shown;
  }
}

// A gallery of one picture offers no page to turn to.
TEST_F(ScreensaverTest, OnePictureShowsNoPageArrows) {
  StartAs("Ann");
  OpenGallery();
  EXPECT_EQ(obj("txt_screensaver_counter").ShownText(), "1/1");
  for (const char* side : {"left", "right"})
    EXPECT_FALSE(CanClick(std::string("spr_screensaver_button_screensaver_arrow_") + side)) << side;
}

// The pile of found pieces and the outlines of the missing ones lie inside the frame's opening.
TEST_F(ScreensaverTest, ThePileAndTheOutlinesLieInsideTheFrame) {
  StartAs("Ann");
  FindPieces(6);
  OpenGallery();
  constexpr float kFrameBorder = 30;  // The frame reaches 14 outside its edge and 16 inside.
  const Rect frame = obj("spr_screensaver_frame_1").BoundsIn();
  const Rect opening{frame.x + kFrameBorder, frame.y + kFrameBorder, frame.w - 2 * kFrameBorder,
                     frame.h - 2 * kFrameBorder};
  for (int n = 1; n <= 12; ++n) {
    const std::string shown = n <= 6 ? Piece(n) : Piece(n) + "_counter";
    ASSERT_TRUE(obj(shown).IsShown()) << shown;
    const Rect drawn = obj(shown).BoundsIn();
    EXPECT_TRUE(drawn.x >= opening.x && drawn.y >= opening.y && drawn.x + drawn.w <= opening.x + opening.w &&
                drawn.y + drawn.h <= opening.y + opening.h)
        << shown << " at " << drawn.x << "," << drawn.y << " " << drawn.w << "x" << drawn.h;
  }
}

TEST_F(ScreensaverTest, AllTwelveAreAssembledByDragsAndTurnsAndKeptAfterARestart) {
  StartAs("Ann");
  FindPieces(12);
  OpenGallery();
  Click("obj_screensaver_screen1_clk_open");
  play().Wait(2);
  ASSERT_TRUE(record().puzzle_screen.at(0));
  EXPECT_EQ(obj(Piece(1)).Pos(), (Vec2{331 - 171, 153}));

  // Not upright: it stays where it was dropped.
  DragAndSettle(Piece(1), Slot(1));
  EXPECT_FALSE(record().puzzle_done.at(0));
  for (int n = 1; n <= 6; ++n) Lay(n);
  EXPECT_TRUE(record().puzzle_done.at(0));
  EXPECT_EQ(obj(Piece(5)).Pos(), obj(Slot(5)).Pos());

  // Placed pieces stay placed over a restart; the others keep their places on the board.
  StartAgain();
  OpenGallery();
  EXPECT_EQ(obj(Piece(3)).Pos(), obj(Slot(3)).Pos());
  EXPECT_FALSE(CanClick(Piece(3)));
  for (int n = 7; n <= 12; ++n) Lay(n);
  play().Wait(1);
  EXPECT_TRUE(record().done_puzzle_screen.at(0));
  EXPECT_EQ(obj("spr_screensaver_screen1").Alpha(), 1);
  EXPECT_FALSE(obj("spr_screensaver_arrow1").IsInputEnabled());

  StartAgain();
  OpenGallery();
  EXPECT_EQ(obj("spr_screensaver_screen1").Alpha(), 1);
  EXPECT_FALSE(CanClick(Piece(12)));
}

}  // namespace
}  // namespace sb
