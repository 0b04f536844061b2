#include "levels/level/devtools/story_bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/devtools/bot/bot_run.h"
#include "game/hubs.h"
#include "game/script/hidden_object_scene.h"
#include "game/script/puzzle_tools.h"
#include "levels/level/ho_unusuallock3/ring_lock.h"

namespace sb {
namespace {

enum class Panel { kNone, kPictures, kWords };

// A step that the bot completes by calling what the solved puzzle would.
struct Shortcut {
  std::string step;
  std::string place;
  Panel panel = Panel::kNone;        // The one to hide first.
  std::vector<std::string> actions;  // By default the step's own.
  std::string label;                 // By default the step.
};

std::vector<Shortcut> Shortcuts() {
  return {
      {"win_decoratedchristmastree1", "rm_toystoreyard1", Panel::kPictures},
      {"win_draingrating1", "rm_mainstreet1"},
      {"win_hotwater1", "mg_hotwater1", Panel::kNone, {"Win"}},
      {"clk_showcase1int", "rm_toystoreyard1"},
      {"win_toycar1", "rm_mainstreet1", Panel::kWords},
      {"clk_lockeddoor1int", "rm_mainstreet1"},
      {"clk_sewingmachine2int", "rm_tailorshop2"},
      {"clk_greencabinet2int", "rm_tailorshop2"},
      {"clk_parkgate2int", "rm_townsquare2"},
      {"clk_kioskdoor2int", "rm_townpark2"},
      {"win_intercomlock3", "mg_intercomlock3", Panel::kNone, {"Win"}},
      {"clk_flowerbed3int", "rm_outsideentrance3"},
      {"win_bedsidetable3", "rm_samsbedroom3"},
      {"win_stand3", "rm_reception3", Panel::kPictures},
      {"win_widewindowsill3", "rm_kitchen3", Panel::kPictures},
      // The use alone: the bot then plays the hidden-object scene that it opens, like any other.
      {"use_bigcircle", "rm_jacobshouse3"},
      // Outside the cats' town park.
      {"win_mhowallpictureext", "rm_outsideparkext", Panel::kPictures},
      {"clk_brickwallintext", "rm_outsideparkext"},
  };
}

constexpr char kPaintingStep[] = "clk_showcase1int";
constexpr char kRubbingStep[] = "clk_flowerbed3int";
constexpr char kPen[] = "obj_flowerbed3_pen_root";
constexpr char kPaper[] = "obj_flowerbed3_paper_zone";
constexpr float kStroke = 30;  // How far each call moves the held pen along the sheet, to and fro.

// The ring lock on the chest in Jacob's garage, played as a player: hold a ring until a piece takes input.
constexpr char kRingsStep[] = "win_unusuallock3";
constexpr char kRingsWord[] = "unusuallock3";
constexpr char kRingsTimer[] = "tmr_bot_unusuallock3_rings";
constexpr float kRingsPoll = 0.03f;  // As often as a ring turns.
// Each hold ends within one of the bot's steps, which would let go of a button still held.
constexpr int kMostRingPolls = 30;

std::string RingPiece(const std::string& task) { return std::string("spr_") + kRingsWord + "_" + task; }
std::string Ring(int ring) { return std::string("spr_") + kRingsWord + "_circle" + std::to_string(ring); }
constexpr char kFaxGlassStep[] = "win_startfax3";
constexpr char kFaxWall[] = "obj_startfax3_background_root";
// Each slider runs its range while the wall moves its span.
constexpr Vec2 kFaxSliderRange = {680, 400};
constexpr Vec2 kFaxWallSpan = {1356, 768};
constexpr char kBrush[] = "obj_showcase1_brush_drag";
constexpr char kPatchPrefix[] = "spr_showcase1_";

// A point of the patch where the brush's tip touches none of those before it, which would take the stroke.
std::optional<Vec2> PointOnPatch(const Scene& scene, int patch) {
  constexpr float kSampleStep = 4;
  const Rect tip = scene["obj_showcase1_brush_tip"].BoundsIn();
  const float reach = std::max(tip.w, tip.h);
  const std::vector<Vec2> around = {
      {0, 0}, {-reach, -reach}, {reach, -reach}, {-reach, reach}, {reach, reach}};
  const auto is_on = [&](int number, Vec2 point) {
    return scene[kPatchPrefix + std::to_string(number)].ContainsPoint(point);
  };
  const auto is_clear = [&](Vec2 point) {
    for (int earlier = 1; earlier < patch; ++earlier) {
      if (std::ranges::any_of(around, [&](Vec2 offset) { return is_on(earlier, point + offset); }))
        return false;
    }
    return is_on(patch, point);
  };

  const Rect area = scene[kPatchPrefix + std::to_string(patch)].BoundsIn();
  std::vector<Vec2> points;
  for (float y = area.y; y < area.y + area.h; y += kSampleStep) {
    for (float x = area.x; x < area.x + area.w; x += kSampleStep) {
      if (is_clear({x, y})) points.emplace_back(x, y);
    }
  }
  return points.empty() ? std::nullopt : std::optional(points[points.size() / 2]);
}

}  // namespace

void StoryBot::Init(BotController& botcontroller) {
  for (Shortcut shortcut : Shortcuts()) {
    if (shortcut.actions.empty()) shortcut.actions = {shortcut.step};
    if (shortcut.label.empty()) shortcut.label = shortcut.step;
    botcontroller.AddActionHandler(shortcut.step, [this, shortcut] {
      engine.log.Trace("AddActionHandler " + shortcut.label + "!");
      if (shortcut.panel == Panel::kPictures) interface.ItemPanelHide();
      if (shortcut.panel == Panel::kWords) interface.TaskPanelHide();
      for (const std::string& action : shortcut.actions) {
        if (Module* place = modules.Find(shortcut.place)) place->RunAction(action);
      }
      return true;
    });
  }
  botcontroller.AddSolver(kPaintingStep,
                          [this, &botcontroller] { return Paint(botcontroller.CurrentRun()); });
  botcontroller.AddSolver(kRubbingStep, [this, &botcontroller] { return Rub(botcontroller.CurrentRun()); });
  botcontroller.AddSolver(kRingsStep,
                          [this, &botcontroller] { return TurnRings(botcontroller.CurrentRun()); });
  botcontroller.AddSolver(kFaxGlassStep,
                          [this, &botcontroller] { return SearchFaxGlass(botcontroller.CurrentRun()); });
  bonus_.Teach(botcontroller);
}

// The first task still to find: its piece is clicked once it takes input, else the ring whose turn brings
// the two rings' difference round to the task's is held for a while.
bool StoryBot::TurnRings(BotRun& bot) {
  if (holding_ring_) return true;
  for (const RingLock::Connection& connection : RingLock::Connections()) {
    if (cmn.IsFindedTask(kRingsWord, connection.task)) continue;
    if (scene[RingPiece(connection.task)].Input()) {
      const std::optional<Vec2> point = engine.GetInput().FindHitPoint(RingPiece(connection.task));
      if (point) bot.clicks.ClickAt(*point);
      return point.has_value();
    }
    if (connection.first == 0) return false;
    const auto angle = [this](int ring) { return static_cast<double>(scene[Ring(ring)].Angle()); };
    const double difference = angle(connection.first) - angle(connection.second);
    const int ring = difference > connection.difference ? connection.second : connection.first;
    const std::optional<Vec2> point = engine.GetInput().FindHitPoint(Ring(ring));
    if (!point) return false;
    holding_ring_ = true;
    engine.GetInput().Press(*point);
    HoldRing(connection.task, *point, kMostRingPolls);
    return true;
  }
  return false;
}

void StoryBot::HoldRing(const std::string& task, Vec2 point, int polls_left) {
  if (scene[RingPiece(task)].Input() || polls_left == 0) {
    engine.GetInput().Release(point);
    holding_ring_ = false;
    return;
  }
  ld.StartTimer(kRingsTimer, kRingsPoll,
                [this, task, point, polls_left] { HoldRing(task, point, polls_left - 1); });
}

bool StoryBot::Paint(BotRun& bot) {
  const std::vector<HoHintTarget> targets = bot.hints.Peek(kPaintingStep);
  if (targets.size() != 2) return false;
  const HoHintTarget& pot = targets[0];
  const int patch = targets[1].obj_name.back() - '0';
  const bool is_loaded = scene[std::string("spr_showcase1_color_") + pot.obj_name.back()].Alpha() == 1;
  const std::optional<Vec2> spot = is_loaded ? PointOnPatch(scene, patch) : pot.pos;
  if (!spot) return false;

  if (engine.GetInput().Dragged() == kBrush) {
    bot.clicks.ClickAt(*spot);
  } else if (const std::optional<Vec2> brush = bot.clicks.Reach(kBrush)) {
    bot.items.DragAsPlayer(*brush, *spot);
  }
  return true;
}

// The paper takes input only while the pen is held.
bool StoryBot::Rub(BotRun& bot) {
  if (!scene[kPaper].Input()) {
    const std::optional<Vec2> pen = bot.clicks.Reach(kPen);
    if (pen) bot.clicks.ClickAt(*pen);
    return pen.has_value();
  }
  const Vec2 middle = scene[kPaper].BoundsIn().Centre();
  rubbing_right_ = !rubbing_right_;
  engine.GetInput().Move(middle + Vec2{rubbing_right_ ? kStroke : -kStroke, 0});
  return true;
}

// The first thing still on the wall: pressed once it lies under its outline, else one slider is dragged by
// the pointer so far that it does.
bool StoryBot::SearchFaxGlass(BotRun& bot) {
  for (const char* task : kTaskKeys) {
    const std::string thing = std::string("spr_startfax3_") + task;
    const Obj counterpart = scene[thing + "_tr"];
    if (!scene[thing].Exists() || !counterpart.Visible()) continue;
    if (scene[thing].Input()) return bot.clicks.BotTryObjClick(thing);
    const Vec2 wall = scene[kFaxWall].Pos();
    const Vec2 wanted = scene[thing].Pos() - counterpart.Pos();
    const Vec2 shift = {(wanted.x - wall.x) * kFaxSliderRange.x / kFaxWallSpan.x,
                        (wanted.y - wall.y) * kFaxSliderRange.y / kFaxWallSpan.y};
    const bool across = std::abs(wanted.x - wall.x) >= 1;
    const Obj knob = scene[across ? "spr_startfax3_slider_1" : "spr_startfax3_slider_2"];
    const Vec2 from = knob.PosIn();
    bot.items.DragAsPlayer(from, from + (across ? Vec2{shift.x, 0} : Vec2{0, shift.y}));
    return true;
  }
  return false;
}

}  // namespace sb
