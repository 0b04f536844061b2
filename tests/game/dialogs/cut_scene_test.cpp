/*
 * Checks films, story pages and flashbacks: how they cover the room, show their text, react to a
 * skip and give the input back. The dialog and the film in it are separate, so DialogVideoShow
 * puts up the one and PlayVideo runs the other. Closing is left to the functions the caller passes
 * in, and a flashback reads its pages through the same panel as a story.
 */
#include "tests/game/dialogs/parlour.h"

namespace sb {
namespace {

using testing::ElementsAre;

constexpr char kFilm[] = "vid_parlour_vid_film";
constexpr char kSubtitle[] = "txt_int_dialog_video_subtitle";

using CutScenes = Parlour;

TEST_F(CutScenes, AFilmHidesTheRemarkShowsItsSubtitlesAndBlocksTheRoom) {
  Start();
  ld().ShowBbt("parlour_cold");
  play().Settle();
  interface().DialogVideoShow(kFilm, {.block_input = true});
  // The film's end hides the dialog only through this function.
  obj(kFilm).PlayVideo([this] { interface().DialogVideoHide(); });
  // A show that comes while a film is on must not take its place: the active one is still kFilm
  // below.
  interface().DialogVideoShow("obj_parlour_story");
  // The waits follow the film: at 1.5 a subtitle stands, at 3 it has faded, and at 5 the film is
  // over and its dialog gone.
  play().Wait(1.5f);
  EXPECT_EQ(interface().GetDialogVideoActive(), kFilm);
  EXPECT_EQ(obj("int_blackbartext_impl").Alpha(), 0);
  EXPECT_EQ(obj(kSubtitle).Text(), "str_parlour_nick1_2");
  EXPECT_EQ(obj(kSubtitle).Alpha(), 1);
  play().Click(kFieldCentre);
  EXPECT_EQ(room_presses, 0);

  play().Wait(1.5f);
  EXPECT_EQ(obj(kSubtitle).Alpha(), 0);
  play().Wait(2);
  EXPECT_FALSE(interface().GetDialogVideoActive());
  EXPECT_EQ(obj(kFilm).Parent(), "");
}

TEST_F(CutScenes, ADelayedSkipPausesTheFilmAndLeavesTheClosingToTheCaller) {
  Start();
  interface().DialogVideoShow(kFilm, {.skip_func = Note("skip"), .skip_delay = 1});
  obj(kFilm).PlayVideo();
  // The delay of 1 is not the whole wait: at 1.75 a press on the button still fails, and 0.3 later
  // it is taken.
  play().Wait(1.75f);
  EXPECT_THROW(play().Click("obj_int_dialog_video_skip"), PlayError);
  play().Wait(0.3f);
  Click("obj_int_dialog_video_skip");
  EXPECT_THAT(calls, ElementsAre("skip"));
  EXPECT_FALSE(obj(kFilm).Playing());
  EXPECT_TRUE(obj(kFilm).IsShown());
}

TEST_F(CutScenes, AStoryOpensOnceAndThenChangesOnlyItsText) {
  Start();
  const Callback end = [this] { interface().DialogStoryHide(); };
  // Run by the first page's continue button, this calls the show again with the picture that is
  // already up, so only the text may change.
  const Callback second_page = [this, end] {
    interface().DialogStoryShow("obj_parlour_story", "str_parlour_nick1_3", {Note("continue"), end, 0.5f});
  };
  interface().DialogStoryShow("obj_parlour_story", "str_parlour_nick1_1", {second_page, end, 0.5f});
  play().Settle();
  EXPECT_FALSE(obj("obj_int_dialog_story_skip").IsShown());
  play().Click("obj_int_dialog_story_continue");
  play().Wait(0.1f);
  // Full alpha so soon after the press shows that the panel did not fade out and in again between
  // the pages.
  EXPECT_EQ(obj("int_dialog_story").Alpha(), 1);
  play().Wait(1);
  EXPECT_EQ(obj("txt_int_dialog_story").Text(), "str_parlour_nick1_3");

  // A press beside the buttons counts as continue too. On this page that only leaves a note, so
  // the panel is still up for the skip.
  play().Click(kFieldCentre);
  Click("obj_int_dialog_story_skip");
  EXPECT_THAT(calls, ElementsAre("continue"));
  EXPECT_FALSE(obj("obj_parlour_story").IsShown());
  EXPECT_EQ(room_presses, 0);
}

TEST_F(CutScenes, AFlashbackWithoutVoicesIsReadToItsEnd) {
  Start();
  const Callback end = [this] { ld().FlashbackHide(); };
  // The last two are prefixes that take the page's number: page 2 shows vid_parlour_flashback_2
  // with the text str_parlour_nick1_2.
  ld().FlashbackInit({"obj_parlour_flashback_root", end, "vid_parlour_flashback_", "str_parlour_nick1_"});
  // Each page carries what follows it: a press past page 1 shows page 2, and a press past page 2
  // hides the flashback.
  ld().FlashbackShow(1, [this, end] { ld().FlashbackShow(2, end); });
  play().Settle();
  Click("obj_int_dialog_story_continue");
  EXPECT_TRUE(obj("vid_parlour_flashback_2").IsShown());
  EXPECT_EQ(obj("txt_int_dialog_story").Text(), "str_parlour_nick1_2");
  Click(kFieldCentre);
  EXPECT_FALSE(obj("int_dialog_story").IsShown());
  play().Click(kFieldCentre);
  EXPECT_EQ(room_presses, 1);
}

class AnyScreen : public Parlour, public testing::WithParamInterface<Vec2> {};

TEST_P(AnyScreen, TheSkipButtonsKeepToTheRightEdge) {
  options.screen_size = GetParam();
  Start();
  interface().DialogVideoShow(kFilm);
  interface().DialogStoryShow("", "str_parlour_nick1_3");
  common_impl().Start({.object_name = "nick1", .max_number = 2});
  play().Settle();
  // The field is centred on the screen, so the screen's right edge, in field units, is half the
  // sum of both widths. A field 1000 wide on a screen of 1200 would have it at 1100, 100 beyond
  // the field's own edge.
  const float right_edge = (kFieldSize.x + engine().ApplicationWidth()) / 2;
  for (const std::string dialog : {"video", "story", "character"}) {
    const std::string button = "obj_int_dialog_" + dialog + "_skip";
    EXPECT_TRUE(IsOnScreen(button)) << button;
    EXPECT_NEAR(obj(button).PosIn().x, right_edge - 74, 1) << button;
  }
  EXPECT_TRUE(IsOnScreen("obj_int_dialog_story_continue"));
}
// One screen of 4:3 and two of about 16:9, so the edge is tried at different distances from the
// field.
INSTANTIATE_TEST_SUITE_P(Dialogs, AnyScreen,
                         testing::Values(Vec2{1024, 768}, Vec2{1366, 768}, Vec2{1920, 1080}));

}  // namespace
}  // namespace sb
