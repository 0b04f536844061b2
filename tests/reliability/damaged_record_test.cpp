// A player's record damaged so that it still parses, in every kind of game: the game saved before the damage
// is what the next start resumes, and it is still on disk after some play.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <span>
#include <sstream>

#include "game/core/profile_state.h"
#include "game/core/story_sense.h"
#include "tests/reliability/save_points.h"

namespace sb {

void PrintTo(const SavePoint& point, std::ostream* out) { *out << point.name; }

namespace {

constexpr int kFramesOfPlay = 300;
constexpr char kRecord[] = "player-1.json";

std::string ReadFile(const Path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

std::string WithReplaced(std::string text, std::string_view from, std::string_view to) {
  const std::size_t at = text.find(from);
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::string WithMember(const std::string& record, const std::string& name, SavedValue value) {
  SavedValue saved = SavedValue::FromJson(record).value();
  saved.Set(name, std::move(value));
  return saved.ToJson();
}

struct Damage {
  const char* name;
  std::function<std::string(const std::string& record)> apply;
};

const Damage kDamages[] = {
    {"member renamed by a byte",
     [](const auto& record) { return WithReplaced(record, "\"progress\"", "\"progresr\""); }},
    {"empty record", [](const auto&) { return std::string("{}"); }},
    {"progress garbage", [](const auto& record) { return WithMember(record, "progress", "garbage"); }},
    {"member of the wrong type", [](const auto& record) { return WithMember(record, "gamemode_custom", 7); }},
    {"done far out of range",
     [](const auto& record) { return WithReplaced(record, "\"done\":1", "\"done\":1e12"); }},
};

// The steps of both stories that a record has done: what a player stands to lose.
std::set<std::string> StoryStepsDone(const ProfileState& record) {
  std::set<std::string> done;
  for (const ProgressType type : {ProgressType::kStd, ProgressType::kExt}) {
    for (const auto& [step, entry] : record.Of(type).steps) {
      if (entry.done) done.insert(ToString(type) + " " + step);
    }
  }
  return done;
}

bool Includes(const std::set<std::string>& whole, const std::set<std::string>& part) {
  return std::ranges::includes(whole, part);
}

// Whether a copy of the record that the game can read has done every one of those steps.
bool SomeCopyHasDone(const Path& folder, const std::set<std::string>& steps) {
  for (const char* copy : {"", ".previous"}) {
    const std::optional<ProfileState> record =
        ProfileState::FromJson(ReadFile(folder / (kRecord + std::string(copy))));
    if (record && Includes(StoryStepsDone(*record), steps)) return true;
  }
  return false;
}

bool IsSetAside(const Path& folder, const std::string& damaged) {
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().filename().string().starts_with(kRecord + std::string(".damaged-")) &&
        ReadFile(file.path()) == damaged)
      return true;
  }
  return false;
}

// Each damage in turn, on a copy of the point's save that was saved over once.
void ExpectTheGameBeforeTheDamageResumedAndKept(const SavePoint& point, std::span<const Damage> damages) {
  const TemporaryFolder scratch;
  const Path saved = scratch.path() / "saved";
  WriteSave(point, saved);
  {  // A later save, so that the first is the version before it.
    const std::unique_ptr<PointRun> run = StartAt(point, 1, saved);
    run->PlayOn(kFramesOfPlay);
    ++run->level().profile_state.hint_counter;
  }
  const std::optional<ProfileState> before =
      ProfileState::FromJson(ReadFile(saved / (kRecord + std::string(".previous"))));
  ASSERT_TRUE(before);
  const std::set<std::string> steps = StoryStepsDone(*before);

  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    const Path folder = scratch.path() / damage.name;
    std::filesystem::copy(saved, folder, std::filesystem::copy_options::recursive);
    const std::string damaged = damage.apply(ReadFile(folder / kRecord));
    EXPECT_FALSE(ResumableRecord(damaged));
    std::ofstream(folder / kRecord, std::ios::binary | std::ios::trunc) << damaged;
    {
      const std::unique_ptr<PointRun> run = StartAt(point, 2, folder);
      EXPECT_TRUE(Includes(StoryStepsDone(run->level().profile_state), steps));
      run->PlayOn(kFramesOfPlay);
      EXPECT_THAT(run->Problems(), testing::IsEmpty());
    }
    EXPECT_TRUE(SomeCopyHasDone(folder, steps));
    EXPECT_TRUE(IsSetAside(folder, damaged));
  }
}

class DamagedRecordTest : public testing::TestWithParam<SavePoint> {};

TEST_P(DamagedRecordTest, TheGameSavedBeforeTheDamageIsResumedAndKept) {
  ExpectTheGameBeforeTheDamageResumedAndKept(GetParam(), kDamages);
}

const SavePoint& PointNamed(std::string_view name) {
  return *std::ranges::find(SavePoints(), name, &SavePoint::name);
}

SavedValue StoryOf(const std::string& record) {
  return SavedValue::FromJson(record).value()["progress"]["std"];
}

std::string WithStory(const std::string& record, SavedValue story) {
  SavedValue progress = SavedValue::FromJson(record).value()["progress"];
  progress.Set("std", std::move(story));
  return WithMember(record, "progress", std::move(progress));
}

// A record that keeps its shape but contradicts its own story: the story that has lost every step but its
// common record, and the story that resumes in a chapter that its steps have not reached.
TEST(DamagedRecord, AStoryThatContradictsItselfIsDamaged) {
  const Damage lost_steps[] = {{"only the common record left", [](const std::string& record) {
                                  SavedValue story;
                                  story.Set("common", StoryOf(record)["common"]);
                                  return WithStory(record, std::move(story));
                                }}};
  ExpectTheGameBeforeTheDamageResumedAndKept(PointNamed("chapter 3"), lost_steps);
  const Damage later_chapter[] = {{"resumes in the last chapter", [](const std::string& record) {
                                     SavedValue story = StoryOf(record);
                                     SavedValue common = story["common"];
                                     common.Set("currentroom", "rm_kitchen3");
                                     story.Set("common", std::move(common));
                                     return WithStory(record, std::move(story));
                                   }}};
  ExpectTheGameBeforeTheDamageResumedAndKept(PointNamed("chapter 2"), later_chapter);
}

std::string NameOf(const testing::TestParamInfo<SavePoint>& point) {
  std::string name = point.param.name;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfGame, DamagedRecordTest, testing::ValuesIn(SavePoints()), NameOf);

}  // namespace
}  // namespace sb
