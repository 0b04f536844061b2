// Writes real saves into a folder, as the save fuzzer's first inputs: from along the whole story and the
// bonus chapter, every so many steps, and from each mode of the extras. Usage: write_saves FOLDER [EVERY]

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "tests/reliability/save_points.h"

namespace sb {
namespace {

constexpr int kUsualStepsBetweenSaves = 8;
constexpr char kPlayerFile[] = "player-1.json";

std::string FileName(const std::string& name) {
  std::string file = name;
  std::ranges::replace(file, ' ', '_');
  return file + ".json";
}

int Run(const Path& seeds, int every) {
  std::filesystem::create_directories(seeds);
  int written = 0;
  const auto keep = [&](const Path& folder, const std::string& name) {
    std::filesystem::copy_file(folder / kPlayerFile, seeds / FileName(name),
                               std::filesystem::copy_options::overwrite_existing);
    ++written;
  };
  // The chapters of each story are played on in one folder, and a step is met again by each later chapter.
  std::map<Way, TemporaryFolder> stories;
  std::set<std::string> seen;
  for (const SavePoint& point : SavePoints()) {
    const Path folder = stories[point.way].path();
    if (point.way != Way::kStory && point.way != Way::kBonus) {
      WriteSave(point, folder);
      keep(folder, point.name);
      continue;
    }
    int step_number = 0;
    PlayAlong(point, folder, [&](const std::string& step) {
      const bool is_new = seen.insert(step).second;
      if (is_new && ++step_number % every == 0) keep(folder, step);
    });
    keep(folder, point.name + " end");
  }
  fmt::print("Wrote {} saves into {}.\n", written, seeds.string());
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace sb

int main(int argc, char** argv) {
  if (argc < 2) {
    fmt::print(stderr, "Usage: write_saves FOLDER [EVERY]\n");
    return EXIT_FAILURE;
  }
  return sb::Run(argv[1], argc > 2 ? std::atoi(argv[2]) : sb::kUsualStepsBetweenSaves);
}
