/*
 * Runs a game and its engine on a headless platform, where the engine's clock moves only in
 * `Step`. Input methods turn their target into a point, hand it to the engine's input and step a
 * frame, while `Wait`, `WaitUntil` and `Settle` step in a loop. `Start` builds the engine and then
 * the game on it, and `Quit` takes them down the other way round. The platform outlives both, and
 * `Restart` reopens it in between.
 */
#include "tools/playtest/driver.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/input/keys.h"

namespace sb {
namespace {

// A drag passes through points on the way, as a hand does.
constexpr int kDragSteps = 8;
// One lock often ends a frame before the next begins.
constexpr int kQuietFrames = 3;

// Rounds up to whole frames. The 0.01 absorbs rounding errors, so that a quotient just over 60
// does not become 61 frames; 0.51 s is 30.6 frames and gives 31, and 0 s gives none.
int FramesIn(float seconds) { return static_cast<int>(std::ceil(seconds / Driver::kFrameSeconds - 0.01f)); }

Obj Existing(const Obj& object) {
  if (!object.Exists()) throw PlayError("there is no object " + object.Name());
  return object;
}

std::string WhyUnreachable(const Obj& object, const Input& input) {
  if (!object.IsShown()) return "it is not shown";
  if (!object.IsInputEnabled()) return "its input, or an ancestor's, is off";
  const Vec2 centre = object.BoundsIn().Centre();
  const std::string taker = input.HitTest(centre);
  return fmt::format("a press at its centre, {:.0f},{:.0f}, reaches {}", centre.x, centre.y,
                     taker.empty() ? "nothing" : taker);
}

}  // namespace

// The platform is built from `options_`, as `options` has been moved from by then. This needs
// `options_` to be declared before `platform_`.
Driver::Driver(GameFactory make_game, DriverOptions options)
    : make_game_(std::move(make_game)),
      options_(std::move(options)),
      platform_({.data_dir = options_.data_dir,
                 .screen_size = options_.screen_size,
                 .bridge = options_.bridge,
                 .config = options_.config,
                 .phone_calendar = options_.phone_calendar}) {
  if (options_.prepare) options_.prepare(platform_);
  Start();
}

Driver::~Driver() { Quit(); }

void Driver::Start() {
  const Platform own = platform_.Services();
  // The platform's own services, with only the assets open to replacement. They are given by
  // position, so the order must be that of the members of `Platform`.
  const Platform services{options_.assets ? *options_.assets : own.assets,
                          own.display,
                          own.fonts,
                          own.audio,
                          own.profiles,
                          own.desktop,
                          own.bridge,
                          own.memory};
  engine_ = std::make_unique<Engine>(services, options_.config, options_.seed);
  engine_->log.SetSink(options_.log_sink);
  if (SimulatedPhone* phone = platform_.Phone()) {
    // Captures the driver rather than the engine, so a line goes to the engine of the moment.
    phone->SetLog([this](const std::string& line) { engine_->log.Trace(line); });
  }
  game_ = make_game_(*engine_);
  engine_->Start(*game_);
  Step();
}

void Driver::Quit() {
  if (!game_) return;
  engine_->Shutdown();
  const std::vector<std::string>& problems = engine_->log.Problems();
  // Copied after the shutdown, to include what it reports, and before the engine goes, because
  // `problems` refers to its log.
  earlier_problems_.insert(earlier_problems_.end(), problems.begin(), problems.end());
  // The game was made with a reference to the engine, so it goes first.
  game_.reset();
  engine_.reset();
}

void Driver::Restart(const std::function<void()>& while_closed) {
  Quit();
  if (while_closed) while_closed();
  platform_.Reopen();
  Start();
}

Vec2 Driver::PointOf(const Target& target) const {
  // A bare point is taken as it is, with no hit test.
  if (const Vec2* point = std::get_if<Vec2>(&target)) return *point;
  const Obj object = Existing((*this)[std::get<std::string>(target)]);
  const Input& input = engine_->GetInput();
  if (const std::optional<Vec2> point = input.FindHitPoint(object.Name())) return *point;
  throw PlayError("cannot reach " + object.Name() + ": " + WhyUnreachable(object, input));
}

void Driver::Move(const Target& target) {
  engine_->GetInput().Move(PointOf(target));
  Step();
}

void Driver::Press(const Target& target) {
  const Vec2 point = PointOf(target);
  // Brings the pointer there first, within the same frame as the press.
  engine_->GetInput().Move(point);
  engine_->GetInput().Press(point);
  Step();
}

void Driver::Release(const Target& target) {
  const Vec2 point = PointOf(target);
  if (point != engine_->GetInput().Pointer()) engine_->GetInput().Move(point);
  engine_->GetInput().Release(point);
  Step();
}

void Driver::Click(const Target& target) {
  // Looked up once, so the release lands on the same spot even if the press moves or hides the
  // object.
  const Vec2 point = PointOf(target);
  Press(point);
  Release(point);
}

void Driver::Drag(const Target& from, const Target& to) {
  const auto destination = [&] {
    const Vec2* point = std::get_if<Vec2>(&to);
    if (point) return *point;
    // An input rectangle need not lie around its object's origin.
    const Obj object = Existing((*this)[std::get<std::string>(to)]);
    const std::optional<Rect> rect = object.InputRect();
    // No hit test here, so the destination may be covered. Without an input rectangle the object's
    // position serves.
    return rect ? object.ToField(rect->Centre()) : object.PosIn();
  };
  const Vec2 start = PointOf(from);
  // Both ends are fixed before the press, which may itself change the scene.
  const Vec2 end = destination();
  Press(start);
  // From x = 0 to 80 this visits 10, 20 and so on to 70, and the next line adds 80. With press and
  // release a drag takes ten frames.
  for (int step = 1; step < kDragSteps; ++step) Move(Lerp(start, end, static_cast<float>(step) / kDragSteps));
  Move(end);
  Release(end);
}

// A simulated phone takes Escape as its back key, as the window does.
void Driver::Key(int key) {
  if (SimulatedPhone* phone = platform_.Phone(); phone && key == keys::kEscape) {
    phone->PressBackKey();
  } else {
    engine_->GetInput().Key(key);
  }
  Step();
}

void Driver::AltF1() {
  // In other builds only the frame passes.
  if (engine_->config.IsDebugBuild()) engine_->Guard([this] { engine_->bus.Send(Event_Alt_F1{}); });
  Step();
}

void Driver::Type(const std::string& text) {
  engine_->GetInput().Type(text);
  Step();
}

void Driver::Step() { engine_->Update(kFrameSeconds); }

void Driver::Wait(float seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

void Driver::WaitUntil(const std::function<bool()>& is_done, const std::string& what, float seconds) {
  // Asks before each step, so a condition that already holds costs no frame, and once more after
  // the last step before giving up.
  for (int frames = FramesIn(seconds); !is_done(); --frames) {
    if (frames <= 0) throw PlayError(fmt::format("still waiting for {} after {} s", what, seconds));
    Step();
  }
}

void Driver::Settle() {
  int quiet_frames = 0;
  WaitUntil(
      [&] {
        const bool is_quiet =
            !engine_->IsLevelSwitchPending() && !GetScene().HasFlights() && game_->IsSettled();
        // A single busy frame starts the count again. A game already at rest passes on the third
        // check, after two steps.
        quiet_frames = is_quiet ? quiet_frames + 1 : 0;
        return quiet_frames >= kQuietFrames;
      },
      "the locks, transitions and flights to end");
}

void Driver::Shot(const std::string& file) {
  if (!engine_->SaveScreenshot(file)) throw PlayError("cannot write " + file);
}

std::vector<std::string> Driver::Problems() const {
  std::vector<std::string> problems = earlier_problems_;
  for (const std::string& problem : engine_->log.Problems()) problems.push_back(problem);
  return problems;
}

}  // namespace sb
