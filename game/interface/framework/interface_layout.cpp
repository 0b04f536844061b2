/*
 * Lays out stretchable frames on a grid of four by four points and controls the visibility, input
 * and phone fit of the interface. GetParamsForGrid turns a content size into a frame size, and
 * FrameGridSet applies a size to the grid, its input rectangle and those anchors that exist. The
 * rest are small queries about names, game mode and distances.
 */
#include "game/interface/framework/interface_layout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "game/hubs.h"
#include "game/interface/framework/fades.h"

namespace sb {
namespace {

constexpr int kGridSide = 4;
constexpr float kMinCornersAcross = 1.5f;  // The corners of a narrow frame overlap.
constexpr float kInterfaceFadeTime = 0.6f;
constexpr float kPhoneSqueeze = 0.96f;
// It hides what has slid below the field. A notched phone is wide, and cutting the sides too would take away
// the map button and leave the hint button outside the input lock.
constexpr Rect kPhoneCrop{(kFieldSize.x - kWideFieldWidth) / 2, 0, kWideFieldWidth, kFieldSize.y};

// Each anchor's place, in halves of the frame's size.
constexpr std::pair<const char*, Vec2> kAnchors[] = {
    {"_mid", {0, 0}},      {"_top", {0, -1}},     {"_bot", {0, 1}},
    {"_lft", {-1, 0}},     {"_rgt", {1, 0}},      {"_lft_top", {-1, -1}},
    {"_rgt_top", {1, -1}}, {"_lft_bot", {-1, 1}}, {"_rgt_bot", {1, 1}},
};

constexpr std::string_view kUntouchedOnPhone[] = {
    "int_dialog_video", "int_window",       "int_pause",         "int_effects",
    "int_map",          "int_dialog",       "int_dialog_ho",     "int_dialog_character",
    "int_blackbartext", "int_dialog_story", "int_frame_subroom", "int_complex_inv",
    "int_deploy_inv",   "int_tutorial",     "int_popup",         "int_button_lock",
    "int_button_task",  "int_dialog_task",  "int_dialog_hint",   "int_button_reset",
};
constexpr std::string_view kUncroppedOnPhone[] = {
    "int_button_hint", "int_button_skip", "int_button_menu", "int_button_guide", "int_helper",
};

// A fixed size beats everything else. The maximum is applied last, so it also beats a larger
// minimum, and zero means no maximum. Content 300 with border 40, minimum 200 and maximum 320
// gives 340, cut to 320.
float SizeAlongAxis(const GridSizing& sizing, Vec2 content, float Vec2::*axis) {
  if (sizing.fixed.*axis > 0) return sizing.fixed.*axis;
  const float size = std::max(content.*axis + sizing.border.*axis, sizing.min.*axis);
  return sizing.max.*axis > 0 ? std::min(size, sizing.max.*axis) : size;
}

}  // namespace

void InterfaceLayout::FrameGridSet(const std::string& frame, const FrameGrid& params) {
  const Vec2 corner = params.corner;
  // Too small a request is raised: a corner of 248.4 by 246.56 with no middle gives at least 372.6
  // by 493.12.
  const Vec2 size{std::max(params.grid.x, kMinCornersAcross * corner.x + params.mid.x),
                  std::max(params.grid.y, 2 * corner.y + params.mid.y)};
  // Rounding down keeps the outer points on whole coordinates: a width of 401 puts them at -200
  // and 200, while the input rectangle and the anchors use the full 401.
  const Vec2 half{std::floor(size.x / 2), std::floor(size.y / 2)};
  // The corners keep their size and the middle takes the rest: width 600 with corner 200 gives
  // -300, -100, 100 and 300.
  const float columns[kGridSide] = {-half.x, corner.x - half.x, half.x - corner.x, half.x};
  const float rows[kGridSide] = {-half.y, corner.y - half.y, half.y - corner.y, half.y};

  const Obj grid = scene["grd_" + frame];
  for (int i = 0; i < kGridSide * kGridSide; ++i) {
    // Points run row by row: point 6 is column 2 of row 1.
    grid.SetGridPoint(i, {columns[i % kGridSide], rows[i / kGridSide]});
  }
  grid.SetInputRect(Rect::Around({}, size));
  for (const auto& [suffix, place] : kAnchors) {
    const Obj anchor = scene["pnt_" + frame + suffix];
    if (anchor.Exists()) anchor.SetPos({place.x * size.x / 2, place.y * size.y / 2});
  }
}

Vec2 InterfaceLayout::GetParamsForGrid(const GridSizing& sizing, Vec2 content) {
  return {SizeAlongAxis(sizing, content, &Vec2::x), SizeAlongAxis(sizing, content, &Vec2::y)};
}

void InterfaceLayout::InterfaceSetVisible(bool visible, bool fade) {
  FadeVisibility(scene[kInterfaceRoot], visible, fade ? kInterfaceFadeTime : 0, Ease::kOut);
}

void InterfaceLayout::InterfaceSetInput(bool input) {
  const Obj root = scene[kInterfaceRoot];
  root.SetInput(input);
  const Obj pause = scene[interface.WidgetName(InterfaceWidget_Pause)];
  if (!pause.Exists()) return;
  // With input off, the pause widget moves out from under the root so that it does not share the
  // root's blocked input. It then takes over the root's scale, which it no longer inherits, and
  // goes back to 1 on its return.
  pause.AttachTo(input ? kInterfaceRoot : kInterfaceLayer).SetScale(input ? Vec2{1, 1} : root.Scale());
}

void InterfaceLayout::FitWidgetToPhone(const std::string& widget) {
  const auto is_in = [&](const auto& list) { return std::ranges::find(list, widget) != std::end(list); };
  // Widgets in the first list are left alone; those in the second are squeezed but not cropped.
  if (!port.checkIphoneX() || is_in(kUntouchedOnPhone)) return;
  const Obj root = scene[widget];
  if (!is_in(kUncroppedOnPhone)) root.SetCropRect(kPhoneCrop);
  root.Set(Prop::kScaleY, kPhoneSqueeze);
}

// The extra width on one side: 200 units more than the field gives 100, and a narrower screen
// gives a negative margin.
float InterfaceLayout::GetWideMargin() const { return (engine.ApplicationWidth() - kFieldSize.x) / 2; }

// Cuts at the first underscore only: "spr_int_popup" gives "int_popup". A name that ends there
// gives an empty string, not nullopt.
std::optional<std::string> InterfaceLayout::GetObjectName(const std::string& name) {
  const std::size_t divider = name.find('_');
  if (divider == std::string::npos) return std::nullopt;
  return name.substr(divider + 1);
}

std::string InterfaceLayout::GetGameModeDesc() const {
  return profile_state.gamemode == GameMode::kCasual ? "casual" : "adv";
}

float InterfaceLayout::GetGlobalVector(const std::string& first, const std::string& second) const {
  return (scene[first].PosIn() - scene[second].PosIn()).Length();
}

}  // namespace sb
