// Kills the game again and again while it saves, and checks that the next start finds the whole game: the
// last save that was finished, or the one under way. It does so from a save in each chapter and in each mode
// of the extras. Usage: kill_in_save [KILLS [SAVE_POINT]], where SAVE_POINT is one of the names it prints.

#include <fmt/core.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <map>
#include <new>

#include "tests/reliability/save_points.h"

namespace sb {
namespace {

constexpr int kUsualKills = 500;
constexpr int kLongestPlayFrames = 200;
constexpr int kPatienceMilliseconds = 120'000;
// A save makes, writes, closes and renames files: about this many changes to the folder.
constexpr int kChangesPerSave = 7;

// What the game last did, in memory that outlives it. Saves are numbered in the record's hint counter.
struct Diary {
  std::atomic<int> saves_begun = 0;
  std::atomic<int> saves_finished = 0;
  std::atomic<int> steps_saved = 0;
};

// A new start has to find what the diary says was saved.
bool IsWhole(const PointRun& run, const Diary& diary) {
  const int save = run.level().profile_state.hint_counter;
  const int steps = run.StoryStepsDone();
  if (save >= diary.saves_finished && save <= diary.saves_begun && steps >= diary.steps_saved &&
      run.Problems().empty()) {
    return true;
  }
  fmt::print(stderr, "Found save {} with {} steps and {} problems, after save {} with {} steps.\n", save,
             steps, run.Problems().size(), diary.saves_finished.load(), diary.steps_saved.load());
  for (const std::string& problem : run.Problems()) fmt::print(stderr, "  {}\n", problem);
  return false;
}

// The game plays a little further, and then saves until it is killed.
[[noreturn]] void Live(const SavePoint& point, const Path& folder, Diary& diary, int life, int ready_pipe) {
  try {
    const std::unique_ptr<PointRun> run = StartAt(point, life, folder);
    if (!IsWhole(*run, diary)) std::_Exit(EXIT_FAILURE);
    run->PlayOn(Random(life).Int(1, kLongestPlayFrames));

    const int steps = run->StoryStepsDone();
    for (bool is_first = true;; is_first = false) {
      run->level().profile_state.hint_counter = ++diary.saves_begun;
      run->level().common.SaveProfiles();
      diary.steps_saved = steps;
      diary.saves_finished = diary.saves_begun.load();
      if (is_first) close(ready_pipe);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "The game stopped in {}: {}\n", point.name, error.what());
    std::_Exit(EXIT_FAILURE);
  }
}

// Timing the kill by the folder's changes puts it between the file operations, not into making the text.
void AwaitChanges(int watcher, int count) {
  pollfd changes{.fd = watcher, .events = POLLIN};
  std::array<char, sizeof(inotify_event) + NAME_MAX + 1> events{};
  while (count-- > 0 && poll(&changes, 1, kPatienceMilliseconds) > 0) {
    if (read(watcher, events.data(), events.size()) < 0) return;
  }
}

// False when the game ended by itself, having found its save wanting.
bool StartAndKill(const SavePoint& point, const Path& folder, Diary& diary, int life) {
  std::array<int, 2> ready{};
  if (pipe(ready.data()) != 0) return false;
  const pid_t game = fork();
  if (game < 0) return false;
  if (game == 0) Live(point, folder, diary, life, ready[1]);

  close(ready[1]);
  char nothing = 0;
  int status = 0;
  const bool is_ready = read(ready[0], &nothing, 1) == 0;
  const int watcher = inotify_init();
  if (is_ready && waitpid(game, &status, WNOHANG) == 0) {
    inotify_add_watch(watcher, folder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVE);
    AwaitChanges(watcher, Random(~life).Int(1, kChangesPerSave));
    kill(game, SIGKILL);
    waitpid(game, &status, 0);
  }
  close(watcher);
  close(ready[0]);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::string WhatWasLeft(const Path& folder) {
  const Path fresh = folder / "player-1.json.new";
  if (!std::filesystem::exists(fresh)) return "no new file";
  if (!std::filesystem::exists(folder / "player-1.json")) return "between the two renames";
  return std::filesystem::file_size(fresh) == 0 ? "an empty new file" : "a new file, not yet in place";
}

// The diary lives in memory shared with the games, which are forked from here.
Diary& SharedDiary() {
  void* memory = mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("no memory to share with the games");
  return *new (memory) Diary;
}

// The kills at one save point, each start beginning where the one before was killed. False for a game lost.
bool KillAt(const SavePoint& point, int wanted_kills, int& first_life, std::map<std::string, int>& left) {
  const TemporaryFolder folder;
  WriteSave(point, folder.path());
  Diary& diary = SharedDiary();
  {
    const std::unique_ptr<PointRun> run = StartAt(point, first_life, folder.path());
    diary.steps_saved = run->StoryStepsDone();
  }
  int life = first_life;
  for (int kills = 0; kills < wanted_kills; ++life) {
    if (!StartAndKill(point, folder.path(), diary, life)) {
      fmt::print("A game was lost in the {} after {} kills.\n", point.name, kills);
      return false;
    }
    if (diary.saves_begun == diary.saves_finished) continue;  // Between two saves, which does not count.
    ++kills;
    ++left[WhatWasLeft(folder.path())];
  }
  first_life = life;
  if (!IsWhole(*StartAt(point, life, folder.path()), diary)) return false;
  fmt::print("{:>20}: {} kills, {} steps of the stories saved at the last\n", point.name, wanted_kills,
             diary.steps_saved.load());
  return true;
}

// The kills are shared out among the save points, or all of them at the one named.
int Run(int wanted_kills, const std::string& only) {
  std::vector<SavePoint> points = SavePoints();
  if (!only.empty()) std::erase_if(points, [&](const SavePoint& point) { return point.name != only; });
  if (points.empty()) {
    fmt::print("There is no save point {}.\n", only);
    return EXIT_FAILURE;
  }
  std::map<std::string, int> left;
  int life = 1;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const int share = wanted_kills / static_cast<int>(points.size()) +
                      (static_cast<int>(i) < wanted_kills % static_cast<int>(points.size()) ? 1 : 0);
    if (share > 0 && !KillAt(points[i], share, life, left)) return EXIT_FAILURE;
  }
  fmt::print("{} kills in mid-save over {} save points; no game lost.\n", wanted_kills, points.size());
  for (const auto& [what, count] : left) fmt::print("{:5} {}\n", count, what);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace sb

int main(int argc, char** argv) {
  return sb::Run(argc > 1 ? std::atoi(argv[1]) : sb::kUsualKills, argc > 2 ? argv[2] : "");
}
