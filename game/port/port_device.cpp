/*
 * Tells the game what device it runs on and applies the touch and layout changes that follow from
 * it. The device questions read the configuration and the phone bridge at each call; the other
 * methods build on them to switch zooming, enlarge videos and adapt the bottom of the screen. The
 * changes to scene objects test the object's present state first, so repeated calls for a room
 * don't add up.
 */
#include "game/port/port_device.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/platform/phone_bridge.h"
#include "game/core/names.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kBottomStrip[] = "spr_bottom_background_ui";
constexpr Vec2 kBottomStripPosition{512, 755.28};
constexpr float kBottomStripDepth = -20;
constexpr Vec2 kBottomExitSize{1024, 142};
constexpr float kTallBottomExit = 162;

// A whole scale must be met exactly, a fractional one to its first decimal.
bool HasScale(const Obj& video, float listed) {
  const float scale = video.Scale().x;
  // A listed 1.5 accepts a scale of 1.58 but not 1.6, while a listed 2 accepts only 2.
  return listed == std::floor(listed) ? scale == listed : std::floor(scale * 10) == std::floor(listed * 10);
}

// A cut-scene that is drawn over the whole field would only lose its edges.
bool FillsField(const Obj& video) { return video.CropRect().value_or(Rect{}).w >= kFieldSize.x; }

}  // namespace

bool PortDevice::inDevices() const { return engine.config.IsPhone(); }

bool PortDevice::isTablet() const { return engine.config.DeviceFamily() == "ipad"; }

bool PortDevice::checkIphoneX() const {
  return engine.config.PlatformKind() == "ios" && engine.platform.bridge.DeviceModel() == "iPhone X";
}

std::string PortDevice::ios_lang() const {
  const std::string language = inDevices() ? engine.platform.bridge.Language() : "en";
  // A language missing from `lang_array` falls back to "en", as does every desktop.
  return std::ranges::count(lang_array, language) > 0 ? language : "en";
}

void PortDevice::Scale(bool enable, const std::string& room_name) {
  const bool in_scene = (room_name.empty() ? common.GetCurrentRoom() : room_name).starts_with("ho_");
  const bool zoom = enable && (in_scene || (isTablet() && TaskPanelActive));
  // The bridge and the scene get the same value, so touch input and zooming switch together.
  engine.platform.bridge.SetMultiTouch(zoom);
  engine.bus.Send(Command_Scene_AllowZoom{zoom});
}

void PortDevice::VideoResizeInRoom(const std::string& name) {
  const auto enlarge = [this](const std::string& name, float scale) {
    const Obj video = scene[name];
    if (!video.Exists() || !HasScale(video, scale) || FillsField(video)) return;
    // Doubling the scale while halving the offset keeps their product: 1.5 x 40 equals 3 x 20. The
    // new scale 3 no longer matches the listed 1.5, which stops a second doubling.
    video.SetScale(video.Scale() * 2).SetDrawOffset(video.DrawOffset() / 2);
  };
  const std::string short_name = GetObjectName(name);
  for (const NamedPlaceFacts& place : modules.Facts()) {
    if (GetObjectName(place.place) != short_name) continue;
    for (const PlaceFacts::ResizedVideo& row : place.facts.videos) enlarge(row.video, row.scale);
  }
}

void PortDevice::fixUI() {
  if (!checkIphoneX() || scene[kBottomStrip].Exists()) return;
  scene.Create(kBottomStrip, ObjectKind::kSprite, kInterfaceRoot)
      .SetRes("assets/levels/common/bottom_background")
      .SetPos(kBottomStripPosition)
      .SetZ(kBottomStripDepth)
      .SetInput(false);
}

void PortDevice::fixGrmInput(const std::string& room_name) {
  if (checkIphoneX()) checkGrmInput(room_name);
}

// Walks the whole tree below `object`, but doesn't test `object` itself.
void PortDevice::checkGrmInput(const std::string& object) {
  for (const std::string& child : scene[object].Children()) {
    checkGrmInput(child);
    const std::optional<Rect> rect = scene[child].InputRect();
    if (child.starts_with("grm_") && rect && rect->Size() == kBottomExitSize) {
      // The rectangle ends at y 0 and grows upwards from there. At 162 high it no longer equals
      // `kBottomExitSize`, so another pass leaves it alone.
      scene[child].SetInputRect(Rect{rect->x, -kTallBottomExit, rect->w, kTallBottomExit});
    }
  }
}

}  // namespace sb
