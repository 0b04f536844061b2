/*
 * Creates the loading screen's node, loads its picture into the interface and keeps the picture's
 * circle turning in a loop.
 */
#include "game/interface/hud/int_loading.h"

#include "game/hubs.h"

namespace sb {
namespace {

constexpr float kLayer = 10000;
constexpr float kSpinTime = 7;
constexpr int kLargestAngle = 628;  // In hundredths of a radian.

}  // namespace

void IntLoading::Init() {
  scene.Create(kName, ObjectKind::kNode, kInterfaceLayer).SetZ(kLayer);
  interface.LoadImplementation("loading");
  const double start = engine.random.Int(0, kLargestAngle) / 100.0;
  const double end = engine.random.Int(0, kLargestAngle) / 100.0;
  // The start is never below zero and the end never above it, so the circle turns towards smaller
  // angles: draws of 314 and 157 take it from 3.14 to -1.57 radians.
  scene["spr_int_loading_item_circle"].AnimateLoop(Prop::kAng, Tween(start, -end, kSpinTime, Ease::kLinear));
}

}  // namespace sb
