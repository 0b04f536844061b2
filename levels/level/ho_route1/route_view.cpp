/*
 * Lays the dotted line out as 72 points along a path animation and shows how far the walk has
 * come. Each point is a node with two sprites on it, one for ahead and one for reached, and
 * progress is shown by alpha alone. Build has to run before ShowPath and DrawStretch, which look
 * the points up by name. The class keeps no stage of its own: callers pass it in, and the finds
 * are read from common_impl.
 */
#include "levels/level/ho_route1/route_view.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/hubs.h"
#include "game/script/hidden_object_scene.h"

namespace sb {
namespace {

// The last point of each stage's stretch.
constexpr std::array<int, kRouteEnd + 1> kStops = {0, 6, 24, 39, 63, 72};
// Points are numbered from 1 to 72. The 0 at the head of kStops stands before the first of them,
// so stage 0 has no point reached.
constexpr int kPoints = kStops.back();
constexpr int kTasksPerStage = 3;
constexpr float kSecondsPerPoint = 0.1;
constexpr float kPointOverlap = 0.5;
constexpr float kPictureFade = 0.3;
constexpr Color kCollectedTint{0.2, 0.2, 0.2};
constexpr char kPath[] = "anm_route1_path";
constexpr char kPictures[] = "assets/levels/level/ho_route1/anims/";

std::string Ahead(int point) { return "obj_route1_path_red_" + std::to_string(point); }
std::string Reached(int point) { return "obj_route1_path_green_" + std::to_string(point); }
std::string Strip(int stage) { return "obj_route1_taskpanel" + std::to_string(stage) + "_root"; }
std::string Picture(int stage, const std::string& task) {
  return "spr_route1_taskpanel" + std::to_string(stage) + "_" + task;
}

// The last point is in kStops too, but is drawn as a plain one: 24 is a stop, 72 is not.
bool IsStop(int point) { return point < kPoints && std::ranges::find(kStops, point) != kStops.end(); }

}  // namespace

// Cuts three neighbouring keys out of kTaskKeys: stage 2 starts at index 3 and takes 3, 4 and 5.
// The stage must lie between 1 and kRouteStages, since stage 0 would point before the array.
std::vector<std::string> RouteTasks(int stage) {
  const auto* first = kTaskKeys.data() + (stage - 1) * kTasksPerStage;
  return {first, first + kTasksPerStage};
}

std::string RouteZone(int stage) { return "zz_zzroute1" + std::to_string(stage); }
std::string RouteGate(int stage) { return "gzz_route1_zzroute1" + std::to_string(stage); }

void RouteView::Build() const {
  for (int point = 1; point <= kPoints; ++point) {
    const std::string node = "obj_route1_path_" + std::to_string(point);
    scene.Create(node, ObjectKind::kNode, kPath)
        .Set(Prop::kAnimTag, "p" + std::to_string(point))
        .SetInput(false);
    scene.Create(Ahead(point), ObjectKind::kSprite, node)
        .SetRes(std::string(kPictures) + (IsStop(point) ? "exc_point" : "red"));
    scene.Create(Reached(point), ObjectKind::kSprite, node)
        .SetRes(std::string(kPictures) + (IsStop(point) ? "cross" : "green"));
  }
  scene[kPath].PoseClip("route", 0);

  for (int stage = 1; stage <= kRouteStages; ++stage) {
    for (const std::string& task : RouteTasks(stage)) {
      scene["spr_route1_" + task].SetInput(false);
      scene[Picture(stage, task) + "_collected"].SetColor(kCollectedTint);
    }
  }
}

// Sets the whole line at once, with no animation. For stage 2 points 1 to 24 are reached and 25 to
// 72 lie ahead. At stage 0 or kRouteEnd no gate matches, so the loop below hides all four.
void RouteView::ShowPath(int stage) const {
  for (int point = 1; point <= kPoints; ++point) {
    const bool reached = point <= kStops.at(stage);
    scene[Ahead(point)].SetAlpha(reached ? 0 : 1);
    scene[Reached(point)].SetAlpha(reached ? 1 : 0);
  }
  for (int other = 1; other <= kRouteStages; ++other) ShowGate(other, other == stage);
}

// Takes stages 1 to kRouteEnd, as it reads the stop before as well. Stage 2 runs from point 7 to
// 24: 18 points in 1.8 seconds. It does not show the gate of the stop it reaches.
void RouteView::DrawStretch(int stage, Callback on_end) const {
  const int first = kStops.at(stage - 1) + 1;
  const int count = kStops.at(stage) - first + 1;
  const float seconds = kSecondsPerPoint * static_cast<float>(count);
  if (IsRouteStage(stage - 1)) ShowGate(stage - 1, false);

  const auto fades = [&](float from, float to) {
    return ld.Anim.Liquid(seconds, count,
                          {.from = from, .to = to, .overlap = kPointOverlap, .one_way = true});
  };
  // Two opposite sets of keys with the same timing, so a point's green sprite comes up as its red
  // one goes.
  const std::vector<Keys> appearing = fades(0, 1);
  const std::vector<Keys> vanishing = fades(1, 0);
  for (int i = 0; i < count; ++i) {
    scene[Reached(first + i)].Animate(Prop::kAlpha, appearing[i]);
    scene[Ahead(first + i)].Animate(Prop::kAlpha, vanishing[i]);
  }
  ld.StartTimer(seconds, std::move(on_end));
}

void RouteView::SetZoneOpened(int stage, bool opened) const {
  // The skip closes a zone whose gate has gone already; the hint must not take that gate for a usable one.
  const Obj gate = scene[RouteGate(stage)];
  gate.SetInput(!opened && gate.Visible());
  for (const std::string& task : RouteTasks(stage)) scene["spr_route1_" + task].SetInput(opened);

  const Obj strip = scene[Strip(stage)];
  // The strip must be visible for its fade in to be seen, and starts from zero alpha. On closing
  // it stays visible until the fade ends, and the callback then hides it.
  if (opened) strip.SetVisible(true).SetAlpha(0);
  strip.AnimateTo(Prop::kAlpha, opened ? 1 : 0, kPictureFade, Ease::kInOut,
                  [strip, opened] { strip.SetVisible(opened); });
}

// Fades each picture against its darkened twin. The targets come from the recorded finds and not
// from a toggle, so a repeated call changes nothing.
void RouteView::ShowCollected() const {
  for (int stage = 1; stage <= kRouteStages; ++stage) {
    for (const std::string& task : RouteTasks(stage)) {
      const bool found = common_impl.IsFindedTask("route1", task);
      const std::string picture = Picture(stage, task);
      scene[picture].AnimateTo(Prop::kAlpha, found ? 0 : 1, kPictureFade, Ease::kInOut);
      scene[picture + "_collected"].AnimateTo(Prop::kAlpha, found ? 1 : 0, kPictureFade, Ease::kInOut);
    }
  }
}

void RouteView::ShowGate(int stage, bool shown) const {
  scene[RouteGate(stage)].SetInput(shown).SetActive(shown).SetVisible(shown);
}

}  // namespace sb
