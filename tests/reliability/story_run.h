#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/folders.h"
#include "tests/reliability/monkey.h"
#include "tools/playtest/play_to.h"

namespace sb {

inline constexpr std::array kCutScenes = {"int_dialog_character", "int_dialog_story", "int_dialog_video"};

inline constexpr char kChapterOneEnd[] = "clk_outro1";
inline constexpr char kChapterTwoEnd[] = "clk_outro2";
inline constexpr char kStoryEnd[] = "clk_outro3";

// The steps of the story up to the end of a chapter, in the walkthrough's order.
std::vector<std::string> ChapterSteps(const std::string& last_step = kChapterOneEnd);

// One player's way through the whole game, real menu included, over any number of starts of the process.
// Setting the environment variable SNOWBOUND_TRACE copies the debug log to standard error.
class StoryRun : public MonkeyHost {
 public:
  // Resumes the story that is saved in `data_dir`, or begins one. Empty for a temporary folder. The
  // configuration can make it a phone.
  explicit StoryRun(std::uint64_t seed, const Path& data_dir = {}, Config config = {});

  // Both start anew from disk and go back into the story.
  void Restart() override;  // Quits as the close button would.
  void CutPower();          // Nothing is saved on the way out.
  // Leaves the main menu for the story, which is begun anew where there is none.
  void EnterStory();
  void BackIntoPlay() override { EnterStory(); }

  bool PlayTo(const std::string& step, const PlayToOptions& how = {}) const {
    return sb::PlayTo(play(), step, how);
  }
  bool IsDone(const std::string& step) const;
  std::vector<std::string> DoneSteps(const std::string& last_step = kChapterOneEnd) const;
  bool InMenu() const override;
  std::string OpenCutScene() const;  // One of `kCutScenes`, or "".
  // Of every start so far.
  std::vector<std::string> Problems() const;

  // Replaced by a start, and the second with every level.
  Driver& play() const override { return *driver_; }
  const Context& level() const override { return LevelOf(*driver_); }

 private:
  void Start();

  TemporaryFolder scratch_;
  DriverOptions options_;
  std::unique_ptr<Driver> driver_;
  std::vector<std::string> earlier_problems_;
};

}  // namespace sb
