#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/devtools/bot/bot_controller.h"
#include "game/hubs.h"
#include "game/interface/dialogs/int_blackbartext.h"
#include "levels/level/walkthrough.h"
#include "tests/levels/first_chapter_remarks.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kLastStep[] = "clk_outro1";
constexpr char kChapterTwoEnd[] = "clk_outro2";
constexpr char kStoryEnd[] = "clk_outro3";
constexpr char kTaskPrefix[] = "leveltask_";
constexpr char kChapterTwoStart[] = "opn_townsquare2";
// Long enough to begin reading a remark, short of the bot's next move, which is held meanwhile.
constexpr float kAMoment = 2;
constexpr char kAfterPrefix[] = "bbt_after_";
constexpr char kWinPrefix[] = "win_";

// The steps of the second and third chapters: those after the first chapter's closing film.
std::set<std::string> LaterChaptersSteps() {
  const std::vector<std::string> all = StoryWalkthrough();
  return {std::ranges::find(all, std::string(kLastStep)) + 1, all.end()};
}

// Whether a step of the second or third chapter ends by saying its own "bbt_after_<step>": a compound item's
// first opening, and these. The town's puzzles, uses, takes and clicks say nothing of their own at their end.
bool EndsWithItsAfterRemark(const std::string& step) {
  static const std::set<std::string> kSayingOne = {"dlg_townsquare2_bob1",
                                                   "dlg_townsquare2_bob2",
                                                   "dlg_townsquare2_bob3",
                                                   "dlg_townsquare2_bob4",
                                                   "dlg_tailorshop2_tailor0",
                                                   "dlg_tailorshop2_tailor1",
                                                   "dlg_tailorshop2_tailor2",
                                                   "dlg_mayusapartment3_mayu1",
                                                   "dlg_reception3_secretary1",
                                                   "clk_vidnomoney",
                                                   "clk_vidsuit",
                                                   "clk_animstudiopath",
                                                   "clk_vidangrysam",
                                                   "use_fluffytail"};
  return kSayingOne.contains(step) || (step.starts_with("clk_") && step.ends_with("opn"));
}

// The uses of those chapters whose end says what they did, and its words: each stands on the bar once the
// use has ended, and a while after.
const std::map<std::string, std::string> kUsesThatSaySo = {
    {"use_fluffytail", "bbt_after_use_fluffytail"},
    {"use_fuse", "bbt_after_clk_illumination_2"},
};

// The bot playing the main story as a player would, from a new game.
class PlayThroughTest : public StoryTest {
 protected:
  void StartNewGame() { StartAt("opn_entrypoint", "rm_entrypoint"); }
  void ExpectChapterDone(const std::string& last_step = kLastStep) const {
    for (const std::string& step : StoryWalkthrough()) {
      EXPECT_TRUE(Done(step)) << step;
      if (step == last_step) break;
    }
  }

  bool BarSays(const std::string& remark) const {
    return modules().Find<IntBlackbartext>()->isalreadyshow && obj("txt_int_blackbartext").Text() == remark;
  }

  // Plays the first chapter to its end, reading the bar as each step ends. A step that has something to say
  // has said it, and it still stands a moment later, so that a refusal said before it gives way and nothing
  // of the step's own puts it away unread; any other step leaves no word of its own there.
  void PlayTheFirstChapterReadingTheBar() {
    std::vector<std::string> open = StoryWalkthrough();
    open.erase(std::ranges::find(open, kChapterTwoStart), open.end());
    std::string speaking;
    const auto read_the_bar = [&] {
      for (auto step = open.begin(); step != open.end();) {
        if (!Done(*step)) {
          ++step;
          continue;
        }
        const std::string remark = "bbt_after_" + *step;
        const bool speaks = SpeaksAfter(*step);
        if (speaks && engine().strings.Has(remark)) {
          speaking = *step;
          open.erase(step);
          return true;
        }
        EXPECT_FALSE(BarSays(remark)) << *step << " has nothing to say";
        step = open.erase(step);
      }
      return false;
    };
    while (!PlayTo(kLastStep, {.interrupt = read_the_bar})) {
      const std::string remark = "bbt_after_" + speaking;
      EXPECT_TRUE(BarSays(remark)) << "as " << speaking << " ends";
      play().Wait(kAMoment);
      EXPECT_TRUE(BarSays(remark) && obj("int_blackbartext_impl").Alpha() == 1)
          << "a moment after " << speaking;
    }
  }
};

// One long run: the first chapter hands over to the second, which the bot plays to its end.
TEST_F(PlayThroughTest, ChaptersOneAndTwoInWalkthroughOrderWithTutorials) {
  tutorials = true;
  StartNewGame();
  PlayTheFirstChapterReadingTheBar();
  ExpectChapterDone();
  EXPECT_EQ(play().Room(), "rm_townsquare2");
  EXPECT_THAT(play().Items(), testing::UnorderedElementsAre("inv_awl", "inv_blueball", "inv_burntgarland2"));

  PlayTo(kChapterTwoEnd);
  ExpectChapterDone(kChapterTwoEnd);
  EXPECT_EQ(play().Room(), "rm_outsideentrance3");
}

// In the hint's order too the key tasks only go forward, to the story's last. On the way, the bar of the
// second and third chapters says a step's own after-remark only where that step ends with one, and the words
// of a use that says what it did stay there to be read.
TEST_F(PlayThroughTest, TheWholeStoryAsTheHintLeads) {
  StartNewGame();
  int task = 0;
  const auto note_task = [&] {
    const std::string current = profile_state().task_current[ProgressType::kStd];
    if (!current.starts_with(kTaskPrefix)) return;
    const int number = std::stoi(current.substr(std::string_view(kTaskPrefix).size()));
    EXPECT_GE(number, task) << current;
    task = number;
  };
  const std::set<std::string> later_steps = LaterChaptersSteps();
  const auto bar = [&] { return obj("txt_int_blackbartext").Text(); };
  std::string said;
  const auto note_remark = [&] {
    if (!modules().Find<IntBlackbartext>()->isalreadyshow || bar() == said) return;
    said = bar();
    if (!said.starts_with(kAfterPrefix)) return;
    const std::string step = said.substr(std::string_view(kAfterPrefix).size());
    if (later_steps.contains(step) && !step.starts_with(kWinPrefix)) {
      EXPECT_TRUE(EndsWithItsAfterRemark(step)) << said;
    }
  };
  std::set<std::string> uses_ended;
  std::string use_just_ended;
  const auto note_use = [&] {
    for (const auto& [use, words] : kUsesThatSaySo) {
      if (uses_ended.contains(use) || !Done(use)) continue;
      uses_ended.insert(use);
      use_just_ended = use;
      return true;
    }
    return false;
  };
  const auto says = [&](const std::string& words) {
    return modules().Find<IntBlackbartext>()->isalreadyshow && bar() == words &&
           obj("int_blackbartext_impl").Alpha() == 1;
  };
  const PlayToOptions how = {.order = TestBot::Order::kNearestFirst, .interrupt = [&] {
                               note_task();
                               note_remark();
                               return note_use();
                             }};
  while (!PlayTo(kStoryEnd, how)) {
    const std::string& words = kUsesThatSaySo.at(use_just_ended);
    play().Settle();
    constexpr float kShowing = 0.5f;
    constexpr float kAMomentLater = 3;
    play().Wait(kShowing);
    EXPECT_TRUE(says(words)) << use_just_ended << " has ended, and the bar says " << bar();
    play().Wait(kAMomentLater);
    EXPECT_TRUE(says(words)) << use_just_ended << " a moment later";
  }
  EXPECT_EQ(uses_ended.size(), kUsesThatSaySo.size());
  ExpectChapterDone(kStoryEnd);
  // The story's last task is the one that its last step ends.
  const std::vector<LevelTask> tasks = StoryTasks();
  const auto last = std::ranges::find(tasks, std::string("use_daddysandwiches"), &LevelTask::end);
  EXPECT_EQ(task, static_cast<int>(last - tasks.begin()) + 1);
}

// No take, use, click, film or conversation of the second and third chapters has an after-remark in the
// texts unless its end says one, whichever way it is reached.
TEST_F(PlayThroughTest, LaterChaptersHaveAfterRemarksOnlyWhereTheirStepsSayThem) {
  StartNewGame();
  for (const std::string& step : LaterChaptersSteps()) {
    if (step.starts_with(kWinPrefix)) continue;
    if (engine().strings.Has(kAfterPrefix + step)) {
      EXPECT_TRUE(EndsWithItsAfterRemark(step)) << step;
    }
  }
}

// The third chapter's first stretch, from the street to Sam's door, with the street's rubbing and lock.
TEST_F(PlayThroughTest, TheThirdChapterFromTheStreetToSamsDoor) {
  StartAt("opn_outsideentrance3", "rm_outsideentrance3");
  ASSERT_TRUE(PlayTo("use_massivehandle"));
  for (const char* step : {"clk_flowerbed3int", "win_intercomlock3", "win_coffeetable3", "get_toyfish"})
    EXPECT_TRUE(Done(step)) << step;
}

TEST_F(PlayThroughTest, StopsRightAfterItsGoal) {
  StartNewGame();
  PlayTo("get_waxstick");
  EXPECT_TRUE(Holds("waxstick"));
  EXPECT_FALSE(Done("get_cigarettelighter"));
  EXPECT_THROW(PlayTo("get_nothing"), PlayError);
}

TEST_F(PlayThroughTest, TakesOverWhateverIsLeftOpen) {
  StartNewGame();
  PlayTo("get_goldenclip");
  play().Click("inv_goldenclip");
  ASSERT_EQ(engine().GetInput().Dragged(), "inv_goldenclip");
  PlayTo("get_waxstick");
  OpenItem("taxishape1");
  PlayTo("get_cigarettelighter");
  Click("obj_int_button_menu");
  Click("dialog_options_button_left");
  PlayTo("opn_toystoreyard1");
  Click("obj_int_button_map");
  PlayTo("get_chalk");
  common().LevelSwitch("menu", "game");
  EXPECT_TRUE(PlayTo("use_chalk"));
}

// A close-up opened from the bar over a note that is being read hides the note: the close-up is put away
// first, and then the note.
TEST_F(PlayThroughTest, PutsAwayACloseUpOpenedOverANote) {
  StartAt("use_batteries", "mg_hotwater1");
  Click("spr_hotwater1_note");
  OpenItem("brokenremotecontrol1");
  ASSERT_FALSE(level().ld.NoteOpened.empty());
  EXPECT_TRUE(PlayTo("use_batteries"));
}

// On the phone a skip, a hint or a reset may first ask whether to spend coins. The bot answers yes to a
// question left open, and to the one that its own skip of a puzzle left open asks.
TEST_F(PlayThroughTest, AnswersThePhonesQuestionBeforeSpendingCoins) {
  options.config.Set("platform", "android");
  options.config.Set("free_to_play", "true");
  options.config.Set("phone.consent", "true");
  StartAt("win_bedsidetable3", "rm_samsbedroom3");
  Click("gzz_samsbedroom3_bedsidetable3");
  Click("gfx_bedsidetable3_win_bedsidetable3_zone");
  WaitFor("obj_int_button_skip_button");
  Click("obj_int_button_skip_button");
  ASSERT_TRUE(CanClick("but_dialog_coincheck_button_ok"));
  EXPECT_TRUE(PlayTo("win_bedsidetable3"));
}

// On the phone with an empty purse the bot gets past a refusal as a player does: it waits for the refill,
// or buys energy in the shop, and a skip that the coins cannot pay it always buys off with a coin pack. It
// reads the note of the refusal rather than press on while it comes up, so one refusal is all it meets.
class EmptyPurseTest : public PlayThroughTest {
 protected:
  void OnAPhone(const char* buy_one_in, const char* coins = "50") {
    options.config.Set("platform", "android");
    options.config.Set("free_to_play", "true");
    options.config.Set("phone.consent", "true");
    options.config.Set("phone.energy_start", "0");
    options.config.Set("phone.energy_max", "4");
    options.config.Set("phone.energy_seconds", "1");
    options.config.Set("phone.coins_start", coins);
    options.config.Set("bot.buy_one_in", buy_one_in);
    options.log_sink = [this](std::string_view line) {
      if (line.starts_with("[PHONE] check") && line.ends_with(": refused")) ++refusals;
    };
  }
  SimulatedPhone& phone() const { return *play().GetPlatform().Phone(); }

  int refusals = 0;
};

TEST_F(EmptyPurseTest, WaitsForTheRefill) {
  OnAPhone("0");
  StartAt("get_goldenclip", "rm_entrypoint");
  EXPECT_TRUE(PlayTo("get_goldenclip"));
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(phone().FinishedShopTutorials(), 0) << "it never went to the shop";
  EXPECT_EQ(phone().Coins(), 50);
}

TEST_F(EmptyPurseTest, BuysEnergyInTheShop) {
  OnAPhone("1");
  StartAt("get_goldenclip", "rm_entrypoint");
  EXPECT_TRUE(PlayTo("get_goldenclip"));
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(phone().FinishedShopTutorials(), 2) << "it took the gift that the shop gives a first time";
  EXPECT_FALSE(CanClick("obj_shop_button_close")) << "and left the shop";
}

TEST_F(EmptyPurseTest, BuysCoinsForASkip) {
  OnAPhone("0", "0");
  StartAt("win_bedsidetable3", "rm_samsbedroom3");
  EXPECT_TRUE(PlayTo("win_bedsidetable3"));
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(phone().Coins(), 10) << "a pack of 30 coins, less the skip's 20";
}

TEST_F(PlayThroughTest, LeavesAGameModeThatHasNoSkipButton) {
  edit_profile = [](ProfileState& profile) { profile.gamemode = GameMode::kHardcore; };
  StartAt("win_draingrating1", "rm_mainstreet1");
  EXPECT_TRUE(PlayTo("win_draingrating1"));
}

TEST_F(PlayThroughTest, FailsWhereAStepBreaksOff) {
  StartAt("get_scarf", "rm_mainstreet1");
  auto& bot = dynamic_cast<BotController&>(BotOf(LevelOf(play())));
  int calls = 0;
  bot.AddSolver("get_scarf", [&]() -> bool {
    if (++calls > 1) throw std::runtime_error("a broken solver");
    return true;
  });
  EXPECT_THAT([this] { PlayTo("get_scarf"); },
              testing::ThrowsMessage<PlayError>(testing::HasSubstr("a broken solver")));
  TakeProblems();  // The script error.
}

TEST_F(PlayThroughTest, FailsAtAnObjectThatThePointerCannotReach) {
  StartAt("get_scarf", "rm_mainstreet1");
  scene()
      .Create("obj_veil", ObjectKind::kNode, "rm_mainstreet1")
      .SetZ(1000)
      .SetInputRect(Rect{-200, 0, 1500, 800});
  EXPECT_THAT([this] { PlayTo("get_scarf"); },
              testing::ThrowsMessage<PlayError>(testing::HasSubstr("lies under 'obj_veil'")));
  EXPECT_FALSE(Done("get_scarf"));
}

}  // namespace
}  // namespace sb
