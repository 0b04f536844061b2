#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/folders.h"
#include "tests/reliability/monkey.h"
#include "tools/playtest/play_to.h"

namespace sb {

inline constexpr std::array kCutScenes = {"int_dialog_character", "int_dialog_story", "int_dialog_video"};

inline constexpr char kChapterOneEnd[] = "clk_outro1";
inline constexpr char kChapterTwoEnd[] = "clk_outro2";
inline constexpr char kStoryEnd[] = "clk_outro3";
inline constexpr char kBonusChapterEnd[] = "clk_outroext";

// What a run plays: the main story, or the bonus chapter that a won main story opens.
enum class Story { kMain, kBonus };

// The steps of the story up to `last_step`, in the walkthrough's order; all of them when it is not one.
std::vector<std::string> ChapterSteps(const std::string& last_step = kChapterOneEnd,
                                      Story story = Story::kMain);

// What a run on the phone met of its purse, over all its starts: the checks that the phone refused, and the
// bot's ways past them, waiting for the energy to refill or buying in the shop (energy, or the coins for it).
struct PurseCounts {
  int refused = 0;
  int waits = 0;
  int purchases = 0;

  PurseCounts operator-(const PurseCounts& earlier) const {
    return {refused - earlier.refused, waits - earlier.waits, purchases - earlier.purchases};
  }
};

// One player's way through the whole game, real menu included, over any number of starts of the process.
// Setting the environment variable SNOWBOUND_TRACE copies the debug log to standard error.
class StoryRun : public MonkeyHost {
 public:
  // Resumes the story that is saved in `data_dir`, or begins one. Empty for a temporary folder. The
  // configuration can make it a phone.
  explicit StoryRun(std::uint64_t seed, const Path& data_dir = {}, Config config = {},
                    Story story = Story::kMain);

  // Both start anew from disk and go back into the story.
  void Restart() override;  // Quits as the close button would.
  void CutPower();          // Nothing is saved on the way out.
  // Leaves the main menu for the story, which is begun anew where there is none: the bonus chapter by the
  // menu's play choice, for a player who has won the main story.
  void EnterStory();
  void BackIntoPlay() override { EnterStory(); }

  bool PlayTo(const std::string& step, const PlayToOptions& how = {}) const {
    return sb::PlayTo(play(), step, how);
  }
  bool IsDone(const std::string& step) const;
  // By default those of the first chapter, or of the whole bonus chapter.
  std::vector<std::string> DoneSteps(const std::string& last_step = "") const;
  bool InMenu() const override;
  std::string OpenCutScene() const;  // One of `kCutScenes`, or "".
  // Of every start so far.
  std::vector<std::string> Problems() const;
  const PurseCounts& Purse() const { return purse_; }

  // Replaced by a start, and the second with every level.
  Driver& play() const override { return *driver_; }
  const Context& level() const override { return LevelOf(*driver_); }

 private:
  void Start();
  void Count(std::string_view line);

  Story story_;
  TemporaryFolder scratch_;
  DriverOptions options_;
  std::unique_ptr<Driver> driver_;
  std::vector<std::string> earlier_problems_;
  PurseCounts purse_;
};

}  // namespace sb
