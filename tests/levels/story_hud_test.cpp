#include <cmath>
#include <ostream>
#include <string>

#include "game/core/level_module.h"
#include "game/interface/dialogs/int_dialog_task.h"
#include "game/interface/hud/int_panel_notification.h"
#include "game/interface/map/map_locations.h"
#include "game/interface/part_names.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// The map, the task button and the refusals, in the real chapter.
class StoryHudTest : public StoryTest {
 protected:
  void OpenMap() {
    Click("obj_int_button_map");
    play().Wait(1);
  }

  void TravelTo(const std::string& key) {
    OpenMap();
    Click(MapRoom{.key = key}.Highlight());
    EXPECT_EQ(play().Room(), "rm_" + key);
    EXPECT_FALSE(obj("int_map").IsShown());
  }

  bool Marks(const std::string& key, const std::string& kind) const {
    const MapRoom location{.key = key};
    return obj(location.Markers()).Alpha() > 0 && obj(location.Marker(kind)).Alpha() > 0;
  }

  // Sets a goal and gives its toast a second to come up, or to be held back.
  void SetGoalAndWait(int goal) {
    interface().SetTask("leveltask_" + std::to_string(goal));
    play().Wait(1);
  }
  float ToastAlpha() const { return obj("obj_int_dialog_task").Alpha(); }

  // Until the goal's banner has typed its words out whole.
  void WaitForGoalTyped(int goal) {
    const std::string words = engine().strings.Get("str_dialog_task_leveltask_" + std::to_string(goal));
    play().WaitUntil([&] { return obj("txt_int_dialog_task_description").ShownText() == words; },
                     "goal " + std::to_string(goal) + " typed out");
  }

  // Whether a straight line from a tutorial arrow's tip meets the button.
  bool ArrowMeets(int number, const std::string& button) const {
    constexpr int kReach = 200;
    const Obj arrow = obj("spr_int_tutorial_arrow_" + std::to_string(number));
    const Vec2 ahead{-std::sin(arrow.Angle()), -std::cos(arrow.Angle())};
    for (int way = 0; way < kReach; ++way) {
      if (obj(button).ContainsPoint(arrow.PosIn() + ahead * static_cast<float>(way))) return true;
    }
    return false;
  }
};

TEST_F(StoryHudTest, TheMapLeadsEverywhereAndOutOfZonesAndPuzzles) {
  StartAt("win_lighting1", "rm_autopartsstore1");
  Click("gmg_autopartsstore1_lighting1");
  OpenMap();
  EXPECT_EQ(obj("spr_map_impl_pointer_screen_player").Parent(), "obj_map_impl_autopartsstore1_pointers");
  EXPECT_TRUE(Marks("autopartsstore1", "action") && Marks("autopartsstore1", "puzzle"));
  EXPECT_TRUE(Marks("entrypoint", "place") && !Marks("entrypoint", "action"));
  Click("obj_map_btn_exit");
  play().Wait(1);

  for (const char* key : {"entrypoint", "warehousedeadend1", "mainstreet1", "busstop1", "toystoreyard1"}) {
    TravelTo(key);
    EXPECT_TRUE(CanClick("int_button_hint") && CanClick("int_inventory")) << key;
    EXPECT_FALSE(CanClick("int_button_skip")) << key;
  }
  Click("gzz_toystoreyard1_showcase1");
  TravelTo("toystoreyard1");
  EXPECT_FALSE(common().IsInSubRoom());
}

// A remark may be showing along the top when the map opens; the close button lies clear of it. The side
// buttons open the screens that their pictures and names promise, and the map makes way for them.
TEST_F(StoryHudTest, TheMapsButtonsAreInReachAndOpenWhatTheyShow) {
  StartAt("win_lighting1", "rm_autopartsstore1");
  interface().BBTShow("str_map_exit");
  OpenMap();
  ASSERT_EQ(obj("int_blackbartext_impl").Alpha(), 1);
  Click("obj_map_btn_close");
  play().Wait(0.5f);
  EXPECT_FALSE(obj("int_map").IsShown());

  const std::pair<const char*, const char*> side_buttons[] = {
      {"puzzle", "rm_screensaver"}, {"morphing", "rm_collectibles"}, {"achievement", "rm_achievements"}};
  for (const auto& [button, screen] : side_buttons) {
    OpenMap();
    Click(std::string("spr_map_btn_") + button);
    play().Wait(1);
    EXPECT_EQ(play().Room(), screen) << button;
    EXPECT_FALSE(obj("int_map").IsShown()) << button;
    common().GotoRoom("rm_autopartsstore1");
    play().Settle();
  }
}

TEST_F(StoryHudTest, TheMapLeadsOutOfAHiddenObjectScene) {
  StartAt("opn_route1", "rm_mainstreet1");
  GoTo("ho_route1");
  TravelTo("toystoreyard1");
  EXPECT_TRUE(CanClick("int_inventory"));
}

// The later chapters have pages of their own: the visited places show under their names, with the player
// where they stand, and lead there; a place not yet found stays off the page.
TEST_F(StoryHudTest, TheSecondChaptersMapShowsItsPlacesAndLeadsToThem) {
  StartAt("get_sandpaper", "rm_tailorshop2");
  OpenMap();
  EXPECT_EQ(obj("obj_map_impl_page_2").Parent(), "obj_map_impl_screen_2_root");
  EXPECT_EQ(obj("spr_map_impl_pointer_screen_player").Parent(), "obj_map_impl_tailorshop2_pointers");
  EXPECT_EQ(obj("txt_map_impl_sewingstreet2").ShownText(), engine().strings.Get("pop_sewingstreet2"));
  EXPECT_EQ(obj("spr_map_impl_kiosk2").Alpha(), 0);
  Click("obj_map_btn_close");
  play().Wait(1);
  TravelTo("townsquare2");
}

// Opened from the bedside lock while a key is still moving, the third chapter's map shows its own page over
// the bedroom; once its first tip is answered, one press on the close button puts it away and leaves the
// bedroom in reach again.
TEST_F(StoryHudTest, TheThirdChaptersMapOpensFromAPuzzleAndClosesAtOnePress) {
  tutorials = true;
  also_done = {"tutorial_question", "use_samkey"};
  StartAt("win_bedsidetable3", "rm_samsbedroom3");
  Click("gzz_samsbedroom3_bedsidetable3");
  Click("gfx_bedsidetable3_win_bedsidetable3_zone");
  WaitFor("obj_bedsidetable3_key_1_control");
  play().Click("obj_bedsidetable3_key_1_control");
  WaitFor("obj_int_button_map");
  OpenMap();
  EXPECT_EQ(obj("obj_map_impl_page_3").Parent(), "obj_map_impl_screen_3_root");
  EXPECT_EQ(obj("spr_map_impl_pointer_screen_player").Parent(), "obj_map_impl_samsbedroom3_pointers");
  ConfirmTutorial();
  Click("obj_map_btn_close");
  play().Wait(1);
  EXPECT_FALSE(obj("int_map").IsShown());
  EXPECT_TRUE(CanClick("gzz_samsbedroom3_bedsidetable3"));
}

TEST_F(StoryHudTest, TheTaskButtonRecallsTheTaskAfterARestart) {
  StartAt("dlg_toystoreyard1_jonathan1", "rm_toystoreyard1");
  cmn().SetEventDone(level().game.level_tasks.front().start);
  EXPECT_EQ(obj("txt_int_dialog_task_header").Text(), "str_dialog_task_header_new_task");
  Restart();
  EXPECT_EQ(obj("obj_int_dialog_task").Alpha(), 0);

  Click("obj_int_button_task");
  WaitForGoalTyped(1);
  EXPECT_EQ(obj("txt_int_dialog_task_header").Text(), "str_dialog_task_header_current_task");
  play().WaitUntil([&] { return obj("obj_int_dialog_task").Alpha() == 0; }, "the toast to go by itself");
}

// The goal's toast stays up as a close-up opens, and a goal set inside shows there at once, beside a remark
// said inside, which stays over the room until the player presses it away.
TEST_F(StoryHudTest, AGoalSetInAZoneShowsThereAtOnce) {
  StartAt("get_amuletumbrella", "rm_townsquare2");
  SetGoalAndWait(26);
  ASSERT_EQ(ToastAlpha(), 1);
  Click("gzz_townsquare2_donationstand2");
  ASSERT_TRUE(IsZoneOpen("zz_donationstand2"));
  EXPECT_EQ(ToastAlpha(), 1);

  interface().BBTShow("str_map_exit");
  SetGoalAndWait(27);
  EXPECT_EQ(ToastAlpha(), 1);
  ASSERT_EQ(obj("int_blackbartext_impl").Alpha(), 1);
  WaitForGoalTyped(27);

  CloseZone();
  EXPECT_EQ(obj("int_blackbartext_impl").Alpha(), 1);
  PressRemarkAway();
}

// An item's close-up is a close-up too: the parcel's goal stays up as the parcel is opened, and a goal set
// while the parcel is open shows at once.
TEST_F(StoryHudTest, AGoalSetInAnItemsCloseUpShowsThereAtOnce) {
  StartAt("clk_lostbox1opn", "rm_busstop1");
  SetGoalAndWait(24);
  ASSERT_EQ(ToastAlpha(), 1);
  OpenItem("lostbox1");
  ASSERT_EQ(interface().GetCurrentComplexInv(), "inv_complex_lostbox1");
  EXPECT_EQ(ToastAlpha(), 1);

  SetGoalAndWait(25);
  EXPECT_EQ(ToastAlpha(), 1);
  WaitForGoalTyped(25);
  Click(kCloseUpCloseButton);
  ASSERT_EQ(interface().GetCurrentComplexInv(), "");
}

// A goal that comes while a find's card slides in shows beside it at once.
TEST_F(StoryHudTest, AGoalComesBesideAFindsCard) {
  StartAt("get_turntable", "rm_outsideentrance3");
  play().Settle();
  Click("gzz_outsideentrance3_castironbench3");
  Click("spr_puzzle_12");
  CloseZone();
  const auto* card = level().modules.Find<IntPanelNotification>();
  ASSERT_TRUE(card && card->IsUp());
  interface().SetTask("leveltask_42");
  play().Wait(0.25f);
  ASSERT_TRUE(card->IsUp());
  EXPECT_EQ(ToastAlpha(), 1);
  WaitForGoalTyped(42);
}

// Placing the tailor's advertisement is what his goal asks for; its toast stays its time all the same.
TEST_F(StoryHudTest, AGoalsToastStaysItsTimeOnceTheGoalIsReached) {
  StartAt("use_studioad", "rm_tailorshop2");
  interface().SetTask("leveltask_33");
  play().Wait(1);
  ASSERT_EQ(obj("obj_int_dialog_task").Alpha(), 1);
  Use("studioad", "gfx_tailorshop2_studioad_zone");
  ASSERT_TRUE(Done("use_studioad"));
  EXPECT_EQ(obj("obj_int_dialog_task").Alpha(), 1);
  const auto* toast = modules().Find<IntDialogTask>();
  play().WaitUntil([toast] { return toast->IsFullyShown(); }, "the goal to be held");
  EXPECT_EQ(obj("obj_int_dialog_task").Alpha(), 1);
  EXPECT_EQ(profile_state().task_current[ProgressType::kStd], "leveltask_33");
}

// The open gates' goal is met as the player walks straight into the depot, where the miniatures' tip comes
// up while the goal's banner is still typing: the banner types on beside it, closes in its time, and does not
// come back once the tip is answered.
TEST_F(StoryHudTest, AGoalTypesOnBesideATipAndDoesNotComeBack) {
  not_done = {"tutorial_coll2"};
  StartAt("use_boltpart", "rm_toystoreyard1");
  ASSERT_TRUE(PlayTo("use_boltpart"));
  const auto* toast = modules().Find<IntDialogTask>();
  ASSERT_FALSE(toast->IsFullyHidden() || toast->IsFullyShown());
  Click("grm_toystoreyard1_warehousedeadend1");
  ASSERT_EQ(play().Room(), "rm_warehousedeadend1");
  ASSERT_TRUE(Done("opn_warehousedeadend1"));
  WaitFor("obj_int_tutorial_buttons_left");
  EXPECT_FALSE(toast->IsFullyHidden());
  play().WaitUntil([toast] { return toast->IsFullyHidden(); }, "the goal to close in its time");

  ConfirmTutorial();
  PressRemarkAway();
  EXPECT_TRUE(toast->IsFullyHidden()) << "back after the tip";
}

// Taking the door handle from the coffee table finds a way into Sam's room, but the goal is met only once it
// is on the door: the goal the player asked for stays up over the take.
TEST_F(StoryHudTest, AGoalsToastOutlastsTheTakeBeforeTheUseItAsksFor) {
  StartAt("get_massivehandle", "rm_mayusapartment3");
  interface().SetTask("leveltask_43");
  Click("gzz_mayusapartment3_coffeetable3");
  ASSERT_TRUE(IsZoneOpen("zz_coffeetable3"));
  Click("obj_int_button_task");
  play().Wait(1);
  ASSERT_EQ(obj("obj_int_dialog_task").Alpha(), 1);
  Click("spr_coffeetable3_massivehandle");
  ASSERT_TRUE(Done("get_massivehandle"));
  play().Wait(1);
  EXPECT_EQ(obj("obj_int_dialog_task").Alpha(), 1);
  EXPECT_EQ(obj("txt_int_dialog_task_description").Text(), "str_dialog_task_leveltask_43");
}

// The lost property's search begins the archway's goal, which comes up as the player is back in the square.
TEST_F(StoryHudTest, AGoalBegunInASearchComesUpBackInTheRoom) {
  StartAt("opn_forgottenstuff2", "rm_townsquare2");
  interface().SetTask("leveltask_26");
  ASSERT_TRUE(PlayTo("win_forgottenstuff2"));
  EXPECT_EQ(profile_state().task_current[ProgressType::kStd], "leveltask_27");
  play().WaitUntil([&] { return play().Room() == "rm_townsquare2"; }, "the way back to the square");
  WaitForGoalTyped(27);
}

// The archway's goal is still held as the player walks through it: the alley's goal closes it and shows
// nothing new, and is on the task button, which shows it when pressed.
TEST_F(StoryHudTest, AGoalThatComesWhileTheLastIsHeldClosesIt) {
  StartAt("opn_snowyalley2", "rm_townsquare2");
  interface().SetTask("leveltask_28");
  const auto* toast = modules().Find<IntDialogTask>();
  play().WaitUntil([toast] { return toast->IsFullyShown(); }, "the archway's goal to be held");
  Click("grm_townsquare2_snowyalley2");
  ASSERT_EQ(play().Room(), "rm_snowyalley2");
  EXPECT_EQ(profile_state().task_current[ProgressType::kStd], "leveltask_29");
  play().WaitUntil([toast] { return toast->IsFullyHidden(); }, "the archway's goal to close");
  EXPECT_EQ(ToastAlpha(), 0);
  EXPECT_EQ(obj("txt_int_dialog_task_description").Text(), "str_dialog_task_leveltask_28")
      << "nothing new shown";
  PressRemarkAway();
  Click("obj_int_button_task");
  EXPECT_EQ(obj("txt_int_dialog_task_header").Text(), "str_dialog_task_header_current_task");
  WaitForGoalTyped(29);
}

TEST_F(StoryHudTest, HardcoreRefusesEveryAidWithANotice) {
  edit_profile = [](ProfileState& profile) { profile.gamemode = GameMode::kHardcore; };
  StartAt("win_hotwater1", "rm_warehousedeadend1");
  const auto expect_refusal = [this](const std::string& button, const std::string& text) {
    WaitFor(button);
    Click(button);
    EXPECT_TRUE(obj("txt_int_dialog").IsShown()) << button;
    EXPECT_EQ(obj("txt_int_dialog").Text(), text);
    interface().DialogHide();
    play().Settle();
  };
  expect_refusal("obj_int_button_hint_impl_back", "str_dialog_hnt_hardcore");
  Click("gmg_warehousedeadend1_hotwater1");
  expect_refusal("obj_int_button_skip_button", "str_skip_hardcore");
  expect_refusal("spr_int_button_info_hint", "str_dialog_hnt_hardcore");
  EXPECT_EQ(profile_state().hint_counter, 0);
  EXPECT_FALSE(Done("win_hotwater1"));
}

class TutorialArrowsTest : public StoryHudTest, public testing::WithParamInterface<float> {};

TEST_P(TutorialArrowsTest, PointAtTheirButtons) {
  options.screen_size = {GetParam(), kFieldSize.y};
  not_done = {"tutorial_mg", "tutorial_task"};
  StartAt("win_hotwater1", "rm_warehousedeadend1");
  interface().ButtonTaskUpdate(true, "leveltask_1");
  modules().Find<LevelModule>("level")->OfferTutorial("tutorial_task");
  play().Wait(1);
  EXPECT_TRUE(ArrowMeets(1, "obj_int_button_task"));
  ConfirmTutorial();

  Click("gmg_warehousedeadend1_hotwater1");
  play().Wait(1);
  EXPECT_TRUE(ArrowMeets(1, "txt_int_button_info"));
  EXPECT_TRUE(ArrowMeets(2, "obj_int_button_reset"));
  EXPECT_TRUE(ArrowMeets(3, "obj_int_button_skip_button"));
}

INSTANTIATE_TEST_SUITE_P(Widths, TutorialArrowsTest, testing::Values(1024.f, 1366.f));

// Opened, the map's legend lies whole inside the screen, on a 4:3 or 16:9 window, on an ultrawide one and on
// a phone's. It is called out from its tab at the screen's very edge, and stays out while the pointer rests
// there, short as the card ends of that edge.
class MapLegendTest : public StoryHudTest, public testing::WithParamInterface<Vec2> {};

TEST_P(MapLegendTest, OpensInsideTheScreen) {
  options.screen_size = GetParam();
  StartAt("win_lighting1", "rm_autopartsstore1");
  OpenMap();
  if (CanClick("obj_int_tutorial_buttons_left")) {
    Click("obj_int_tutorial_buttons_left");
    play().Wait(1);
  }
  const Rect screen = Rect::Around(kFieldCentre, {engine().ApplicationWidth(), kFieldSize.y});
  // Measured tucked away, where the card's shape is its pictures; out, its answer to the pointer reaches
  // further.
  const Obj root = obj("obj_map_legend_root");
  const Vec2 tucked = root.PosIn();
  const std::vector<std::pair<std::string, Rect>> parts = {
      {"spr_map_legend_back", obj("spr_map_legend_back").BoundsIn()},
      {"txt_map_legend_1", obj("txt_map_legend_1").BoundsIn()},
      {"txt_map_legend_4", obj("txt_map_legend_4").BoundsIn()},
      {"txt_map_legend_5", obj("txt_map_legend_5").BoundsIn()}};
  play().Move(Vec2{screen.x + screen.w - 2, kFieldCentre.y});
  play().Wait(1.5f);
  const float out = obj("obj_map_legend_root").X();
  play().Wait(0.5f);
  EXPECT_EQ(obj("obj_map_legend_root").X(), out);
  const Vec2 shift = root.PosIn() - tucked;
  for (const auto& [part, box] : parts) {
    const Rect drawn{box.x + shift.x, box.y + shift.y, box.w, box.h};
    EXPECT_TRUE(screen.Union(drawn) == screen)
        << part << " reaches to " << drawn.x + drawn.w << " of " << screen.x + screen.w;
  }
  play().Move(kFieldCentre);
  play().Wait(1.5f);
  EXPECT_GT(obj("obj_map_legend_root").X(), out);
}

INSTANTIATE_TEST_SUITE_P(Screens, MapLegendTest,
                         testing::Values(Vec2{1024, 768}, Vec2{1366, 768}, Vec2{1920, 1080}, Vec2{2560, 1080},
                                         Vec2{2340, 1080}),
                         [](const testing::TestParamInfo<Vec2>& info) {
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

// A remark along the top reaches over the menu's sign in the corner; the sign still opens the options, on a
// narrow screen too, and a press elsewhere on the remark still puts it away. The remark's band, its text and
// a speaker's portrait stop short of the sign, which stays as bright as without a remark.
class RemarkOverMenuTest : public StoryHudTest, public testing::WithParamInterface<float> {};

TEST_P(RemarkOverMenuTest, TheMenuStaysInReach) {
  options.screen_size = {GetParam(), kFieldSize.y};
  StartAt("win_lighting1", "rm_autopartsstore1");
  common_impl().bbt_character = "nick";
  interface().BBTShow("ifo_makesandwich3_long");
  play().Wait(0.5f);
  ASSERT_EQ(obj("int_blackbartext_impl").Alpha(), 1);
  const Rect sign = obj("obj_int_button_menu").BoundsIn();
  for (const char* part :
       {"spr_int_blackbartext_band", "txt_int_blackbartext", "spr_int_blackbartext_character_nick"})
    EXPECT_TRUE(obj(part).BoundsIn().Intersection(sign).Empty()) << part;
  EXPECT_TRUE(obj("txt_int_blackbartext")
                  .BoundsIn()
                  .Intersection(obj("spr_int_blackbartext_character_nick").BoundsIn())
                  .Empty());
  interface().BBTHide();
  play().Wait(0.5f);
  interface().BBTShow("str_map_exit");
  play().Wait(0.5f);
  ASSERT_EQ(obj("int_blackbartext_impl").Alpha(), 1);
  Click("obj_int_button_menu");
  play().Wait(1);
  EXPECT_TRUE(obj("dialog_options_button_left").IsShown());
  Click("dialog_options_button_right");
  play().Wait(1);

  interface().BBTShow("str_map_exit");
  play().Wait(1);
  ASSERT_EQ(obj("int_blackbartext_impl").Alpha(), 1);
  Click(Vec2{kFieldCentre.x, 20});
  play().Wait(0.5f);
  EXPECT_EQ(obj("int_blackbartext_impl").Alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Widths, RemarkOverMenuTest, testing::Values(1024.f, 1366.f));

// A screen the goal's toast is read on, and the close-up open under it.
struct ToastScreen {
  std::string name;
  Vec2 size;
  bool phone = false;
  bool round = false;  // The round close-up of the tyre tracks, else the tallest rectangular one.
};

void PrintTo(const ToastScreen& screen, std::ostream* out) { *out << screen.name; }

// With a remark on the bar and a close-up open, a new goal's toast lies clear of the remark's band and of the
// close-up's close button, and a press on its header reaches the toast: it closes, and the remark stays.
class ToastBesideRemarkAndCloseUpTest : public StoryHudTest,
                                        public testing::WithParamInterface<ToastScreen> {};

TEST_P(ToastBesideRemarkAndCloseUpTest, ItsHeaderTakesThePress) {
  const ToastScreen& screen = GetParam();
  options.screen_size = screen.size;
  if (screen.phone) {
    options.config.Set("platform", "android");
    options.config.Set("free_to_play", "true");
    options.config.Set("phone.consent", "true");
    options.config.Set("phone.energy_start", "100");
  }
  const std::string zone = screen.round ? "zz_tiretracks1" : "zz_draingrating1";
  if (screen.round) {
    StartAt("use_childrenrake", "rm_warehousedeadend1");
    Click("gzz_warehousedeadend1_tiretracks1");
  } else {
    StartAt("use_pipecut", "rm_mainstreet1");
    Click("gzz_mainstreet1_draingrating1");
  }
  play().Wait(1);
  ASSERT_TRUE(IsZoneOpen(zone));
  interface().BBTShow("ifo_makesandwich3_long");
  play().Wait(0.5f);
  SetGoalAndWait(26);
  ASSERT_EQ(ToastAlpha(), 1);

  // The toast lies above the frame, over its top edge, and leaves the frame's close button to its presses.
  EXPECT_TRUE(obj("spr_int_blackbartext_band")
                  .BoundsIn()
                  .Intersection(obj("anm_int_dialog_task_task_back").BoundsIn())
                  .Empty());
  const Vec2 close = obj("obj_int_frame_subroom_button").BoundsIn().Centre();
  EXPECT_EQ(engine().GetInput().HitTest(close), "obj_int_frame_subroom_button_over");
  play().Click(obj("txt_int_dialog_task_header").BoundsIn().Centre());
  play().Wait(1);
  EXPECT_EQ(ToastAlpha(), 0) << "the press closed the toast";
  EXPECT_EQ(obj("int_blackbartext_impl").Alpha(), 1) << "and left the remark";
  EXPECT_TRUE(IsZoneOpen(zone));
}

INSTANTIATE_TEST_SUITE_P(Screens, ToastBesideRemarkAndCloseUpTest,
                         testing::Values(ToastScreen{"4x3", {1024, 768}}, ToastScreen{"wide", {1366, 768}},
                                         ToastScreen{"phone", {2340, 1080}, true},
                                         ToastScreen{"round", {1024, 768}, false, true}),
                         [](const testing::TestParamInfo<ToastScreen>& info) { return info.param.name; });

}  // namespace
}  // namespace sb
