#include "levels/level/ho_indarkness3/in_darkness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kLight[] = "grd_indarkness3_darkness";
constexpr char kLightTimer[] = "tmr_indarkness3_light_update";
constexpr float kLightPeriod = 0.03f;
// The picture is a 600 by 600 square whose centre cell, from 50 to 550, is the lit one; its centre goes
// under the pointer.
constexpr Vec2 kLightCentre = {300, 300};

// The nine-slice's points, row by row: the centre cell keeps its size, and the border cells reach a whole
// field beyond it on every side, so that the dark covers the scene wherever the light stands.
constexpr std::array<Vec2, 16> kLightGrid = {{{-1366, -768},
                                              {-1316, -768},
                                              {1916, -768},
                                              {1966, -768},
                                              {-1366, -718},
                                              {50, 50},
                                              {550, 50},
                                              {1966, -718},
                                              {-1366, 1318},
                                              {50, 550},
                                              {550, 550},
                                              {1966, 1318},
                                              {-1366, 1368},
                                              {-1316, 1368},
                                              {1916, 1368},
                                              {1966, 1368}}};

// What shuts each marked find away, and the clip of the click that frees it.
struct ShutAway {
  const char* task;
  const char* clip;
};
constexpr std::array kShutAway = {ShutAway{"iii", "clk_train"}, ShutAway{"jjj", "clk_matryoshka"},
                                  ShutAway{"kkk", "clk_notebook"}};

}  // namespace

void InDarkness::Init() {
  for (const ShutAway& shut : kShutAway) {
    const std::string task = shut.task;
    const std::string clip = shut.clip;
    mark_task_arr[task] = {.type_unmark = Unmark::kClick,
                           .zone = "obj_" + Word() + "_" + task + "_zone",
                           .obj_anim = "anm_" + Word() + "_click_" + task,
                           .animfunc = clip,
                           .sfx = "aud_" + clip + "_ho_mayusapartment3"};
  }
  DefineSearch({.owner = "mayusapartment3", .reward = "metalleg", .tutorial = "newho7"},
               SearchEnding::kDialog);
  init_ = true;
}

void InDarkness::Load() {
  in_ho_ = false;
  ho_load_ = true;
}

void InDarkness::PreOpen() {
  if (!ho_load_) Load();
  SearchFrame::PreOpen();
  StartDarkness();
}

void InDarkness::PreClose() {
  ld.CancelTimer(kLightTimer);
  in_ho_ = false;
  SearchFrame::PreClose();
}

void InDarkness::StartDarkness() {
  in_ho_ = true;
  const Obj light = scene[kLight];
  for (int point = 0; point < static_cast<int>(kLightGrid.size()); ++point) {
    light.SetGridPoint(point, kLightGrid[point]);
  }
  UpdateLight(true);
}

void InDarkness::UpdateLight(bool start_up) {
  ld.CancelTimer(kLightTimer);
  if (!start_up && !(init_ && in_ho_)) return;
  const Vec2 pointer = engine.GetInput().Pointer();
  scene[kLight].SetPos(pointer - kLightCentre);
  AimBeam(pointer);
  ld.StartTimer(kLightTimer, kLightPeriod, [this] { UpdateLight(false); });
}

void InDarkness::AimBeam(Vec2 target) const {
  const Obj beam = scene[kBeam];
  const Vec2 reach = target - beam.Pos();
  // A pointer at the hand itself still leaves a sliver of beam, pointing up.
  constexpr float kShortest = 1;
  const float length = std::max(std::hypot(reach.x, reach.y), kShortest);
  // A positive angle turns an object counter-clockwise on the screen.
  beam.SetAngle(std::atan2(-reach.x, -reach.y)).SetScale(length / kBeamLength);
}

}  // namespace sb
