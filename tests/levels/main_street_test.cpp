/*
 * Checks the rope puzzle's rules directly on Tangle, then plays the main street's scenes through
 * presses, drags and item drops. Each played test takes up the saved game at a named step, so none
 * depends on another having run. Within a scene the order matters: a failed CanClick before an
 * item is used shows that the next thing is still blocked. Restarts in the middle of a scene check
 * that its progress comes back from the save, and the fixture's helpers hide the object names
 * behind knots, toy keys and wheel numbers.
 */
#include <array>
#include <string>
#include <vector>

#include "game/core/messages.h"
#include "game/core/saved_fields.h"
#include "levels/level/rm_mainstreet1/tangle.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kStreet[] = "rm_mainstreet1";
constexpr char kRopeBoard[] = "obj_draingrating1_interactive_root";
// Entry 0 is the place of knot 1, in the board's own coordinates. DragKnot turns them into field
// coordinates before it drags.
constexpr std::array<Vec2, Tangle::kKnots> kUntangled{
    {{-160, 90}, {10, 30}, {170, 95}, {-5, -60}, {5, -200}, {60, 170}, {-90, 200}}};

TEST(TangleTest, StartsWithSixteenCrossingsAndThreeFreeRopes) {
  const Tangle tangle;
  int crossings = 0;
  std::vector<int> free_ropes;
  for (int i = 0; i < Tangle::kRopes; ++i) {
    // With j below i each pair of ropes is counted once, and no rope is tested against itself.
    for (int j = 0; j < i; ++j) crossings += tangle.Cross(tangle.strings[i], tangle.strings[j]);
    // Ropes are stored from 0 but listed from 1, so the expected 2, 6 and 12 are strings[1],
    // strings[5] and strings[11].
    if (!tangle.IsCrossed(tangle.strings[i])) free_ropes.push_back(i + 1);
  }
  EXPECT_EQ(crossings, 16);
  EXPECT_EQ(free_ropes, (std::vector{2, 6, 12}));
}

TEST(TangleTest, JudgesRopesThatTouchOrShareALine) {
  struct Case {
    const char* what;
    std::array<Vec2, 4> ends;
    bool cross;
  };
  // The first two ends belong to one rope and the last two to the other. In the first case knot 3
  // at (50, 50) lies on the rope from (0, 0) to (100, 100), and touching counts as crossing.
  // Overlap counts on a slope but not between two upright ropes, so a change to Cross must keep
  // both answers.
  const Case cases[] = {
      {"a knot on a rope", {{{0, 0}, {100, 100}, {50, 50}, {90, 10}}}, true},
      {"overlapping on a slope", {{{0, 0}, {100, 100}, {50, 50}, {150, 150}}}, true},
      {"apart on one line", {{{0, 0}, {40, 0}, {50, 0}, {90, 0}}}, false},
      {"parallel", {{{0, 0}, {100, 100}, {0, 10}, {100, 110}}}, false},
      {"both upright", {{{0, 0}, {0, 100}, {0, 50}, {0, 150}}}, false},
  };
  for (const Case& test : cases) {
    Tangle tangle;
    for (int knot = 1; knot <= 4; ++knot) tangle.PutDown(knot, test.ends[knot - 1]);
    EXPECT_EQ(tangle.Cross({1, 2}, {3, 4}), test.cross) << test.what;
  }
}

TEST(TangleTest, ASavedBoardWithOtherRopesIsDropped) {
  Tangle damaged;
  damaged.PutDown(1, {7, 7});
  damaged.strings[0] = {1, 99};
  // No knot 99 exists, so the check refuses the board as a whole. Knot 1 is then back at its
  // default place and not at (7, 7): nothing is kept from a refused board.
  EXPECT_EQ(LoadBoard<Tangle>(ToSaved(damaged), Tangle::IsValid).At(1), Tangle().At(1));
}

// The main street, with the rope puzzle in the drain grating played by drags.
class MainStreetTest : public StoryTest {
 protected:
  static std::string Knot(int knot) { return "spr_draingrating1_point_" + std::to_string(knot); }
  void DragKnot(int knot, Vec2 to) {
    // The drop point is given in board coordinates while the drag works on the field, so it is
    // converted through the board's root object.
    play().Drag(Knot(knot), obj(kRopeBoard).ToField(to));
    play().Settle();
  }
  void OpenRopes() {
    Click("gzz_mainstreet1_draingrating1");
    Click("gfx_draingrating1_win_draingrating1_zone");
  }
  void Match(const std::string& key) {
    Click("spr_toycar1_" + key);
    Click("spr_toycar1_" + key + "1");
  }
  void OpenBox(const std::string& key) {
    Click("obj_toycar1_click_" + key);
    play().Wait(1);
  }
  std::vector<std::string> ToyHint() {
    std::vector<std::string> names;
    // The subscription lives only as long as this call, so it hears just the hint that
    // customhint() sends before returning.
    const Subscription heard = engine().bus.Subscribe<Command_Effect_ShowHoHint>([&](const auto& command) {
      for (const HoHintTarget& target : command.hint) names.push_back(target.obj_name);
    });
    common_impl().hint.at("win_toycar1").customhint();
    return names;
  }
  void TurnWheel(int wheel, int times) {
    while (times-- > 0) Click("obj_lockeddoor1_wheel" + std::to_string(wheel));
  }
  // Collects all the signs that are visible, not just the first, so a wheel that wrongly shows two
  // of them fails the comparison with a single value.
  std::vector<int> SignsOn(int wheel) const {
    std::vector<int> shown;
    for (int value = 1; value <= 4; ++value) {
      if (obj("spr_lockeddoor1_wheel" + std::to_string(wheel) + "_" + std::to_string(value)).IsShown())
        shown.push_back(value);
    }
    return shown;
  }
};

TEST_F(MainStreetTest, TheDrainOpensAndItsRopesAreUntangledAcrossARestart) {
  StartAt("opn_mainstreet1", kStreet);
  Click("spr_mainstreet1_scarf");
  Click("gzz_mainstreet1_draingrating1");
  Click("spr_draingrating1_coalpieces");
  Use("scarf", "gfx_draingrating1_scarf_zone");
  Click("gfx_draingrating1_pipecut_zone");
  // The knots take no press until the cut pipe is in place.
  EXPECT_FALSE(CanClick(Knot(1)));
  Use("pipecut", "gfx_draingrating1_pipecut_zone");
  EXPECT_FALSE(CanClick("spr_draingrating1_mitten"));

  DragKnot(1, {300, -260});
  // The drop at (300, -260) lies too far out, so the knot is held at (220, -220). The save must
  // keep this held place, which is compared again after the restart.
  EXPECT_EQ(obj(Knot(1)).Pos(), Vec2(220, -220));
  Restart();
  OpenRopes();
  EXPECT_EQ(obj(Knot(1)).Pos(), Vec2(220, -220));
  // The win may come before the whole list is used, so the loop asks before each drag. If the
  // listed places do not win, at() throws past the last knot instead of looping forever.
  for (int knot = 1; !Done("win_draingrating1"); ++knot) DragKnot(knot, kUntangled.at(knot - 1));

  Click("spr_draingrating1_mitten");
  Click("spr_draingrating1_combination");
  EXPECT_TRUE(Holds("mitten") && Holds("combination") && Holds("coalpieces"));
  EXPECT_FALSE(CanClick("gzz_mainstreet1_draingrating1"));
}

TEST_F(MainStreetTest, TheRopesCanBeResetAndSkipped) {
  StartAt("win_draingrating1", kStreet);
  OpenRopes();
  DragKnot(2, {200, -200});
  Click("obj_int_button_reset");
  // A fresh Tangle holds the starting layout, so the reset is compared with the rules and not with
  // copied numbers.
  EXPECT_EQ(obj(Knot(2)).Pos(), Tangle().At(2));
  play().Wait(59);
  Click("obj_int_button_skip_button");
  EXPECT_TRUE(Done("win_draingrating1"));
  // The restart after the skip shows that the skipped win was saved: the mitten can be taken
  // without the ropes being touched again.
  Restart();
  Click("gzz_mainstreet1_draingrating1");
  Click("spr_draingrating1_mitten");
  EXPECT_TRUE(Holds("mitten"));
}

TEST_F(MainStreetTest, TheMittenDigsOutTheBone) {
  StartAt("get_brokensnowman1", kStreet);
  Click("gzz_mainstreet1_toycar1");
  Click("spr_toycar1_brokensnowman1");
  Click("gfx_toycar1_windingkey_zone");
  EXPECT_FALSE(CanClick("spr_toycar1_bone"));
  Use("mitten", "gfx_toycar1_mitten_zone");
  Click("spr_toycar1_bone");
  EXPECT_TRUE(Holds("bone") && Holds("brokensnowman1"));
}

TEST_F(MainStreetTest, TheToysAreMatchedAcrossARestartAndTheLastBoxWaitsForThem) {
  StartAt("use_windingkey", kStreet);
  Click("gzz_mainstreet1_toycar1");
  Use("windingkey", "gfx_toycar1_windingkey_zone");
  EXPECT_FALSE(CanClick("spr_toycar1_aaa") || CanClick("obj_toycar1_click_ccc"));
  Click("spr_toycar1_ccc");
  Click("spr_toycar1_ddd");
  // Two halves of different pairs were pressed, which must not count as a find.
  EXPECT_TRUE(cmn().FindEntry("win_toycar1")->found.empty());
  OpenBox("bbb");
  Match("aaa");
  Match("ccc");

  Restart();
  Click("gzz_mainstreet1_toycar1");
  // A matched half is gone for good, and an opened box stays open, so neither comes back with the
  // restart.
  EXPECT_FALSE(obj("spr_toycar1_aaa1").Exists() || CanClick("obj_toycar1_click_bbb"));
  // Of the four pairs aaa to ddd, aaa and ccc are matched, which leaves bbb and ddd.
  EXPECT_TRUE(obj("txt_toycar1_taskpanel_text").ShownText().ends_with("2 left"));
  // The hint names the closed box first. Once that box is open, the same call names both halves of
  // bbb.
  EXPECT_EQ(ToyHint(), std::vector<std::string>{"obj_toycar1_click_aaa"});
  OpenBox("aaa");
  EXPECT_EQ(ToyHint(), (std::vector<std::string>{"spr_toycar1_bbb", "spr_toycar1_bbb1"}));
  Match("bbb");
  Match("ddd");
  EXPECT_FALSE(CanClick("spr_toycar1_eee"));
  OpenBox("ccc");
  // Closing the zone here checks that the last box is still open, with its toy waiting, when the
  // player returns.
  CloseZone();
  Click("gzz_mainstreet1_toycar1");
  Click("spr_toycar1_eee");
  play().Wait(3);
  Click(kFieldCentre);
  play().WaitUntil([this] { return Holds("tweezers"); }, "the tweezers");
  play().Settle();
  Restart();
  EXPECT_TRUE(Holds("tweezers") && obj("spr_mainstreet1_zz_toycar_capopen").Visible());
}

TEST_F(MainStreetTest, AHalfStaysPickedAcrossAClosedZoneAndAWrongPartnerFindsNothing) {
  StartAt("use_windingkey", kStreet);
  Click("gzz_mainstreet1_toycar1");
  Use("windingkey", "gfx_toycar1_windingkey_zone");
  OpenBox("aaa");
  OpenBox("bbb");
  Click("spr_toycar1_ccc");
  CloseZone();
  Click("gzz_mainstreet1_toycar1");
  // With one half picked, the hint names only its partner, which also shows that the pick outlived
  // the closed zone.
  EXPECT_EQ(ToyHint(), std::vector<std::string>{"spr_toycar1_ccc1"});
  Click("spr_toycar1_aaa");
  EXPECT_TRUE(cmn().FindEntry("win_toycar1")->found.empty());
  // The wrong partner drops the pick, so the hint goes back to naming a full pair.
  EXPECT_EQ(ToyHint(), (std::vector<std::string>{"spr_toycar1_aaa", "spr_toycar1_aaa1"}));
  // The halves are pressed in the reverse order to show that either may come first.
  Click("spr_toycar1_ccc1");
  Click("spr_toycar1_ccc");
  EXPECT_EQ(cmn().FindEntry("win_toycar1")->found.size(), 1u);
}

TEST_F(MainStreetTest, TheRouteLightsTheRoad) {
  StartAt("use_routecontinuation", kStreet);
  EXPECT_FALSE(CanClick("gho_mainstreet1_route1"));
  Use("routecontinuation", "gfx_mainstreet1_routecontinuation_zone");
  EXPECT_TRUE(CanClick("gho_mainstreet1_route1"));
}

TEST_F(MainStreetTest, AWonRouteLeadsThroughItsVideoToTheBusStop) {
  StartAt("clk_afterhoroute1", kStreet);
  // The street has no red in its colour until the player has been to the bus stop and come back,
  // when the value is 1.
  EXPECT_EQ(obj(kStreet).GetColor().r, 0);
  play().WaitUntil([this] { return play().Room() == "rm_busstop1"; }, "the bus stop");
  play().Settle();
  Click("grm_busstop1_mainstreet1");
  EXPECT_EQ(obj(kStreet).GetColor().r, 1);
  EXPECT_TRUE(CanClick("grm_mainstreet1_busstop1") && CanClick("grm_mainstreet1_toystoreyard1"));
}

TEST_F(MainStreetTest, TheDanceOpensTheDoorstepEvenWhenItWasCutShort) {
  StartAt("use_littlesnowman", kStreet);
  Click("gfx_mainstreet1_littlesnowman_zone");
  Use("littlesnowman", "gfx_mainstreet1_littlesnowman_zone");
  play().Click("spr_mainstreet1_medallioncylinder");
  // Five seconds are not enough for the dance to end, so the restart interrupts it. The step must
  // then complete with no further press.
  play().Wait(5);
  EXPECT_FALSE(Done("clk_vidsnowmandance"));
  Restart();
  WaitForStep("clk_vidsnowmandance");
  EXPECT_TRUE(Holds("medallioncylinder"));
  EXPECT_TRUE(CanClick("gzz_mainstreet1_frozenrug1") && CanClick("gzz_mainstreet1_lockeddoor1"));
}

TEST_F(MainStreetTest, TheLockShowsOneSignAWheelAfterARestartAndOpensTheStore) {
  StartAt("use_salt", kStreet);
  Click("gzz_mainstreet1_frozenrug1");
  Use("salt", "gfx_frozenrug1_salt_zone");
  Click("spr_frozenrug1_lockwheel");
  EXPECT_FALSE(CanClick("gfx_frozenrug1_tweezers_zone"));
  Click("spr_frozenrug1_button3");
  Click("gfx_frozenrug1_tweezers_zone");
  CloseZone();

  Click("gzz_mainstreet1_lockeddoor1");
  Use("combination", "gfx_lockeddoor1_combination_zone");
  EXPECT_FALSE(CanClick("obj_lockeddoor1_wheel1"));
  Use("lockwheel", "gfx_lockeddoor1_lockwheel_zone");
  TurnWheel(4, 1);
  Restart();
  Click("gzz_mainstreet1_lockeddoor1");
  // One turn takes wheel 4 from its first sign to sign 2, and the restart must show that sign
  // alone.
  EXPECT_EQ(SignsOn(4), std::vector{2});
  TurnWheel(1, 2);
  common_impl().hint.at("clk_lockeddoor1int").customhint();
  // Wheel 1 is right after two turns, so the hint moves on to wheel 2.
  EXPECT_TRUE(common_impl().show_hint.targets.contains("obj_lockeddoor1_wheel2"));
  TurnWheel(2, 3);
  // The wheels need 2, 3, 1 and 1 turns, and wheel 3 still lacks its one.
  EXPECT_FALSE(Done("clk_lockeddoor1int"));
  play().Click("obj_lockeddoor1_wheel3");
  // From the winning press to the open door, the wheels take no press.
  play().WaitUntil(
      [&] {
        // Standing inside the wait's condition, this is checked at each poll and not just once
        // after the press.
        EXPECT_FALSE(CanClick("obj_lockeddoor1_wheel1"));
        return Done("clk_lockeddoor1int");
      },
      "the open door");
  play().Settle();
  EXPECT_TRUE(CanClick("grm_mainstreet1_autopartsstore1"));
}

TEST_F(MainStreetTest, TheDeerLegTakesTheAwlAlong) {
  StartAt("use_tweezers", kStreet);
  Click("gzz_mainstreet1_frozenrug1");
  Use("tweezers", "gfx_frozenrug1_tweezers_zone");
  Click("spr_frozenrug1_deerleg");
  // One press on the leg brings two items, after which the rug has nothing left and its gate
  // closes.
  EXPECT_TRUE(Holds("awl") && Holds("deerleg"));
  EXPECT_FALSE(CanClick("gzz_mainstreet1_frozenrug1"));
}

}  // namespace
}  // namespace sb
