#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/random.h"
#include "game/interface/part_names.h"
#include "levels/level/walkthrough.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kLastStep[] = "use_box";
constexpr char kHintButton[] = "obj_int_button_hint_impl_back";
constexpr char kSkipButton[] = "obj_int_button_skip_button";
constexpr char kTeleportButton[] = "obj_int_dialog_hint_teleport";
constexpr float kSecondsBetweenHints = 3.1f;
constexpr int kMostHints = 5;  // Out of a close-up, out of a zone, to another room, into a zone, the step.

// Where the player has wandered off to before asking.
enum class Vantage { kWhereTheLastStepEnded, kItsRoom, kAnotherRoom, kAZone, kAMiniGameOrScene, kACloseUp };

// Before a step, a player who has wandered off does what the hint button says until it shows a step.
class HintFollower : public StoryTest {
 protected:
  virtual Vantage GetVantage() const = 0;

  // The story has the screen, and the HUD is away or covered.
  bool IsStoryRunning() const {
    return std::ranges::any_of(
        std::array{"int_dialog_character", "int_dialog_video", "int_dialog_story", "int_dialog_ho"},
        [this](const char* dialog) { return obj(dialog).IsShown(); });
  }

  void Wander(const HintEntry& next) {
    const bool in_compound_item = next.room == kCompoundItemRoom;
    switch (GetVantage()) {
      case Vantage::kWhereTheLastStepEnded:
        return;
      case Vantage::kItsRoom:
        if (!in_compound_item) LeaveFor(next.room);
        return;
      case Vantage::kAnotherRoom:
        return LeaveFor(AnotherRoomThan(next.room));
      case Vantage::kAZone:
        return EnterAny({"gzz_"});
      case Vantage::kAMiniGameOrScene:
        return EnterAny({"gmg_", "gho_"});
      case Vantage::kACloseUp:
        return OpenAnyCompoundItem();
    }
  }

  // The first location of the chapter on screen that the player has seen, other than `location`.
  std::string AnotherRoomThan(const std::string& location) const {
    const char chapter = profile_state().Current().common.currentmaproom.back();
    for (const std::string& name : level().game.room_names) {
      if (name.starts_with("rm_") && name.back() == chapter && name != location &&
          Done("opn_" + GetObjectName(name)))
        return name;
    }
    return location;
  }

  // A step done through the pointer, out of the walkthrough's order, as a player may: the way to its place
  // is not under test.
  void DoByHand(const std::string& step) { ASSERT_TRUE(TryByHand(step)) << step; }

  // The same, false when the step's place or its target takes no press now. Puzzles, compound items and steps
  // with a hint of their own are left to the bot.
  bool TryByHand(const std::string& step) {
    if (IsStoryRunning()) return false;  // A film or a talk has the screen.
    if (step.starts_with("opn_")) {
      const std::string passage = "grm_" + GetObjectName(play().Room()) + "_" + GetObjectName(step);
      if (!CanClick(passage)) return false;
      Click(passage);
      return Finish(step);
    }
    const HintEntry& row = common_impl().hint.at(step);
    if (row.type == HintType::kWin || row.room == kCompoundItemRoom || row.customhint) return false;
    if (row.type == HintType::kUse && !Holds(row.inv_obj)) return false;
    if (!Done("opn_" + GetObjectName(row.room))) return false;  // A player cannot be there yet.
    interface().ComplexInvHide();
    if (play().Room() != row.room) WalkTo(row.room);
    if (common().GetCurrentSubRoom() != row.zz) {
      if (common().IsInSubRoom()) CloseZone();
      if (!row.zz.empty()) {
        if (!CanClick(row.zz_gate)) return false;
        Click(row.zz_gate);
      }
    }
    const std::string target = row.type == HintType::kGet ? row.get_obj : row.use_place;
    const std::string click_zone = "gfx_" + GetObjectName(row.get_obj);
    if (row.type == HintType::kGet && !CanClick(target) && CanClick(click_zone)) {
      Click(click_zone);
    } else if (!CanClick(target)) {
      return false;
    } else if (row.type == HintType::kUse) {
      Use(row.inv_obj, row.use_place);
    } else {
      Click(target);
    }
    return Finish(step);
  }

  // Through the passage where there is one, as a player goes.
  void WalkTo(const std::string& location) {
    if (common().IsInSubRoom()) CloseZone();
    const std::string passage = "grm_" + GetObjectName(play().Room()) + "_" + GetObjectName(location);
    if (CanClick(passage)) {
      Click(passage);
      play().Wait(2);
      play().Settle();
    }
    if (play().Room() != location) GoTo(location);
  }

  // After a step's press: its film skipped, the game settled.
  bool Finish(const std::string& step) {
    play().Wait(kSecondsBetweenHints);
    if (CanClick("obj_int_dialog_video_skip")) SkipVideo();
    play().Settle();
    return Done(step);
  }

  void LeaveFor(const std::string& location) {
    if (!Done("opn_" + GetObjectName(location))) return;
    interface().ComplexInvHide();
    if (common().IsInSubRoom()) ld().CloseSubRoom();
    play().Settle();
    if (play().Room() != location) GoTo(location);
  }

  void EnterAny(const std::vector<std::string>& prefixes) {
    LeaveFor(profile_state().Current().common.currentmaproom);
    std::vector<std::string> gates = ld().SmartHint_GetObjGates(play().Room());
    std::erase_if(gates, [&](const std::string& gate) {
      return std::ranges::count(prefixes, gate.substr(0, prefixes.front().size())) == 0 || !CanClick(gate);
    });
    if (!gates.empty()) Click(gates[turn_++ % gates.size()]);
  }

  void OpenAnyCompoundItem() {
    std::vector<std::string> items = play().Items();
    std::erase_if(items, [this](const std::string& item) { return !IsCompound(item); });
    if (items.empty() || !interface().GetCurrentComplexInv().empty()) return;
    if (obj("int_inventory").IsInputEnabled() && CanClick(kHintButton))
      OpenItem(items[turn_++ % items.size()]);
  }

  bool IsCompound(const std::string& item) const {
    return item.starts_with("inv_") && obj("inv_complex_" + GetObjectName(item)).Exists();
  }

  // The objects that have got a pointer.
  std::set<std::string> AskForHint() {
    const std::set<std::string> earlier = common_impl().show_hint.targets;
    const int asked = profile_state().hint_counter;
    Click(kHintButton);
    EXPECT_EQ(profile_state().hint_counter, asked + 1);
    std::set<std::string> targets = common_impl().show_hint.targets;
    std::erase_if(targets, [&](const std::string& target) { return earlier.contains(target); });
    play().Wait(1);  // The bar may have to scroll.
    for (const std::string& target : targets) {
      const Obj pointer = obj("obj_hint_" + target);
      const Rect box = obj(target).BoundsIn();
      const Vec2 at = pointer.PosIn();
      EXPECT_TRUE(pointer.IsShown()) << target;
      EXPECT_TRUE(at.x >= box.x && at.x <= box.x + box.w && at.y >= box.y && at.y <= box.y + box.h)
          << "the pointer at " << at.x << "," << at.y << " misses " << target << " at " << box.x << ","
          << box.y << " in " << common_impl().GetCurrentPlace() << ", zone " << common().GetCurrentSubRoom()
          << (obj(play().Room()).IsInputEnabled() ? "" : ", the room shut");
    }
    return targets;
  }

  // Whether the pointers show an open step that the player can do on the spot.
  bool ShowsDoableStep(const std::set<std::string>& targets) const {
    if (targets.empty()) return false;
    const bool in_reach = std::ranges::all_of(targets, [this](auto& name) { return CanClick(name); });
    return std::ranges::any_of(common_impl().hint, [&](const auto& entry) {
      const auto& [step, row] = entry;
      if (Done(step)) return false;
      // A puzzle may point at a marker that takes no press.
      if (row.customhint) return row.zz == common_impl().GetCurrentPlace();
      if (row.type == HintType::kUse) return in_reach && targets == std::set{row.inv_obj, row.use_place};
      if (row.type != HintType::kGet) return in_reach && targets.contains(row.use_place);
      // A take's click zone may lie under its own picture, which a press there takes.
      return (in_reach || CanClick(row.get_obj)) &&
             (targets.contains(row.get_obj) || targets.contains("gfx_" + GetObjectName(row.get_obj)));
    });
  }

  // What a press at the middle of each target reaches, for a failure's message.
  std::string Reach(const std::set<std::string>& targets) const {
    std::string reach;
    for (const std::string& target : targets) {
      reach += "; " + target + " gives " + engine().GetInput().HitTest(obj(target).BoundsIn().Centre());
    }
    return reach;
  }

  // What to press for a pointer that shows the way; "" when it shows something else.
  std::string WayShownBy(const std::set<std::string>& targets) const {
    if (targets.size() != 1) return "";
    const std::string& target = *targets.begin();
    if (target == kZoneCloseButton) return target + "_over";
    const bool is_gate = target.starts_with("g") && !target.starts_with("gfx_");
    const bool is_exit =
        target == kCloseUpCloseButton || target == ld().NoteOpened || target.ends_with("_exit");
    return is_gate || is_exit || IsCompound(target) ? target : "";
  }

  void Follow() {
    std::string trail = common_impl().GetCurrentPlace();
    for (int hints = 0; hints < kMostHints; ++hints) {
      play().Wait(kSecondsBetweenHints);
      play().Settle();
      if (IsStoryRunning() || CanClick(kSkipButton)) return;
      ASSERT_TRUE(CanClick(kHintButton)) << trail;
      const bool is_searching = play().Room().starts_with("ho_") || !room().CurrentModule()->mini_ho.empty();
      const std::set<std::string> targets = AskForHint();
      trail += " > " + testing::PrintToString(targets);
      if (CanClick(kTeleportButton)) {
        const Obj thumbnail = obj("spr_int_dialog_hint");
        const std::string picture = thumbnail.Res();
        EXPECT_GT(thumbnail.DrawSize().x, 0) << picture;
        Click(kTeleportButton);
        EXPECT_THAT(picture, testing::HasSubstr("/" + play().Room() + "/")) << trail;
      } else if (const std::string way = WayShownBy(targets); !way.empty()) {
        ASSERT_TRUE(CanClick(way)) << trail;
        Click(way);
        if (way.starts_with("grm_")) return;  // A first visit is a step of its own.
      } else {
        EXPECT_TRUE(is_searching ? !obj("int_effects_impl").Children().empty() : ShowsDoableStep(targets))
            << trail << Reach(targets);
        ++steps_shown;
        return;
      }
    }
    ADD_FAILURE() << "the hints go round in circles: " << trail;
  }

  int steps_shown = 0;

 private:
  std::size_t turn_ = 0;
};

// Before every step of the first chapter.
class FollowingTheHint : public HintFollower, public testing::WithParamInterface<Vantage> {
 protected:
  Vantage GetVantage() const override { return GetParam(); }
};

TEST_P(FollowingTheHint, LeadsToSomethingDoableAtEveryStep) {
  StartAt("opn_entrypoint", "rm_entrypoint");
  for (const std::string& step : StoryWalkthrough()) {
    SCOPED_TRACE("before " + step);
    play().Wait(1);
    if (!Done(step) && !IsStoryRunning()) {
      if (const HintEntry* row = common_impl().FindHint(step)) Wander(*row);
      Follow();
    }
    if (step == kLastStep) break;
    PlayTo(step);
  }
  EXPECT_GT(steps_shown, 140) << "too many steps were passed over for this to prove anything";
}

INSTANTIATE_TEST_SUITE_P(From, FollowingTheHint,
                         testing::Values(Vantage::kWhereTheLastStepEnded, Vantage::kItsRoom,
                                         Vantage::kAnotherRoom, Vantage::kAZone, Vantage::kAMiniGameOrScene,
                                         Vantage::kACloseUp));

// A stretch of the story played in the order the hint itself leads, which takes up whatever is nearest and so
// reaches states that the walkthrough's order never does: other things done first, other things left over.
struct Stretch {
  const char* first;  // Where it starts, as a saved game.
  const char* room;
  const char* last;
  std::vector<std::string> left_undone = {};  // Earlier steps that the saved game has not done.
  std::vector<std::string> by_hand = {};      // Then done through the pointer, in this order.
};

void PrintTo(const Stretch& stretch, std::ostream* out) {
  *out << stretch.first;
  for (const std::string& step : stretch.by_hand) *out << "," << step;
}

class FollowingTheHintInOtherOrders : public HintFollower,
                                      public testing::WithParamInterface<std::tuple<Stretch, Vantage>> {
 protected:
  Vantage GetVantage() const override { return std::get<1>(GetParam()); }
  const Stretch& GetStretch() const { return std::get<0>(GetParam()); }
};

TEST_P(FollowingTheHintInOtherOrders, LeadsToSomethingDoableAtEveryStep) {
  const Stretch& stretch = GetStretch();
  not_done = stretch.left_undone;
  StartAt(stretch.first, stretch.room);
  for (const std::string& step : stretch.by_hand) {
    DoByHand(step);
    if (HasFatalFailure()) return;
  }
  const std::vector<std::string> walkthrough = StoryWalkthrough();
  const auto begin = std::ranges::find(walkthrough, stretch.first);
  const auto end = std::ranges::find(walkthrough, stretch.last);
  ASSERT_TRUE(begin < end && end != walkthrough.end());
  int asked = 0;
  for (auto step = begin; step <= end; ++step) {
    SCOPED_TRACE("before " + *step);
    play().Wait(1);
    if (!Done(*step) && !IsStoryRunning()) {
      if (const HintEntry* row = common_impl().FindHint(*step)) Wander(*row);
      Follow();
      ++asked;
    }
    PlayTo(*step, {.order = TestBot::Order::kNearestFirst});
  }
  EXPECT_GT(steps_shown, asked / 2) << "too many steps were passed over for this to prove anything";
}

INSTANTIATE_TEST_SUITE_P(
    From, FollowingTheHintInOtherOrders,
    testing::Combine(testing::Values(Stretch{"opn_townsquare2", "rm_townsquare2", "clk_outro2"},
                                     Stretch{"opn_outsideentrance3", "rm_outsideentrance3", "clk_vidgohome"}),
                     testing::Values(Vantage::kWhereTheLastStepEnded, Vantage::kItsRoom,
                                     Vantage::kAnotherRoom, Vantage::kAMiniGameOrScene, Vantage::kAZone,
                                     Vantage::kACloseUp)));

// The sewing street played in orders of a player's own: the baubles set in the basement before the mailbox's
// flag is tied, the broken hot-air gun left in the mailbox for a while, the studio's advertisement left on
// the alley's board; the hint asked from the alley and the street in turn.
constexpr char kSewingStreetStart[] = "opn_sewingstreet2";
constexpr char kSewingStreetEnd[] = "get_glue";

INSTANTIATE_TEST_SUITE_P(
    SewingStreet, FollowingTheHintInOtherOrders,
    testing::Combine(testing::Values(Stretch{.first = kSewingStreetStart,
                                             .room = "rm_snowyalley2",
                                             .last = kSewingStreetEnd,
                                             .by_hand = {kSewingStreetStart, "clk_animclosed", "get_threads",
                                                         "use_blueball", "use_redball"}},
                                     Stretch{
                                         .first = kSewingStreetStart,
                                         .room = "rm_snowyalley2",
                                         .last = kSewingStreetEnd,
                                         .by_hand = {kSewingStreetStart, "clk_animclosed", "use_blueball",
                                                     "get_brokenhotairgun2", "use_redball", "get_threads"}},
                                     Stretch{.first = kSewingStreetStart,
                                             .room = "rm_snowyalley2",
                                             .last = kSewingStreetEnd,
                                             .left_undone = {"get_studioad", "clk_animstudiopath"},
                                             .by_hand = {kSewingStreetStart, "clk_animclosed", "use_redball",
                                                         "use_blueball"}}),
                     testing::Values(Vantage::kWhereTheLastStepEnded, Vantage::kItsRoom,
                                     Vantage::kAnotherRoom, Vantage::kAZone, Vantage::kACloseUp)));

// A stretch of the story played in random orders: at each state a thing that can be done on the spot is done
// through the pointer, picked at random, the game is now and then quit and taken up again, and the hint is
// then followed from a place picked at random. These are the states that a player who keeps to no order
// reaches, as the monkey runs do; a loop between two places would show here. The sewing street and the alley,
// where players met one, get more seeds than the chapters as a whole.
struct RandomStretch {
  const char* first;  // Where it starts, as a saved game.
  const char* room;
  const char* last;
};

void PrintTo(const RandomStretch& stretch, std::ostream* out) { *out << stretch.first; }

class FollowingTheHintInRandomOrders : public HintFollower,
                                       public testing::WithParamInterface<std::tuple<RandomStretch, int>> {
 protected:
  Vantage GetVantage() const override { return vantage_; }

  Vantage vantage_ = Vantage::kWhereTheLastStepEnded;
};

// "seed2_opn_townsquare2": the sanitizer run, which is slower, leaves out the seeds after the first.
std::string SeedFirst(const testing::TestParamInfo<std::tuple<RandomStretch, int>>& info) {
  const auto& [where, seed] = info.param;
  return "seed" + std::to_string(seed) + "_" + where.first;
}

TEST_P(FollowingTheHintInRandomOrders, LeadsToSomethingDoableInEveryState) {
  const auto& [where, seed] = GetParam();
  Random random(static_cast<std::uint64_t>(seed));
  StartAt(where.first, where.room);
  const std::vector<std::string> walkthrough = StoryWalkthrough();
  const std::vector<std::string> stretch(std::ranges::find(walkthrough, where.first),
                                         std::ranges::find(walkthrough, where.last) + 1);
  const int most_turns = 3 * static_cast<int>(stretch.size());
  std::string order;
  for (int turn = 0; turn < most_turns && !Done(where.last); ++turn) {
    std::vector<std::string> open;
    for (const std::string& step : stretch) {
      if (!Done(step) && (step.starts_with("opn_") || common_impl().FindHint(step))) open.push_back(step);
    }
    SCOPED_TRACE("after" + order);
    std::vector<std::string> tries = open;
    for (std::size_t index = tries.size(); index > 1; --index) {
      std::swap(tries[index - 1], tries[random.Int(0, static_cast<int>(index) - 1)]);
    }
    const auto done_by_hand = std::ranges::find_if(
        tries, [this](const std::string& step) { return !step.starts_with("opn_") && TryByHand(step); });
    if (done_by_hand != tries.end()) {
      order += " " + *done_by_hand;
    } else {
      PlayTo(open.front());
      order += " (" + open.front() + ")";
    }
    if (HasFatalFailure()) return;
    if (Done(where.last)) break;
    play().Wait(1);
    if (IsStoryRunning()) continue;
    if (random.Int(1, 3) == 1) {
      Restart();
      order += " (restart)";
      play().Wait(1);
      if (IsStoryRunning()) continue;
    }
    const std::string next =
        *std::ranges::find_if(stretch, [this](const std::string& step) { return !Done(step); });
    vantage_ = std::array{Vantage::kWhereTheLastStepEnded, Vantage::kAnotherRoom, Vantage::kAZone,
                          Vantage::kACloseUp}[static_cast<std::size_t>(random.Int(0, 3))];
    if (const HintEntry* row = common_impl().FindHint(next)) Wander(*row);
    Follow();
    if (HasFatalFailure()) return;
  }
  EXPECT_TRUE(Done(where.last)) << order;
}

INSTANTIATE_TEST_SUITE_P(SewingStreet, FollowingTheHintInRandomOrders,
                         testing::Combine(testing::Values(RandomStretch{kSewingStreetStart, "rm_snowyalley2",
                                                                        kSewingStreetEnd}),
                                          testing::Range(1, 17)),
                         SeedFirst);

INSTANTIATE_TEST_SUITE_P(
    Chapters, FollowingTheHintInRandomOrders,
    testing::Combine(testing::Values(RandomStretch{"opn_entrypoint", "rm_entrypoint", "use_box"},
                                     RandomStretch{"opn_townsquare2", "rm_townsquare2", "clk_outro2"},
                                     RandomStretch{"opn_outsideentrance3", "rm_outsideentrance3",
                                                   "clk_vidgohome"}),
                     testing::Range(1, 5)),
    SeedFirst);

// A press that the globe turns away comes only while it shows its recharge, whatever the hint pointed at
// (here the gate of a zone).
using GlobeRecharge = StoryTest;

TEST_F(GlobeRecharge, LastsAsLongAsPressesAreTurnedAway) {
  StartAt("get_longbranch", "rm_townsquare2");
  const auto recharging = [this] { return obj("vid_int_button_hint_close").IsShown(); };
  const auto counted = [this] { return profile_state().hint_counter; };
  play().Wait(2);
  play().Click(kHintButton);
  ASSERT_EQ(counted(), 1);
  EXPECT_TRUE(common_impl().show_hint.targets.contains("gzz_townsquare2_parkgate2"));
  for (int tick = 1; tick <= 10; ++tick) {
    play().Wait(0.25f);
    EXPECT_TRUE(recharging()) << "after " << tick * 0.25f << " s";
  }
  play().Click(kHintButton);
  EXPECT_EQ(counted(), 1);
  play().Wait(0.6f);
  EXPECT_FALSE(recharging());
  play().Click(kHintButton);
  EXPECT_EQ(counted(), 2);
}

}  // namespace
}  // namespace sb
