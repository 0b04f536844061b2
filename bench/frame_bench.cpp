// What a frame costs. Each benchmark takes turns between the two things it compares, so that a busy machine
// slows both alike, and reports their medians.

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_platform.h"
#include "tests/support/scene_game.h"

namespace sb {
namespace {

constexpr int kVisibleObjects = 2000;
// One in ten, so 200 of the 2000 visible sprites are animated.
constexpr int kAnimatedEvery = 10;
// Together the parked rooms hold 40 * 500 = 20000 sprites, ten times as many as are shown.
constexpr int kParkedRooms = 40;
constexpr int kObjectsInParkedRoom = 500;
constexpr int kObjectsInGroup = 20;
constexpr int kPictures = 4;
constexpr float kFrameSeconds = 1.f / 60;

// One visible room of sprites, no two neighbours sharing a picture, and any number of hidden ones.
class Crowd {
 public:
  // `engine` is declared before `game_` and so is ready first, which `Build` relies on. The lambda
  // takes `parked_rooms` by value, so it does not depend on the constructor's parameter.
  Crowd(const Platform& platform, int parked_rooms)
      : engine(platform, Config(), 1), game_([=, this] { Build(parked_rooms); }) {
    engine.Start(game_);
    engine.Update(kFrameSeconds);
  }
  // Members are destroyed in reverse order, `game_` before `engine`, so the engine is shut down
  // here while both still exist.
  ~Crowd() { engine.Shutdown(); }

  void UpdateAndList() {
    engine.Update(kFrameSeconds);
    // The list is used again for each frame; without clearing it the quads of earlier frames would
    // pile up.
    list.Clear();
    engine.GetScene().Draw(list);
  }

  Engine engine;
  DrawList list;

 private:
  void Build(int parked_rooms) {
    engine.GetScene().Load("assets/fixtures/crowd");
    AddRoom("rm_shown", kVisibleObjects);
    for (int room = 0; room < parked_rooms; ++room) {
      // Only the room itself is hidden and made inactive; the groups and sprites below it keep
      // their own settings.
      AddRoom("rm_parked" + std::to_string(room), kObjectsInParkedRoom).SetVisible(false).SetActive(false);
    }
  }

  Obj AddRoom(const std::string& room, int objects) {
    Scene& scene = engine.GetScene();
    scene.Create(room, ObjectKind::kNode, kLevelRoot);
    for (int i = 0; i < objects; ++i) {
      const std::string group = room + "_group" + std::to_string(i / kObjectsInGroup);
      // A group is created with its first sprite, since the sprite names it as its parent. Sprite
      // 45 belongs to group 2, which was made at sprite 40.
      if (i % kObjectsInGroup == 0) scene.Create(group, ObjectKind::kNode, room);
      const Obj sprite = scene.Create(room + "_" + std::to_string(i), ObjectKind::kSprite, group);
      // The remainders scatter the sprites over x from 20 to 999 and y from 20 to 739. Sprite 30
      // lands at x = 20 + 1110 % 980 = 150 and y = 20 + 1590 % 720 = 170.
      sprite.SetRes(scene["spr_crowd_" + std::to_string(i % kPictures)].Res())
          .SetPos(Vec2(20 + i * 37 % 980, 20 + i * 53 % 720));
      if (i % kAnimatedEvery == 0) sprite.AnimateLoop(Prop::kAng, Tween(0, 2 * kPi, 2, Ease::kInOut));
    }
    return scene[room];
  }

  SceneGame game_;
};

// The plainest SDL loop that shows the same quads: everything is worked out beforehand.
class BareLoop {
 public:
  BareLoop(SDL_Renderer* renderer, const DrawList& list, const Viewport& viewport) : renderer_(renderer) {
    for (const DrawCommand& command : list.commands) {
      // A picture met for the first time gets an empty handle here and is loaded below; later
      // commands with the same picture find it and share the texture.
      auto& texture = textures_[std::string(command.picture)];
      if (!texture) texture.reset(IMG_LoadTexture(renderer, (FindAssetRoot() / command.picture).c_str()));
      if (!texture) throw std::runtime_error("the bare loop could not load " + std::string(command.picture));
      SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
      batches_.push_back({texture.get(), command.first_index, command.index_count});
    }
    // The indices are unrolled into a flat list of corners, one for each index. A command's
    // `first_index` therefore works unchanged as an offset into `corners_`, and `Frame` needs no
    // index buffer.
    for (const int index : list.indices) {
      const Vertex& vertex = list.vertices[index];
      const Vec2 at = viewport.ToScreen(vertex.position);
      corners_.push_back({{at.x, at.y}, {255, 255, 255, 255}, {vertex.uv.x, vertex.uv.y}});
    }
  }

  void Frame() const {
    SDL_RenderClear(renderer_);
    for (const Batch& batch : batches_)
      SDL_RenderGeometry(renderer_, batch.texture, &corners_[batch.first], batch.count, nullptr, 0);
    SDL_RenderPresent(renderer_);
  }

 private:
  // `first` and `count` are in corners, six to a quad. The texture is borrowed from `textures_`,
  // which has to live as long as the batches.
  struct Batch {
    SDL_Texture* texture;
    int first, count;
  };

  // Not owned. The renderer must outlive this object, whose textures belong to it; `WholeFrame`
  // sees to that by declaring the platform first.
  SDL_Renderer* renderer_;
  std::map<std::string, Handle<SDL_Texture, SDL_DestroyTexture>> textures_;
  std::vector<Batch> batches_;
  std::vector<SDL_Vertex> corners_;
};

struct Contender {
  std::string name;
  std::function<void()> frame;
  std::vector<double> milliseconds;

  void Time() {
    const auto start = std::chrono::steady_clock::now();
    frame();
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // Sorts the samples in place, so their order in time is lost. It needs at least one sample, and
  // of an even number it takes the upper middle one: of 200, the one at index 100.
  double Median() {
    std::ranges::sort(milliseconds);
    return milliseconds[milliseconds.size() / 2];
  }
};

// The contenders are taken by value, so the samples gathered here belong to this one comparison.
void Compare(benchmark::State& state, Contender base, Contender other) {
  for (auto _ : state) {
    base.Time();
    other.Time();
  }
  state.counters[base.name + "_ms"] = base.Median();
  state.counters[other.name + "_ms"] = other.Median();
  state.counters["ratio"] = other.Median() / base.Median();
}

// Must stay within 0.5 ms, and within 1.1 times that with the parked rooms.
void UpdateAndDrawList(benchmark::State& state) {
  HeadlessPlatform platform;
  Crowd alone(platform.Services(), 0);
  Crowd with_parked(platform.Services(), kParkedRooms);
  Compare(state, {"alone", [&] { alone.UpdateAndList(); }},
          {"with_parked", [&] { with_parked.UpdateAndList(); }});
  // Parked rooms must add nothing to the list. If the two lists differed in size, the ratio would
  // compare different amounts of drawing.
  if (alone.list.indices.empty() || with_parked.list.indices.size() != alone.list.indices.size())
    return state.SkipWithError("the crowd was not listed whole");
  // A quad is two triangles, so six indices: 12000 indices make 2000 quads.
  state.counters["quads"] = static_cast<double>(alone.list.indices.size() / 6);
}
BENCHMARK(UpdateAndDrawList)->Iterations(5000)->Unit(benchmark::kMillisecond);

// Must stay within 1.25 times the bare loop. Needs a display.
void WholeFrame(benchmark::State& state) try {
  // The hint has to be set before the platform creates its renderer. With vertical sync on, both
  // contenders would mostly measure the wait for the display.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  const TemporaryFolder saves;
  SdlPlatform platform(UserFolders::Below(saves.path()));
  Crowd crowd(platform.Services(), 0);
  // Fills the list once for the bare loop, which repeats this one frame while the game goes on
  // updating and animating its own.
  crowd.UpdateAndList();
  if (crowd.list.commands.empty()) throw std::runtime_error("the crowd has nothing to draw");
  const BareLoop bare(platform.GetDisplay().Renderer(), crowd.list,
                      Viewport(crowd.engine.ScreenSize(), crowd.engine.ApplicationWidth()));
  const auto game_frame = [&] {
    crowd.engine.Update(kFrameSeconds);
    crowd.engine.Draw();
  };
  Compare(state, {"bare", [&] { bare.Frame(); }}, {"game", game_frame});
} catch (const std::exception& error) {
  // A failure in the set-up, such as a picture that does not load, marks this benchmark as failed
  // and lets the others run.
  state.SkipWithError(error.what());
}
BENCHMARK(WholeFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sb
