/*
 * Walks through the extras hub by clicks and pointer moves: its tabs, doors, soundtrack, replay
 * lists and the saving of pictures and music. The helpers sit in a template over the fixture, so
 * the same steps serve a desktop and a phone. They build on one another: StartFinished leaves the
 * player at the main menu, OpenHub goes on from there, and OpenTab needs the hub on screen. What a
 * save produces is looked for in the folders of the test's platform.
 */
#include "levels/menu/rm_extra/extra.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/levels/menu/menu_fixture.h"

namespace sb {
namespace {

// The extras hub, for a player who has or has not finished a story, on a desktop or on the phone.
template <class Fixture>
class ExtraOn : public Fixture {
 protected:
  using Fixture::Click;
  using Fixture::play;
  // A player who has finished the main story.
  void StartFinished() {
    // The win is written to the save before the second start, so the hub is met by a profile that
    // was loaded, not one edited in place. The loop at the end closes however many completion
    // notices come up, also none.
    this->StartAs("Ann");
    this->profile_state().Current().common.gamewin = true;
    this->common().SaveProfiles();
    this->StartAgain();
    play().Wait(2);
    while (this->Shows("complete_std")) Click("dialog_common_button_center");
  }
  void OpenHub() {
    Click("menu_but_extra");
    this->WaitForRoom(Extra::kName);
  }
  // Takes the button's name, which can differ from the tab's: "gallery" and "art" both open
  // obj_extra_art. The second of waiting lets the tab come up before the caller looks at it.
  void OpenTab(const std::string& button) {
    Click("spr_extra_button_" + button);
    play().Wait(1);
  }
};

using ExtraTest = ExtraOn<MenuFixture>;
using PhoneExtraTest = ExtraOn<PhoneMenuFixture>;

TEST_F(ExtraTest, EachTabOpensBrowsesAndCloses) {
  StartFinished();
  OpenHub();
  // The save button belongs to the sketches' tab and must not take a press while that tab is
  // closed.
  EXPECT_FALSE(CanClick("spr_extra_button_saveart"));

  // The button and the tab are named apart because "gallery" opens "art". The count is the number
  // of entries, and so the place where browsing wraps.
  struct Case {
    const char* button;
    const char* tab;
    int count;
  };
  for (const Case& tab : {Case{"wallpaper", "wallpaper", 5}, Case{"mg", "mg", 13}, Case{"ho", "ho", 13},
                          Case{"gallery", "art", 12}}) {
    OpenTab(tab.button);
    ASSERT_TRUE(obj(std::string("obj_extra_") + tab.tab).IsShown()) << tab.tab;
    // The tab's ribbon is the only one at the top: the hub's and its picture's frame give way to it.
    for (const char* heading : {"obj_extra_heading", "spr_extra_button_gallery"})
      EXPECT_EQ(obj(heading).Alpha(), 0) << heading << " under " << tab.tab;
    const std::string arrows = std::string("spr_extra_button_") + tab.tab + "_arrow_";
    // Left from the first entry wraps to the last, so "mg" reads 13/13. The first press to the
    // right wraps back to 1 and the second reaches 2, which is where the tab is left.
    Click(arrows + "left");
    play().Wait(1);
    EXPECT_EQ(obj(std::string("txt_extra_") + tab.tab + "_counter").ShownText(),
              std::to_string(tab.count) + "/" + std::to_string(tab.count));
    Click(arrows + "right");
    play().Wait(1);
    Click(arrows + "right");
    play().Wait(1);
    EXPECT_EQ(hub().Current(tab.tab), 2);
    EXPECT_EQ(obj(std::string("spr_extra_") + tab.tab + "_2").Alpha(), 1);
    EXPECT_EQ(obj(std::string("spr_extra_") + tab.tab + "_1").Alpha(), 0);
    Click(std::string("spr_extra_button_close") + tab.tab);
    play().Wait(1);
    EXPECT_FALSE(obj(std::string("obj_extra_") + tab.tab).IsShown()) << tab.tab;
    EXPECT_EQ(obj("obj_extra_heading").Alpha(), 1);
    EXPECT_TRUE(CanClick("spr_extra_button_gallery"));
  }
  // The sketches' door opens them as the painting does.
  OpenTab("art");
  EXPECT_TRUE(obj("obj_extra_art").IsShown());
  Click("spr_extra_button_closeart");
  play().Wait(1);

  // The replay lists keep their place over a restart.
  StartAgain();
  play().Wait(2);
  while (Shows("complete_std")) Click("dialog_common_button_center");
  OpenHub();
  // Both tabs were left at entry 2. The replay list comes back there after the restart, while the
  // wallpapers begin at 1 again.
  EXPECT_EQ(hub().Current("mg"), 2);
  EXPECT_EQ(hub().Current("wallpaper"), 1);
}

// An open tab stays open under a press on its bare board, and closes under a press on the dark around it.
TEST_F(ExtraTest, ATabClosesOnlyFromBeyondItsBoard) {
  StartFinished();
  OpenHub();
  for (const std::string tab : {"music", "wallpaper", "playextra", "mg", "ho"}) {
    OpenTab(tab);
    ASSERT_TRUE(obj("obj_extra_" + tab).IsShown()) << tab;
    // The two presses share their height and differ in x alone: 140 falls on the board, 60 on the
    // dark to its left.
    Click(Vec2{140, 400});
    play().Wait(1);
    EXPECT_TRUE(obj("obj_extra_" + tab).IsShown()) << "a press on the board of " << tab;
    Click(Vec2{60, 400});
    play().Wait(1);
    EXPECT_FALSE(obj("obj_extra_" + tab).IsShown()) << "a press beside the board of " << tab;
  }
}

// A door's label comes up where it covers no door and no name plate, and not the way back either.
TEST_F(ExtraTest, ADoorsLabelCoversNoDoor) {
  StartFinished();
  OpenHub();
  const std::vector<std::string> doors{"art",         "music",       "wallpaper",    "playextra",
                                       "screensaver", "achievments", "collectibles", "mg",
                                       "ho",          "exp",         "secretroom",   "menu"};
  for (const std::string& door : doors) {
    // The way back is in the list as something a label must not cover; its own label is not looked
    // at.
    if (door == "menu") continue;
    play().Move("spr_extra_button_" + door);
    play().Wait(1);
    ASSERT_TRUE(obj("int_popup_impl").IsShown()) << door;
    const Rect label = obj("grd_int_popup").BoundsIn();
    // The inner loop takes in the door under the pointer too, so a label may not cover its own
    // door either.
    for (const std::string& other : doors) {
      EXPECT_TRUE(label.Intersection(obj("spr_extra_button_" + other).BoundsIn()).Empty())
          << "the label of " << door << " over " << other;
    }
  }
}

TEST_F(ExtraTest, ATrackPlaysStopsAndIsSavedToTheMusicFolder) {
  StartFinished();
  OpenHub();
  // Music is already playing when the hub opens. Starting track 3 has to take over from it and
  // leave the play button of track 1 ready for a press.
  EXPECT_TRUE(hub().IsTrackPlaying());
  OpenTab("music");
  Click("spr_extra_button_music_track3_play");
  EXPECT_EQ(hub().CurrentTrack(), 3);
  EXPECT_TRUE(obj("spr_extra_button_music_track1_play").IsInputEnabled());
  EXPECT_TRUE(engine().audio.IsPlaying("assets/audio/reserved/aud_soundtrack_3_mus"));
  Click("spr_extra_button_music_track3_pause");
  EXPECT_FALSE(hub().IsTrackPlaying());
  EXPECT_FALSE(engine().audio.IsPlaying("assets/audio/reserved/aud_soundtrack_3_mus"));

  Click("spr_extra_button_savemusic");
  play().Settle();
  ASSERT_TRUE(Shows("save_music"));
  Click("dialog_common_button_left");
  play().Settle();
  // Pausing does not drop the choice of track: the file saved is number 3, though nothing plays at
  // that moment.
  EXPECT_TRUE(exists(play().GetPlatform().folders.music / "Snowbound soundtrack_3.ogg"));
  EXPECT_FALSE(modules().Find<SystemDialogs>()->IsShown("common")) << "a save that works says nothing";
}

// A save that cannot be made must not pass for one that was: the hub tells it.
TEST_F(ExtraTest, ASaveThatFailsIsTold) {
  StartFinished();
  OpenHub();
  const Path music = play().GetPlatform().folders.music;
  // The folder has to go first, since a stream cannot open a path that is a directory. The plain
  // file put in its place then makes a write beneath that path fail.
  std::filesystem::remove_all(music);
  std::ofstream(music) << "a file where the folder should be";
  OpenTab("music");
  Click("spr_extra_button_savemusic");
  play().Settle();
  Click("dialog_common_button_left");
  play().Settle();
  EXPECT_TRUE(Shows("save_failed"));
}

// The animation function tells the two swings apart: "mg1" opens the door and "mg2" closes it. A
// pointer that leaves or returns in the middle of a swing must not cut it short; the door plays it
// out and then catches up.
TEST_F(ExtraTest, ADoorFinishesItsSwingBeforeItFollowsThePointer) {
  StartFinished();
  OpenHub();
  const Obj door = obj("anm_extra_mg");
  play().Move("spr_extra_button_mg");
  ASSERT_TRUE(door.Playing());
  play().Move("spr_extra_button_menu");
  // The pointer has already left, yet the opening swing is still the one running.
  EXPECT_EQ(door.Get(Prop::kAnimFunc).value_or("").Text(), "mg1");
  play().WaitUntil([&] { return door.Get(Prop::kAnimFunc).value_or("").Text() == "mg2"; },
                   "the door closing");
  // The pointer comes back while the door is closing. Once at rest, the door must have followed
  // with another opening, so it ends on "mg1" and not on "mg2".
  play().Move("spr_extra_button_mg");
  play().WaitUntil([&] { return !door.Playing(); }, "the door at rest");
  EXPECT_EQ(door.Get(Prop::kAnimFunc).value_or("").Text(), "mg1");
}

TEST_F(ExtraTest, ASketchIsSavedToThePicturesAndAWallpaperSetOnTheDesktop) {
  StartFinished();
  OpenHub();
  OpenTab("gallery");
  // One step left from the first sketch wraps to the last, which is why the saved file carries the
  // number 12.
  Click("spr_extra_button_art_arrow_left");
  play().Wait(1);
  Click("spr_extra_button_saveart");
  play().Wait(1);
  ASSERT_TRUE(Shows("save_conceptart"));
  Click("dialog_common_button_left");
  play().Wait(1);
  EXPECT_TRUE(exists(play().GetPlatform().folders.pictures / "Snowbound art_12.jpg"));
  EXPECT_FALSE(modules().Find<SystemDialogs>()->IsShown("common")) << "a save that works says nothing";
  Click("spr_extra_button_closeart");
  play().Wait(1);

  OpenTab("wallpaper");
  Click("spr_extra_button_setwallpaper");
  play().Wait(1);
  Click("dialog_common_button_left");
  play().Wait(1);
  EXPECT_FALSE(modules().Find<SystemDialogs>()->IsShown("common")) << "a wallpaper set says nothing";
  // Stops the test here if nothing was launched, because back() on an empty container is
  // undefined. No arrow was pressed in this tab, so the picture handed over is number 1.
  ASSERT_FALSE(play().GetPlatform().launched.empty());
  EXPECT_THAT(play().GetPlatform().launched.back().back(), testing::EndsWith("wallpaper_1.jpg"));
}

TEST_F(ExtraTest, TheScreensaverPicturesAreBrowsedAndTheirControlSaysThereIsNone) {
  StartFinished();
  OpenHub();
  OpenTab("wallpaper");
  // The button for the screensavers is pressed with the wallpaper tab open, and closing them has
  // to give that tab its controls back, as the last check shows.
  OpenTab("screensavers");
  ASSERT_TRUE(obj("obj_extra_screensaver").IsShown());
  // Its ribbon names what the button that opened it says.
  EXPECT_EQ(obj("txt_extra_screensaver").ShownText(), obj("txt_extra_button_screensavers").ShownText());
  Click("spr_extra_button_screensaver_arrow_left");
  play().Wait(1);
  EXPECT_EQ(obj("txt_extra_screensaver_counter").ShownText(), "3/3");
  Click("spr_extra_button_setscreensaver");
  play().Wait(1);
  EXPECT_TRUE(Shows("setscreensaver"));
  Click("dialog_common_button_center");
  play().Wait(1);
  Click("spr_extra_button_closescreensaver");
  play().Wait(1);
  EXPECT_TRUE(CanClick("spr_extra_button_setwallpaper"));
}

// The hub's notices about the wallpaper and the screensavers are the same on a phone as on a desktop, in
// words that fit either.
TEST_F(PhoneExtraTest, TheWallpaperAndScreensaverNoticesSpeakOfNeitherDesktopNorPhone) {
  StartFinished();
  OpenHub();
  // Text() gives the key of the string and ShownText() the words on screen, so the helper checks
  // both that the right notice is up and how it is worded.
  const auto expect_either = [&](const std::string& row) {
    EXPECT_EQ(obj("txt_dialog_common").Text(), "str_dialog_common_" + row);
    for (const char* word : {"desktop", "phone"})
      EXPECT_THAT(obj("txt_dialog_common").ShownText(), testing::Not(testing::HasSubstr(word))) << row;
  };
  OpenTab("wallpaper");
  Click("spr_extra_button_setwallpaper");
  play().Wait(1);
  expect_either("set_wallpaper");
  Click("dialog_common_button_left");
  play().Wait(1);
  EXPECT_FALSE(modules().Find<SystemDialogs>()->IsShown("common")) << "a wallpaper set says nothing";

  // The wallpaper tab is still open here, and this button is reached from it.
  OpenTab("screensavers");
  Click("spr_extra_button_setscreensaver");
  play().Wait(1);
  expect_either("setscreensaver");
}

TEST_F(ExtraTest, EachReplayShowsTheNameOfItsGameOrSceneUnderItsPicture) {
  StartFinished();
  OpenHub();
  for (const std::string tab : {"mg", "ho"}) {
    OpenTab(tab);
    // Thirteen presses to the right go once round the list. The set drops repeats, so a size of 13
    // proves that no two entries share a name.
    std::set<std::string> names;
    for (int entry = 1; entry <= 13; ++entry) {
      const std::string name = obj("txt_extra_" + tab + "_name").ShownText();
      // A text that starts with "str_" would be a bare key shown in place of a name.
      EXPECT_FALSE(name.empty() || name.starts_with("str_")) << tab << " " << entry << ": " << name;
      names.insert(name);
      Click("spr_extra_button_" + tab + "_arrow_right");
      play().Wait(1);
    }
    EXPECT_EQ(names.size(), 13u) << tab;
    Click("spr_extra_button_close" + tab);
    play().Wait(1);
  }
}

}  // namespace
}  // namespace sb
