// A walk over the story as a player takes it: from the place of each step of the walkthrough to the next,
// room by neighbouring room through their exits, into zones from their rooms, with a player's pauses. Unlike
// the tour's jumps, a late picture here is one that a player would see. It takes some minutes, and needs a
// display.

#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <deque>
#include <map>
#include <set>

#include "bench/timed_game.h"
#include "game/core/names.h"
#include "game/hints/hint_table.h"
#include "game/hubs.h"
#include "game/places/picture_hold.h"
#include "levels/level/walkthrough.h"
#include "levels/levelext/walkthrough.h"

namespace sb {
namespace {

// Brisk: a player who knows the way, and has found what a step needs at first sight. Any slower leaves more
// time for the pictures ahead.
constexpr double kPassingSeconds = 1;
constexpr double kStepSeconds = 2;
// It leaves for the menu by itself, which would end the level under the walk's feet.
constexpr char kEndCard[] = "rm_outsideentrance3";
constexpr const char* kGatePrefixes[] = {"grm", "gho", "gmg"};
// A change settles within a second or two; one that waits for the player would only slow the walk.
constexpr double kPatienceSeconds = 5;
constexpr int kChangesBetweenReports = 20;

struct WalkCounts {
  // Changes into a neighbouring room or a zone.
  int walked = 0;
  // Into a place without a way from the last one, as a cut-scene or the map's travel takes the player there;
  // they are not counted as walked.
  int jumps = 0;
  // Changes after which the game never came to rest, as where it waits for the player's move; the walk goes
  // on regardless.
  int unsettled = 0;
};

// Takes the player from the place of each step to the next through the rooms' exits, at a player's pace, and
// counts the changes it made.
class Walk {
 public:
  explicit Walk(TimedGame& game) : game_(game) {}

  // Goes to the place of each step in turn.
  void Through(const std::vector<std::string>& walkthrough) {
    FindWays();
    for (const std::string& step : walkthrough) {
      const HintEntry* row = level().common_impl.FindHint(step);
      if (!row || row->room.empty() || row->room == kEndCard || !level().scene[row->room].Exists()) continue;
      GoToRoom(row->room);
      if (row->zz.starts_with("zz_")) {
        OpenZone(row->zz);
      } else if (row->zz.starts_with("ho_") || row->zz.starts_with("mg_")) {
        GoToRoom(row->zz);
      }
    }
    CloseZones();
  }

  const std::map<std::string, WorstFrame>& WorstFrames() const { return worst_; }
  const WalkCounts& Counts() const { return counts_; }

  // A walk that went nowhere, or missed a place on its way, measured nothing of the player's path.
  void ExpectToHaveWalked() const {
    if (counts_.walked == 0) throw std::runtime_error("the walk went nowhere");
    if (missed_.empty()) return;
    std::string places;
    for (const std::string& place : missed_) places += " " + place;
    throw std::runtime_error(fmt::format("the walk did not get into {} places:{}", missed_.size(), places));
  }

 private:
  const Context& level() const { return game_.Level(); }

  // Ways lead both ways: a room's exit back, or the closing of a search or a mini-game.
  void FindWays() {
    ways_.clear();
    for (const std::string& place : level().game.room_names) {
      for (const std::string& gate : level().scene[place].Children()) {
        if (std::ranges::count(kGatePrefixes, GetObjectPrefix(gate)) == 0) continue;
        const std::string target = GetObjectPrefix(gate).substr(1) + "_" + NamePart(gate, 3);
        if (!level().scene[target].Exists() || target == place) continue;
        ways_[place].insert(target);
        ways_[target].insert(place);
      }
    }
  }

  // The rooms after `from` on a shortest way to `to`; empty where there is none.
  std::vector<std::string> WayBetween(const std::string& from, const std::string& to) const {
    std::map<std::string, std::string> came_from{{from, ""}};
    for (std::deque<std::string> waiting{from}; !waiting.empty(); waiting.pop_front()) {
      const std::string here = waiting.front();
      if (here == to) break;
      const auto exits = ways_.find(here);
      if (exits == ways_.end()) continue;
      for (const std::string& next : exits->second) {
        if (came_from.emplace(next, here).second) waiting.push_back(next);
      }
    }
    std::vector<std::string> way;
    if (!came_from.contains(to)) return way;
    for (std::string room = to; room != from; room = came_from.at(room)) way.insert(way.begin(), room);
    return way;
  }

  void GoToRoom(const std::string& room) {
    if (room == level().room.GetCurrent()) return;
    CloseZones();
    std::vector<std::string> way = WayBetween(level().room.GetCurrent(), room);
    if (way.empty()) {
      ++counts_.jumps;
      game_.Watch(nullptr);
      Change([&] { level().cmn.GotoRoom(room); }, kStepSeconds);
      IsIn(room);
      return;
    }
    for (const std::string& next : way) {
      if (next == kEndCard) return;
      ++counts_.walked;
      game_.Watch(&worst_["rooms"], next);
      Change([&] { level().cmn.GotoRoom(next); }, next == room ? kStepSeconds : kPassingSeconds);
      if (!IsIn(next)) return;
    }
  }

  // Notes a place that the walk did not get into.
  bool IsIn(const std::string& place) {
    const bool is_in = place.starts_with("zz_") ? level().subroom.IsSubRoomOpened(place)
                                                : level().room.GetCurrent() == place;
    if (!is_in) missed_.push_back(place);
    return is_in;
  }

  // Through the zones that hold it, as the player opens them.
  void OpenZone(const std::string& zone) {
    std::vector<std::string> zones{zone};
    for (std::string owner = level().ld.SubRoom.Owner(zone); !owner.empty();
         owner = level().ld.SubRoom.Owner(owner)) {
      zones.insert(zones.begin(), owner);
    }
    if (std::ranges::find(zones, level().cmn.current_zz) == zones.end()) CloseZones();
    for (const std::string& next : zones) {
      if (level().subroom.IsSubRoomOpened(next) || !level().scene[next].Exists()) continue;
      ++counts_.walked;
      game_.Watch(&worst_["zones"], next);
      Change([&] { level().cmn.GotoSubRoom(next); }, next == zone ? kStepSeconds : kPassingSeconds);
      if (!IsIn(next)) return;
    }
  }

  void CloseZones() {
    game_.Watch(nullptr);
    // A zone that holds the player, as one in a conversation does, is left open after a few tries.
    constexpr int kTries = 3;
    for (int i = 0; i < kTries && level().subroom.IsSubRoomOpened(); ++i)
      Change([&] { level().cmn.CloseSubRoom(); }, 0);
  }

  void Change(const Callback& change, double pause) {
    game_.Frame(change);
    try {
      game_.Settle(kPatienceSeconds);
    } catch (const std::runtime_error&) {
      ++counts_.unsettled;
    }
    game_.Play(pause);
    if (++changes_ % kChangesBetweenReports == 0) {
      fmt::print(stderr, "{} changes, in {} {}; {} unsettled; late pictures: {} in rooms, {} in zones\n",
                 changes_, level().room.GetCurrent(), level().cmn.current_zz, counts_.unsettled,
                 worst_["rooms"].late_pictures, worst_["zones"].late_pictures);
    }
  }

  TimedGame& game_;
  std::map<std::string, std::set<std::string>> ways_;
  std::map<std::string, WorstFrame> worst_;
  WalkCounts counts_;
  std::vector<std::string> missed_;
  int changes_ = 0;
};

// No late picture on the way, and no frame over 16 ms outside drawing. Each chapter walks in a game of its
// own, so that they can run side by side.
void PlayerWalk(benchmark::State& state) try {
  const ChapterSteps& chapter = BenchChapters().at(static_cast<std::size_t>(state.range(0)));
  const TemporaryFolder saves;
  WriteChapterFirstVisits(saves.path(), chapter, chapter.start_room);
  TimedGame game(saves.path());
  ResumeChapter(game, chapter.start_room);

  Walk walk(game);
  for (auto _ : state) walk.Through(StepsOf(chapter));
  walk.ExpectToHaveWalked();

  state.counters["walked"] = walk.Counts().walked;
  state.counters["jumps"] = walk.Counts().jumps;
  state.counters["unsettled"] = walk.Counts().unsettled;
  // Places entered wait for their pictures, up to a bound: how often and how long they did.
  const auto count_holds = [&](const char* kind, const PictureHold::Record& holds) {
    state.counters[fmt::format("{}_held", kind)] = holds.held;
    state.counters[fmt::format("{}_held_to_the_bound", kind)] = holds.timed_out;
    state.counters[fmt::format("{}_longest_hold_s", kind)] = holds.longest_seconds;
  };
  count_holds("rooms", game.Level().room.impl.hold.GetRecord());
  count_holds("zones", game.Level().subroom.impl.hold.GetRecord());
  state.SetLabel(chapter.name + DescribeWorstFrames(walk.WorstFrames()));
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(PlayerWalk)
    ->DenseRange(0, static_cast<int64_t>(BenchChapters().size()) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace sb
