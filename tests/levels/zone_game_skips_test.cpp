#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/phone_bridge.h"
#include "game/core/achievements_record.h"
#include "game/core/saved_fields.h"
#include "game/script/puzzle_rules.h"
#include "levels/level/rm_busstop1/salt_box_board.h"
#include "levels/level/rm_mainstreet1/tangle.h"
#include "levels/level/rm_mayusapartment3/maze_rules.h"
#include "levels/level/rm_samsbedroom3/key_lock_rules.h"
#include "levels/level/rm_snowyalley2/gear_rules.h"
#include "levels/level/rm_townpark2/sliding_picture_rules.h"
#include "levels/levelext/rm_caveext/mosaic_rules.h"
#include "levels/levelext/rm_juscelinashouseext/angel_rules.h"
#include "levels/levelext/rm_tailorshouseext/fireflies_rules.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

template <class Rules>
SavedValue Solved() {
  return ToSaved(SolvedBoard<Rules>());
}
// The maze saves only its doors' start arrangement, which no move changes: it is won by the knob reaching
// the catch, never by a saved state, and a skip writes that arrangement again.
SavedValue MazeState() { return ToSaved(MazeRules::kStartTurns); }

// A mini-game played inside a zone: its win step, where it lies, its board at the answer, whether a press
// on its click place opens it over the zone (else the zone itself is the board), whether a skip keeps the
// board the player left (the salt box and the bedside lock keep the solved one, as their own tests check),
// whether its board at the answer is the win (the bedside lock's keys open its drawer only when tried), and
// whether a skipped win is reported as a completed game, which counts it (the mosaic reports only a winning
// move).
struct ZoneGame {
  const char* win;
  const Chapter& (*chapter)();
  const char* room;
  SavedValue (*solved)();
  bool overlay;
  bool keeps_board = true;
  bool wins_at_answer = true;
  bool reports_skip = true;
};

void PrintTo(const ZoneGame& game, std::ostream* out) { *out << game.win; }

const ZoneGame kZoneGames[] = {
    {"win_saltbox1", StoryChapter, "busstop1", Solved<SaltBoxRules>, false, false},
    {"win_draingrating1", StoryChapter, "mainstreet1", Solved<TangleRules>, true},
    {"win_kioskdoor2", StoryChapter, "townpark2", Solved<SlidingPictureRules>, true},
    {"win_frozenpuddle2", StoryChapter, "snowyalley2", Solved<GearRules>, true},
    {"win_bedsidetable3", StoryChapter, "samsbedroom3", Solved<KeyLockRules>, true, false, false},
    {"win_coffeetable3", StoryChapter, "mayusapartment3", MazeState, true, false, false},
    {"win_mosaicext", BonusChapter, "caveext", Solved<MosaicRules>, false, true, true, false},
    {"win_rockingchairext", BonusChapter, "juscelinashouseext", Solved<AngelRules>, false},
    {"win_sewingmachineext", BonusChapter, "tailorshouseext", Solved<FirefliesRules>, true},
};

// The mini-games that the chapter being played counts as won without a skip.
int WonWithoutSkip(const AchievementsRecord& record, ProgressType chapter) {
  const auto& part = chapter == ProgressType::kExt ? record.counter_ext : record.counter_std;
  const auto count = part.find("mg_without_skip");
  return count == part.end() ? 0 : count->second.count;
}

// The phone's reports of completed mini-games, each as its name and whether it was skipped.
class GameReports : public PhoneBridge {
 public:
  void SendAnalytics(const std::string& event, const Parameters& parameters) override {
    if (event != "CompleteMiniGame") return;
    std::string& line = lines.emplace_back();
    for (const auto& [key, value] : parameters) line += (line.empty() ? "" : " ") + key + " " + value;
  }

  std::vector<std::string> lines;
};

// Each zone's mini-game of either chapter, entered through its gate with the skip button charged.
class ZoneGameSkipTest : public BonusTest, public testing::WithParamInterface<ZoneGame> {
 protected:
  // On a phone that keeps the reports.
  void OnPhone() {
    options.config.Set("platform", "android");
    options.bridge = &reports;
  }

  GameReports reports;
};

// A skip wins the game through its normal win, which tells the phone of a skipped game. The skip button
// counts a skip only outside a zone, so the win counts as one without a skip, and as one within a minute;
// and where the game keeps the player's board, it stays saved as it was.
TEST_P(ZoneGameSkipTest, ReportsTheSkipAndCountsTheWin) {
  const ZoneGame& game = GetParam();
  OnPhone();
  PlayChapter(game.chapter());
  edit_profile = [&game](ProfileState& profile) {
    ProgressEntry& win = profile.Of(game.chapter().progress).steps[game.win];
    win.start = true;
    win.skiptimer = 0;
  };
  StartAt(game.win, std::string("rm_") + game.room);
  Click(common_impl().hint.at(game.win).zz_gate);
  const std::string zone = std::string(game.win).substr(std::string_view("win_").size());
  // Some zones open straight into their game once it has been begun.
  if (const std::string opener = "gfx_" + zone + "_" + game.win + "_zone"; game.overlay && CanClick(opener))
    Click(opener);
  WaitForHud();

  const int before = WonWithoutSkip(profile_state().achievements, game.chapter().progress);
  const SavedValue board = cmn().FindEntry(game.win)->state;
  Click(kGameSkip);
  WaitForStep(game.win);
  play().Settle();
  EXPECT_EQ(WonWithoutSkip(profile_state().achievements, game.chapter().progress),
            before + (game.reports_skip ? 1 : 0));
  const AchievementsRecord& record = profile_state().achievements;
  EXPECT_FALSE(record.data.contains("mg_without_skip_all")) << "the run of games without a skip is broken";
  EXPECT_EQ(record.flag.contains("mg_less_1min") && record.flag.at("mg_less_1min"), game.reports_skip)
      << "won within a minute";
  const std::vector<std::string> skipped = {"name " + std::string(game.room) + " skip yes"};
  EXPECT_EQ(reports.lines, game.reports_skip ? skipped : std::vector<std::string>{});
  if (game.keeps_board) {
    EXPECT_EQ(cmn().FindEntry(game.win)->state, board);
  }
}

// The winning move saves its board before the win, so a quit during the win leaves the board at the answer
// with the win not done; the game is won as its zone next opens, with no move left to make. A game won by a
// press once its board stands at the answer waits for that press, its board kept.
TEST_P(ZoneGameSkipTest, ABoardLeftAtTheAnswerWinsAsItsZoneOpens) {
  const ZoneGame& game = GetParam();
  PlayChapter(game.chapter());
  edit_profile = [&game](ProfileState& profile) {
    ProgressEntry& win = profile.Of(game.chapter().progress).steps[game.win];
    win.start = true;
    win.state = game.solved();
  };
  StartAt(game.win, std::string("rm_") + game.room);
  Click(common_impl().hint.at(game.win).zz_gate);
  if (!game.wins_at_answer) {
    play().Settle();
    EXPECT_FALSE(Done(game.win)) << "won by a press once the board stands at the answer";
    EXPECT_EQ(cmn().FindEntry(game.win)->state, game.solved());
    return;
  }
  WaitForStep(game.win);
  play().Settle();
  EXPECT_EQ(cmn().current_mg, "");
  EXPECT_EQ(cmn().FindEntry(game.win)->state, game.solved());
}

// A mini-game of its own scene, against which the skip button counts its skip.
using MiniGameSceneSkipTest = StoryTest;

// Its skipped win counts for neither tracker, and the run of games without a skip is broken.
TEST_F(MiniGameSceneSkipTest, CountsNoWin) {
  edit_profile = [](ProfileState& profile) {
    profile.Of(ProgressType::kStd).steps["win_lighting1"].skiptimer = 0;
  };
  StartAt("win_lighting1", "mg_lighting1");
  WaitForHud();
  Click(kGameSkip);
  WaitForStep("win_lighting1");
  play().Settle();
  const AchievementsRecord& record = profile_state().achievements;
  EXPECT_EQ(WonWithoutSkip(record, ProgressType::kStd), 0);
  EXPECT_TRUE(record.data.contains("mg_without_skip_all"));
  EXPECT_FALSE(record.flag.contains("mg_less_1min") && record.flag.at("mg_less_1min"));
}

INSTANTIATE_TEST_SUITE_P(ZoneGames, ZoneGameSkipTest, testing::ValuesIn(kZoneGames),
                         [](const auto& info) { return std::string(info.param.win); });

}  // namespace
}  // namespace sb
