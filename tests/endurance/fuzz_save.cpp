// A libFuzzer target: the input is a player's file, which the real story is started on. Whatever it holds,
// the game may complain, but must neither crash nor throw, and every place must still open.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/core/profile_state.h"
#include "game/core/story_sense.h"
#include "levels/make_game.h"
#include "platform/files/folders.h"
#include "tools/playtest/play_to.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace sb {
namespace {

using Json = nlohmann::json;

constexpr int kMostChanges = 40;
constexpr int kInputsPerByteMutation = 8;
constexpr int kLongFrames = 4;
constexpr float kLongFrameSeconds = 0.6f;
constexpr char kOddValues[] =
    R"([null, true, false, 0, 1, 1, 0, -1, 2, 3, 7, 99, 0.5, 2147483647, -2147483648,
    1e38, -1e300, "", "x", "scr", "ext", "exp", "rm_credits", "zz_saltbox1", "ho_route1", "ho_toys1",
    "mg_hotwater1", "mg_lighting1", "mg_repaircar1", "int_map", "level_inv", [], {}, [1, 1, 1], ["x"]])";

void ListValues(Json& value, std::vector<Json*>& values) {
  values.push_back(&value);
  if (!value.is_structured()) return;
  for (Json& child : value) ListValues(child, values);
}

// Walks down from the top, so that the few values of a board are not drowned by the many steps.
Json& SomeValue(Json& record, Random& random) {
  if (random.Int(0, 1) == 0) {
    std::vector<Json*> values;
    ListValues(record, values);
    return *values[random.Int(1, static_cast<int>(values.size()) - 1)];
  }
  Json* value = &record;
  while (value->is_structured() && !value->empty())
    value = &*std::next(value->begin(), random.Int(0, static_cast<int>(value->size()) - 1));
  return *value;
}

// Changed bytes seldom get past the parser, so most mutations change values instead.
void ChangeValues(Json& record, Random& random) {
  const Json odd = Json::parse(kOddValues);
  for (int changes = random.Int(1, kMostChanges); changes > 0; --changes) {
    const Json other = random.Int(0, 3) == 0 ? SomeValue(record, random)
                                             : odd[random.Int(0, static_cast<int>(odd.size()) - 1)];
    Json& value = SomeValue(record, random);
    const bool flips = value.is_number_unsigned() && value <= 1 && random.Int(0, 1) == 0;
    value = flips ? Json(1 - value.get<int>()) : other;
  }
}

// Frames are long, since they are most of what a run costs.
void Pass(Driver& play) {
  for (int frame = 0; frame < kLongFrames; ++frame) play.GetEngine().Update(kLongFrameSeconds);
}

void Play(Driver& play) {
  const Subscription errors = play.GetEngine().bus.Subscribe<Event_Script_Error>([](const auto& error) {
    fmt::print(stderr, "A script threw: {}\n", error.message);
    std::abort();
  });
  if (!ResumeStory(LevelOf(play))) return;
  Pass(play);
  for (const std::string& place : std::vector(LevelOf(play).game.room_names)) {
    if (LevelOf(play).common.is_inmenunow) return;
    LevelOf(play).common.GotoRoom(place);
    Pass(play);
  }
}

std::string Contents(const Path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

void Load(std::string_view record) {
  const TemporaryFolder folder;
  {
    DiskFileSystem disk;
    FileProfileStore store(disk, {.data = folder.path(), .config = folder.path()});
    store.AddPlayer("Tester");
    store.SaveAll("{}");
  }
  const Path file = folder.path() / "player-1.json";
  std::ofstream(file, std::ios::binary) << record;
  {
    Driver play(MakeGame, {.data_dir = folder.path()});
    Play(play);
  }
  // A record that the game refuses is set aside as damaged, and never kept as the version before a save.
  // A missing copy reads as empty, which an empty record would match.
  const Path previous = Path(file) += ".previous";
  if (!ResumableRecord(record) && std::filesystem::exists(previous) && Contents(previous) == record) {
    fmt::print(stderr, "A refused record became the version before a save.\n");
    std::abort();
  }
}

}  // namespace
}  // namespace sb

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sb::Load({reinterpret_cast<const char*>(data), size});
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
  sb::Random random(seed);
  sb::Json record = sb::Json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
  if (!record.is_object() || record.empty() || random.Int(1, sb::kInputsPerByteMutation) == 1)
    return LLVMFuzzerMutate(data, size, max_size);

  sb::ChangeValues(record, random);
  const std::string text = record.dump();
  if (text.size() > max_size) return size;
  std::ranges::copy(text, data);
  return text.size();
}
