// A tour of all there is to see in the story and the bonus chapter, at a brisk player's pace. It takes some
// minutes, and needs a display.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>

#include "bench/memory_use.h"
#include "bench/timed_game.h"
#include "engine/animation/clip.h"
#include "engine/assets/asset_library.h"
#include "game/core/names.h"
#include "game/core/optional_modules.h"
#include "game/hubs.h"
#include "levels/level/inventory/level_inv.h"
#include "levels/level/places.h"
#include "levels/levelext/inventory/levelext_inv.h"
#include "levels/levelext/places.h"

namespace sb {
namespace {

constexpr double kGlanceSeconds = 0.6;
// From one thing to the next that is not beside it.
constexpr double kPauseSeconds = 1.5;
// It leaves for the menu by itself, which would end the level under the tour's feet.
constexpr char kEndCard[] = "rm_outsideentrance3";
constexpr char kStoryLevel[] = "level";
constexpr char kBonusLevel[] = "levelext";
constexpr char kMap[] = "int_map";
constexpr char kConversation[] = "int_dialog_character";
constexpr char kTeleport[] = "int_dialog_hint";

// Visits everything a chapter has to show, one thing after another: its places with their zones,
// conversations and cut-scenes, and its compound items, so that the frames of every change can be timed and
// the memory watched.
class Tour {
 public:
  explicit Tour(TimedGame& game) : game_(game) {}

  // Every place of the chapter's level, with its zones, conversations and cut-scenes. A place that ends the
  // chapter by itself sends the game to the menu, from where the tour goes back into the chapter.
  void VisitPlaces(const std::string& chapter) {
    for (const std::string& place : std::vector(level().game.room_names)) {
      if (place == kEndCard) continue;
      VisitPlace(chapter, place);
      if (level().common.is_inmenunow || game_.GetEngine().IsLevelSwitchPending()) game_.EnterLevel(chapter);
    }
  }

  // Those of the chapter's inventory, from one of its places.
  void OpenCloseUps(const char* inventory, const char* place) {
    VisitRoom(place);
    for (const ObjectData& object : level().engine.Assets().FindScene(inventory)->objects) {
      const std::string& close_up = object.name;
      if (!close_up.starts_with("inv_complex_") || !NamePart(close_up, 4).empty()) continue;
      game_.Watch(nullptr);
      level().cmn.InventoryComplexItemAdd("inv_" + NamePart(close_up, 3));
      game_.Play(kPauseSeconds);
      Visit(
          "close_ups", close_up, [&] { level().interface.ComplexInvShow(close_up); },
          [&] { return level().scene[close_up].IsShown(); });
      Leave([&] { level().interface.ComplexInvHide(); });
    }
  }

  void OpenDialogs() {
    game_.TakeMostPictureBytes();
    map_pictures_before_ = game_.Pictures().Bytes() + game_.Pictures().BytesOnTheirWay();
    Visit(
        "dialogs", "map", [&] { level().interface.MapShow(); },
        [&] { return level().scene[kMap].IsShown(); });
    map_pictures_most_ = game_.TakeMostPictureBytes();
    Leave([&] { level().interface.MapClose(); });
    Visit(
        "dialogs", "teleport", [&] { level().interface.DialogHintShow(kStoryStartRoom); },
        [&] { return level().scene[kTeleport].IsShown(); });
    Leave([&] { level().interface.DialogHintHide(); });
    Visit(
        "dialogs", "options", [&] { level().common.DialogWindowShow("options", "game"); },
        [&] { return level().modules.Find<SystemDialogs>()->IsShown("options"); });
    Leave([&] { level().common.DialogWindowHide("options"); });
    game_.Watch(nullptr);
  }

  const std::map<std::string, WorstFrame>& WorstFrames() const { return worst_; }

  // What the tour meant to show and did not.
  void ExpectToHaveSeenAll() const {
    if (missed_.empty()) return;
    std::string things;
    for (const std::string& thing : missed_) things += "\n  " + thing;
    throw std::runtime_error(fmt::format("the tour did not get to see {} things:{}", missed_.size(), things));
  }

  // Where resident memory reached its peak, and what it held just after.
  struct Peak {
    double resident_mb = 0;
    std::string where;
    MemoryShares shares;
  };
  const Peak& GetPeak() const { return peak_; }

  // The pictures at hand and on their way together, just before the map was opened and at most while it
  // opened: the map's page is the one that nobody forecasts.
  std::string DescribeMapPictures() const {
    constexpr double kMegabyte = 1e6;
    return fmt::format(
        "the map's opening: {:.0f} MB of pictures at hand and on their way before, {:.0f} MB at most",
        static_cast<double>(map_pictures_before_) / kMegabyte,
        static_cast<double>(map_pictures_most_) / kMegabyte);
  }

 private:
  // Replaced with each level.
  const Context& level() const { return game_.Level(); }

  void VisitRoom(const std::string& place) {
    Visit(
        "rooms", place, [&] { level().cmn.GotoRoom(place); },
        [&] { return level().room.GetCurrent() == place; });
  }

  void VisitPlace(const std::string& chapter, const std::string& place) {
    VisitRoom(place);
    const SceneData* data = level().engine.Assets().FindScene(PlaceModulePath(chapter, place));
    if (!data) throw std::runtime_error("the tour found no scene of " + place);
    for (const ObjectData& object : data->objects) {
      if (object.parent >= 0 || !level().scene[object.name].Exists()) continue;
      if (object.name.starts_with("zz_")) VisitZone(object.name);
      if (object.name.starts_with("dlg_")) HearConversation(object.name);
      if (object.video) WatchCutScene(object.name, *object.video);
    }
  }

  // `is_open` tells whether it came: one that did not is noted, and no figure of the tour stands.
  void Visit(const std::string& kind, const std::string& name, const Callback& open,
             const std::function<bool()>& is_open) {
    game_.Watch(&worst_[kind], name);
    game_.Frame(open);
    game_.Settle();
    if (!is_open()) missed_.push_back(kind + " " + name);
    game_.Play(kGlanceSeconds);
    NotePeak(kind + " " + name);
  }

  void NotePeak(const std::string& where) {
    const double peak = PeakResidentMegabytes();
    if (peak > peak_.resident_mb)
      peak_ = {peak, where, MeasureMemory(game_.Pictures().Bytes(), game_.Pictures().BytesOnTheirWay())};
  }

  void Leave(const Callback& close) {
    game_.Frame(close);
    game_.Play(kGlanceSeconds);
    game_.Settle();
  }

  void VisitZone(const std::string& zone) {
    Visit(
        "zones", zone, [&] { level().cmn.GotoSubRoom(zone); },
        [&] { return level().subroom.IsSubRoomOpened(zone); });
    Leave([&] { level().cmn.CloseSubRoom(); });
  }

  void HearConversation(const std::string& name) {
    Visit(
        "talks", name,
        [&] { level().common_impl.Start({.object_name = NamePart(name, 3), .max_number = 2}); },
        [&] { return level().scene[kConversation].IsShown(); });
    Leave([&] { level().common_impl.SkipClick(); });
  }

  void WatchCutScene(const std::string& name, const VideoData& video) {
    Visit(
        "cut_scenes", name,
        [&] {
          level().interface.DialogVideoShow(name);
          level().scene[name].PlayVideo();
        },
        [&] { return level().interface.GetDialogVideoActive() == name; });
    game_.Play(static_cast<double>(video.clip.frames) / kClipFramesPerSecond - kGlanceSeconds);
    Leave([&] { level().interface.DialogVideoHide(); });
    game_.Play(kPauseSeconds);
  }

  TimedGame& game_;
  std::map<std::string, WorstFrame> worst_;
  std::vector<std::string> missed_;
  Peak peak_;
  size_t map_pictures_before_ = 0;
  size_t map_pictures_most_ = 0;
};

// No frame may spend more than 16 ms outside drawing, and the peak must stay within 400 MB. The story's
// chapters make one level, the bonus chapter another, entered from the first as a level switch.
void StoryTour(benchmark::State& state) try {
  const TemporaryFolder saves;
  // Every place of both stories visited once, from the story's first place, as no one game holds them: the
  // tour jumps to places of every chapter.
  WriteSavedGame(saves.path(), kStoryStartRoom, IsFirstVisit);
  WriteSavedBonusChapter(saves.path(), kBonusStartRoom, IsFirstVisit);
  ForgetPeakMemory();
  TimedGame game(saves.path());
  MemoryPeak frame_peak;
  game.WatchMemory(&frame_peak);
  ResumeChapter(game, kStoryStartRoom);

  Tour tour(game);
  for (auto _ : state) {
    tour.VisitPlaces(kStoryLevel);
    tour.OpenCloseUps(LevelInv::kPath, kStoryStartRoom);
    tour.OpenDialogs();
    game.EnterLevel(kBonusLevel);
    tour.VisitPlaces(kBonusLevel);
    tour.OpenCloseUps(LevelExtInv::kPath, kBonusStartRoom);
  }
  tour.ExpectToHaveSeenAll();

  const Tour::Peak& peak = tour.GetPeak();
  state.counters["peak_resident_mb"] = PeakResidentMegabytes();
  state.SetLabel(DescribeWorstFrames(tour.WorstFrames()) +
                 fmt::format("\n  peak resident memory {:.0f} MB, in {}; just after: {}", peak.resident_mb,
                             peak.where, DescribeMemory(peak.shares)) +
                 fmt::format("\n  at the end of its highest frame, in {}: {}", frame_peak.where,
                             DescribeMemory(frame_peak.shares)) +
                 "\n  " + tour.DescribeMapPictures());
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(StoryTour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace sb
