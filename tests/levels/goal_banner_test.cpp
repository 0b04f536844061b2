#include <gtest/gtest.h>

#include <string>

#include "game/core/names.h"
#include "game/interface/dialogs/int_dialog_task.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kBanner[] = "obj_int_dialog_task";
constexpr char kGoal[] = "txt_int_dialog_task_description";
constexpr char kTalkOn[] = "obj_int_dialog_character_input";
constexpr float kSample = 0.1f;
constexpr float kPlayersPace = 1;  // Between the clicks that take a conversation on.
constexpr float kCloseClipAtMost = 1;

// A conversation that sets a goal as it ends, in each chapter.
struct GoalTalk {
  const char* name;
  const char* step;
  const char* room;
};

void PrintTo(const GoalTalk& talk, std::ostream* out) { *out << talk.name; }

constexpr GoalTalk kGoalTalks[] = {
    {"FirstChapter", "dlg_toystoreyard1_jonathan1", "rm_toystoreyard1"},
    {"SecondChapter", "dlg_townsquare2_bob2", "rm_townsquare2"},
    {"ThirdChapter", "dlg_reception3_secretary1", "rm_reception3"},
};

// What the goal's banner showed, read off the screen from its coming to its going.
struct BannerWatch {
  std::string last_text;
  float up = 0;     // Seconds on screen.
  float whole = 0;  // Seconds with the whole goal on it.
};

class GoalBannerTest : public StoryTest {
 protected:
  bool BannerUp() const { return obj(kBanner).Alpha() > 0; }
  // The words of the current goal.
  std::string Words() const {
    return engine().strings.Get("str_dialog_task_" + profile_state().task_current[chapter().progress]);
  }

  // Talks through the pointer at a player's pace, with no settling after the last click.
  void Talk(const std::string& zone) {
    Click(zone);
    WaitFor(kTalkOn);
    while (CanClick(kTalkOn)) {
      play().Click(kTalkOn);
      play().Wait(kPlayersPace);
    }
  }

  void WaitForBanner() {
    play().WaitUntil([this] { return BannerUp(); }, "the goal's banner");
  }

  BannerWatch Watch() {
    BannerWatch watch;
    while (BannerUp() && watch.up < 60) {
      watch.last_text = obj(kGoal).ShownText();
      if (watch.last_text == Words()) watch.whole += kSample;
      watch.up += kSample;
      play().Wait(kSample);
    }
    return watch;
  }

  // Typed out, held as long as it typed, and closed with its clip: whatever else is on screen.
  void ExpectTypedAndHeld(const BannerWatch& watch) {
    constexpr float kShowed = IntDialogTask::SHOWED_TIME;
    EXPECT_EQ(watch.last_text, Words());
    EXPECT_GE(watch.up, 2 * kShowed - 2 * kSample);
    EXPECT_LE(watch.up, 2 * kShowed + kCloseClipAtMost);
    EXPECT_GE(watch.whole, kShowed - 2 * kSample);
  }
};

class GoalBannerAfterTalkTest : public GoalBannerTest, public testing::WithParamInterface<GoalTalk> {};

// The banner comes up beside the remark after the talk, and the player clicks at it as it types, as at the
// talk before it: it closes at once.
TEST_P(GoalBannerAfterTalkTest, ClosesAtAClickAsItTypes) {
  const std::string step = GetParam().step;
  StartAt(step, GetParam().room);
  const std::string zone = "gfx_" + NamePart(GetParam().room, 2) + "_" + step + "_zone";
  Talk(zone);
  WaitForBanner();
  play().Wait(kSample);
  ASSERT_NE(obj(kGoal).ShownText(), Words()) << "still typing";
  play().Click(kBanner);
  EXPECT_LE(Watch().up, kCloseClipAtMost) << "closed with its clip, before the typing is over";
}

INSTANTIATE_TEST_SUITE_P(Chapters, GoalBannerAfterTalkTest, testing::ValuesIn(kGoalTalks),
                         [](const auto& info) { return std::string(info.param.name); });

// A conversation that begins while the goal types closes the banner, which does not come back after it.
TEST_F(GoalBannerTest, StaysClosedAfterAConversationThatBeganAsItTyped) {
  StartAt("dlg_entrypoint_nick2", "rm_entrypoint");
  interface().SetTask("leveltask_2");
  play().Wait(1);
  ASSERT_TRUE(BannerUp());
  Click("gfx_entrypoint_dlg_entrypoint_nick2_zone");
  WaitFor(kTalkOn);
  EXPECT_FALSE(BannerUp()) << "over the conversation";
  while (CanClick(kTalkOn)) {
    play().Click(kTalkOn);
    play().Wait(kPlayersPace);
    EXPECT_FALSE(BannerUp()) << "back in the conversation";
  }
  play().Wait(2 * IntDialogTask::SHOWED_TIME);
  EXPECT_FALSE(BannerUp()) << "back after the conversation";
  EXPECT_EQ(profile_state().task_current[ProgressType::kStd], "leveltask_2");
}

// Sam's door opens in its close-up, which closes by itself, and the player walks straight into his room as
// the goal types; the room's remark comes beside the banner, which types on and stays its time.
TEST_F(GoalBannerTest, TypesOutWholeBesideTheRemarkOfTheRoomItLeadsTo) {
  StartAt("use_massivehandle", "rm_mayusapartment3");
  Click("gzz_mayusapartment3_samsbedroomdoor3");
  Use("massivehandle", "gfx_samsbedroomdoor3_massivehandle_zone");
  WaitForBanner();
  const double came_up = engine().Now();
  EXPECT_EQ(obj("txt_int_dialog_task_header").Text(), "str_dialog_task_header_new_task");
  ASSERT_EQ(profile_state().task_current[ProgressType::kStd], "leveltask_44");
  play().Click("grm_mayusapartment3_samsbedroom3");
  BannerWatch watch = Watch();
  watch.up = static_cast<float>(engine().Now() - came_up);
  ExpectTypedAndHeld(watch);
  EXPECT_EQ(play().Room(), "rm_samsbedroom3");
}

// A goal whose step ends in a talk, or in a story told, that leads the player on to another talk or take:
// once that step is done the goal is another, which tells what comes next, whether the talk that follows
// opens by itself or waits for the player.
struct GoalStep {
  const char* name;
  const Chapter& (*chapter)();
  int goal;
  const char* step;  // The last that the goal's words ask for.
  const char* room;  // Where the saved game stands.
};

void PrintTo(const GoalStep& goal, std::ostream* out) { *out << goal.name; }

class GoalMovesOnTest : public GoalBannerTest, public testing::WithParamInterface<GoalStep> {
 protected:
  std::string Id() const {
    const std::string prefix = chapter().progress == ProgressType::kStd ? "leveltask_" : "leveltask_ce_";
    return prefix + std::to_string(GetParam().goal);
  }
};

TEST_P(GoalMovesOnTest, OnceItsStepIsDone) {
  PlayChapter(GetParam().chapter());
  const std::string step = GetParam().step;
  edit_profile = [this](ProfileState& profile) { profile.task_current[chapter().progress] = Id(); };
  StartAt(step, GetParam().room);
  ASSERT_EQ(profile_state().task_current[chapter().progress], Id());
  PlayTo(step);
  // What comes by itself after the step: a talk, a film.
  play().Wait(2);
  if (CanClick(kTalkOn)) TalkThrough();
  if (CanClick("obj_int_dialog_video_skip")) SkipVideo();
  play().Settle();
  EXPECT_NE(profile_state().task_current[chapter().progress], Id()) << Words();
}

INSTANTIATE_TEST_SUITE_P(
    Chapters, GoalMovesOnTest,
    testing::Values(GoalStep{"JonathansStory", StoryChapter, 4, "clk_jonathanstory", "rm_toystoreyard1"},
                    GoalStep{"VanRunning", StoryChapter, 20, "clk_aftermgrepaircar1", "rm_busstop1"},
                    GoalStep{"InvoiceShown", StoryChapter, 21, "use_invoicecopy", "rm_busstop1"},
                    GoalStep{"SuitSewn", StoryChapter, 34, "dlg_tailorshop2_tailor2", "rm_tailorshop2"},
                    GoalStep{"CostumeToBob", StoryChapter, 35, "use_santacostume", "rm_townsquare2"},
                    GoalStep{"PotToBob", StoryChapter, 38, "use_cauldron", "rm_townsquare2"},
                    GoalStep{"NickByTheDoor", StoryChapter, 48, "dlg_jacobshouse3_nick4", "rm_jacobshouse3"},
                    GoalStep{"ParkClues", BonusChapter, 4, "get_diceext", "rm_catstownparkext"},
                    GoalStep{"EvidenceShown", BonusChapter, 6, "use_evidenceext", "rm_juscelinashouseext"}),
    [](const auto& info) { return std::string(info.param.name); });

// The longest goal of each chapter, with a remark that comes up as it types.
struct LongGoal {
  const char* name;
  const Chapter& (*chapter)();
  const char* goal;
  const char* remark;
};

void PrintTo(const LongGoal& goal, std::ostream* out) { *out << goal.name; }

class LongestGoalTest : public GoalBannerTest, public testing::WithParamInterface<LongGoal> {};

TEST_P(LongestGoalTest, IsTypedAndHeldItsTimeWhateverIsSaidBeside) {
  PlayChapter(GetParam().chapter());
  StartAt(chapter().opening_step, chapter().start_room);
  play().Settle();
  interface().SetTask(GetParam().goal);
  WaitForBanner();
  constexpr float kTypedBefore = 1.5f;
  play().Wait(kTypedBefore);
  ASSERT_NE(obj(kGoal).ShownText(), Words()) << "still typing";
  ld().ShowBbt(GetParam().remark);
  BannerWatch watch = Watch();
  watch.up += kTypedBefore;
  ExpectTypedAndHeld(watch);
}

INSTANTIATE_TEST_SUITE_P(
    Chapters, LongestGoalTest,
    testing::Values(LongGoal{"Story", StoryChapter, "leveltask_41", "bbt_outsideentrance3_frontdoor"},
                    LongGoal{"Bonus", BonusChapter, "leveltask_ce_1", "bbt_sophisticatedlockext_keyhole"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sb
