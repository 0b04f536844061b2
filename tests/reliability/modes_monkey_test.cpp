#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <set>
#include <string>

#include "game/core/names.h"
#include "levels/levelexp/rm_expeditionexp/expedition_exp.h"
#include "tests/levels/menu/menu_fixture.h"
#include "tests/reliability/monkey.h"
#include "tests/reliability/seeded_test.h"

namespace sb {
namespace {

constexpr int kEvents = 3000;
constexpr char kExpeditionScreen[] = "rm_expeditionexp";
constexpr char kExpeditionWayBack[] = "grm_expeditionexp_expeditionexp";
constexpr char kSkip[] = "obj_int_button_skip_button";
constexpr char kSceneExit[] = "grm_indarkness3_mayusapartment3";
constexpr char kCredits[] = "rm_credits";
// What a player presses to put away a window, a tip, a zone or the map that the monkey left open.
constexpr std::array kWaysOut = {"dialog_options_button_right",   "dialog_common_button_right",
                                 "dialog_common_button_center",   "dialog_gamemode_custom_button_center",
                                 "dialog_gamemode_button_right",  "obj_int_dialog_hint_close",
                                 "obj_int_tutorial_buttons_left", "obj_map_btn_close",
                                 "obj_shop_button_close",         "obj_int_blackbartext_transpanent",
                                 "obj_credits_btn_quit",          "obj_int_frame_subroom_button_over"};
constexpr int kMostWaysOut = 20;

// What a won story opens besides itself, each the way the hub leads into it.
enum class Mode { kReplayedGame, kReplayedScene, kSecretGame, kExpedition };

struct ModeCase {
  const char* name;
  Mode mode;
};

void PrintTo(const ModeCase& mode, std::ostream* out) { *out << mode.name; }

// The monkey in the modes that the extras hub starts. Whenever it wanders out to the menu or quits, the game
// is started again and led back into the mode. Afterwards the mode must still take the player back, the hunt
// to its win, and the story's save must be as it was.
class ModesMonkeyTest : public MenuFixture, public MonkeyHost, public testing::WithParamInterface<ModeCase> {
 protected:
  void TearDown() override {
    if (HasFailure()) play().Shot(std::string("ModesMonkey") + GetParam().name + ".png");
    MenuFixture::TearDown();
  }
  Driver& play() const override { return MenuFixture::play(); }
  const Context& level() const override { return MenuFixture::level(); }
  bool InMenu() const override { return MenuFixture::InMenu(); }
  void Restart() override { BackIntoPlay(); }
  // The menu is the story monkey's to try: here a player deleted there would end the test.
  int MenuPatience() const override { return 1; }
  void BackIntoPlay() override {
    OpenExtrasAgain();
    Enter();
  }

  void Enter() {
    switch (GetParam().mode) {
      case Mode::kReplayedGame:
        return Replay("mg", "mg_defrost2");
      case Mode::kReplayedScene:
        return Replay("ho", "ho_indarkness3");
      case Mode::kSecretGame:
        return EnterSecretGame();
      case Mode::kExpedition:
        Click("spr_extra_button_exp");
        WaitForRoom(kExpeditionScreen);
        // The bus stop, the first place of the second page; the screen opens where it was left.
        while (modules().Find<ExpeditionExp>()->CurrentPage() != 2) {
          Click("spr_expeditionexp_button_rooms_arrow_right");
          play().Wait(1);
        }
        Click("spr_expeditionexp_room_back_5");
        // A place with nothing left to find is visited all the same.
        if (Shows("emptyroom")) Click("dialog_common_button_left");
        return WaitForRoom("rm_busstop1");
    }
  }

  void PutAwayWhatIsOpen() {
    for (int tries = 0; tries < kMostWaysOut; ++tries) {
      const auto way_out =
          std::ranges::find_if(kWaysOut, [this](const char* object) { return CanClick(object); });
      if (way_out == kWaysOut.end()) return;
      play().Click(*way_out);
      play().Wait(1);
    }
  }

  // Out of the mode by its own ways, whatever the monkey left.
  void Finish() {
    if (input().IsButtonDown()) input().Release(input().Pointer());
    // A window closed may have been on its way to the credits.
    for (int pass = 0; pass < 2; ++pass) {
      play().Settle();
      // The credits go back by themselves when they have run.
      play().WaitUntil([this] { return play().Room() != kCredits; }, "the end of the credits");
      PutAwayWhatIsOpen();
    }
    play().Settle();
    // It may have wandered out through the hub into a story.
    if (!InMenu() && cmn().ActiveProgressType() != ModeProgress()) BackIntoPlay();
    switch (GetParam().mode) {
      case Mode::kReplayedGame:
        if (InMenu()) return;
        play().WaitUntil([this] { return CanClick(kSkip); }, "the skip button");
        Click(kSkip);
        return WaitForRoom(Extra::kName);
      case Mode::kReplayedScene:
        if (InMenu()) return;
        Click(kSceneExit);
        return WaitForRoom(Extra::kName);
      case Mode::kSecretGame:
        if (InMenu()) BackIntoPlay();
        HuntUntil([this] { return InMenu(); });
        return WaitForRoom(Extra::kName);
      case Mode::kExpedition:
        if (play().Room() == kExpeditionScreen) return;
        if (InMenu()) BackIntoPlay();
        Click(kExpeditionWayBack);
        return WaitForRoom(kExpeditionScreen);
    }
  }

  Input& input() const { return play().GetEngine().GetInput(); }
  ProgressType ModeProgress() const {
    switch (GetParam().mode) {
      case Mode::kSecretGame:
        return ProgressType::kSgm;
      case Mode::kExpedition:
        return ProgressType::kExp;
      default:
        return ProgressType::kScr;
    }
  }

  std::set<std::string> StoryDone() const {
    std::set<std::string> done;
    for (const auto& [step, entry] : profile_state().Of(ProgressType::kStd).steps)
      if (entry.done) done.insert(step);
    return done;
  }
};

TEST_P(ModesMonkeyTest, LeavesAModeThatStillLeadsBack) {
  if (std::getenv("SNOWBOUND_TRACE")) options.log_sink = [](auto line) { std::cerr << line << '\n'; };
  StartInExtras([](ProfileState& profile) {
    // Some of the story, so that its save has something to lose.
    for (const char* step : {"get_valve", "get_goldenclip", "use_valve"})
      profile.Of(ProgressType::kStd).steps[step].done = true;
  });
  const std::set<std::string> story = StoryDone();
  Enter();
  const int seed = static_cast<int>(GetParam().mode) + 1 + SeedBase();
  Monkey monkey(*this, static_cast<std::uint64_t>(seed));
  SCOPED_TRACE("seed " + std::to_string(seed));
  for (int event = 0; event < kEvents; ++event) monkey.Act();
  ASSERT_NO_FATAL_FAILURE(Finish());
  EXPECT_EQ(StoryDone(), story);
}

INSTANTIATE_TEST_SUITE_P(Extras, ModesMonkeyTest,
                         testing::Values(ModeCase{"ReplayedGame", Mode::kReplayedGame},
                                         ModeCase{"ReplayedScene", Mode::kReplayedScene},
                                         ModeCase{"SecretGame", Mode::kSecretGame},
                                         ModeCase{"Expedition", Mode::kExpedition}),
                         [](const testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace sb
