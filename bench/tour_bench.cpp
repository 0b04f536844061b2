// A tour of all there is to see in the story, at a brisk player's pace. It takes some minutes, and needs a
// display.

#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <map>

#include "bench/memory_use.h"
#include "bench/timed_game.h"
#include "engine/animation/clip.h"
#include "engine/assets/asset_library.h"
#include "game/core/names.h"
#include "game/core/story_shortcuts.h"
#include "game/hubs.h"
#include "levels/level/inventory/level_inv.h"
#include "levels/level/places.h"

namespace sb {
namespace {

constexpr double kGlanceSeconds = 0.6;
// From one thing to the next that is not beside it.
constexpr double kPauseSeconds = 1.5;
// It leaves for the menu by itself, which would end the level under the tour's feet.
constexpr char kEndCard[] = "rm_outsideentrance3";

class Tour {
 public:
  explicit Tour(TimedGame& game) : game_(game), level_(game.Level()) {}

  void VisitPlace(const std::string& place) {
    Visit("rooms", place, [&] { level_.cmn.GotoRoom(place); });
    const SceneData& data = *level_.engine.Assets().FindScene(PlaceModulePath("level", place));
    for (const ObjectData& object : data.objects) {
      if (object.parent >= 0 || !level_.scene[object.name].Exists()) continue;
      if (object.name.starts_with("zz_")) VisitZone(object.name);
      if (object.name.starts_with("dlg_")) HearConversation(object.name);
      if (object.video) WatchCutScene(object.name, *object.video);
    }
  }

  void OpenCloseUps() {
    Visit("rooms", kStoryStartRoom, [&] { level_.cmn.GotoRoom(kStoryStartRoom); });
    for (const ObjectData& object : level_.engine.Assets().FindScene(LevelInv::kPath)->objects) {
      const std::string& close_up = object.name;
      if (!close_up.starts_with("inv_complex_") || !NamePart(close_up, 4).empty()) continue;
      game_.Watch(nullptr);
      level_.cmn.InventoryComplexItemAdd("inv_" + NamePart(close_up, 3));
      game_.Play(kPauseSeconds);
      Visit("close_ups", close_up, [&] { level_.interface.ComplexInvShow(close_up); });
      Leave([&] { level_.interface.ComplexInvHide(); });
    }
  }

  void OpenDialogs() {
    Visit("dialogs", "map", [&] { level_.interface.MapShow(); });
    Leave([&] { level_.interface.MapClose(); });
    Visit("dialogs", "teleport", [&] { level_.interface.DialogHintShow(kStoryStartRoom); });
    Leave([&] { level_.interface.DialogHintHide(); });
    Visit("dialogs", "options", [&] { level_.common.DialogWindowShow("options", "game"); });
    game_.Watch(nullptr);
  }

  const std::map<std::string, WorstFrame>& WorstFrames() const { return worst_; }

 private:
  void Visit(const std::string& kind, const std::string& name, const Callback& open) {
    game_.Watch(&worst_[kind], name);
    game_.Frame(open);
    game_.Settle();
    game_.Play(kGlanceSeconds);
  }

  void Leave(const Callback& close) {
    game_.Frame(close);
    game_.Play(kGlanceSeconds);
    game_.Settle();
  }

  void VisitZone(const std::string& zone) {
    Visit("zones", zone, [&] { level_.cmn.GotoSubRoom(zone); });
    Leave([&] { level_.cmn.CloseSubRoom(); });
  }

  void HearConversation(const std::string& name) {
    Visit("talks", name,
          [&] { level_.common_impl.Start({.object_name = NamePart(name, 3), .max_number = 2}); });
    Leave([&] { level_.common_impl.SkipClick(); });
  }

  void WatchCutScene(const std::string& name, const VideoData& video) {
    Visit("cut_scenes", name, [&] {
      level_.interface.DialogVideoShow(name);
      level_.scene[name].PlayVideo();
    });
    game_.Play(static_cast<double>(video.clip.frames) / kClipFramesPerSecond - kGlanceSeconds);
    Leave([&] { level_.interface.DialogVideoHide(); });
    game_.Play(kPauseSeconds);
  }

  TimedGame& game_;
  const Context& level_;
  std::map<std::string, WorstFrame> worst_;
};

// No frame may spend more than 16 ms outside drawing, and the peak must stay within 400 MB.
void StoryTour(benchmark::State& state) try {
  const TemporaryFolder saves;
  // With the first visits behind it and nothing else done, every place is whole and waits for the player.
  WriteSavedGame(saves.path(), kStoryStartRoom,
                 [](const std::string& step) { return step.starts_with("opn_"); });
  ForgetPeakMemory();
  TimedGame game(saves.path());
  game.Settle();
  game.Frame([&] { ResumeStory(game.Level()); });
  game.Settle();

  Tour tour(game);
  for (auto _ : state) {
    for (const std::string& place : game.Level().game.room_names) {
      if (place != kEndCard) tour.VisitPlace(place);
    }
    tour.OpenCloseUps();
    tour.OpenDialogs();
  }

  state.counters["peak_resident_mb"] = PeakResidentMegabytes();
  std::string label;
  for (const auto& [kind, worst] : tour.WorstFrames()) {
    label += fmt::format(
        "\n  {:<10}  worst frame outside drawing {:5.1f} ms (on the CPU {:4.1f}), in {}; {} late pictures",
        kind, worst.milliseconds, worst.cpu_milliseconds, worst.where, worst.late_pictures);
  }
  state.SetLabel(label);
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(StoryTour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace sb
