#include "game/port/port_device.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/platform/phone_bridge.h"
#include "game/core/names.h"
#include "game/hubs.h"

namespace sb {
namespace {

struct ResizedVideo {
  std::string_view room;
  std::string_view video;
  float scale = 1;  // What it has until it is enlarged.
};

// The videos of places that are not built yet; a built place states its own.
constexpr ResizedVideo list_video_resize[] = {
    {"mayusapartment3", "vid_mayusapartment3_vidapartmententrance"},
    {"outsideentrance3", "vid_outsideentrance3_vid_intro"},
    {"reception3", "vid_reception3_vid_angrysam"},
    {"reception3", "vid_reception3_vid_gohome"},
    {"samsbedroom3", "vid_samsbedroom3_vid_goforsam"},
    {"sewingstreet2", "vid_sewingstreet2_vid_locked"},
    {"tailorshop2", "vid_tailorshop2_vid_costume"},
    {"townsquare2", "vid_townsquare2_vid_bob"},
    {"townsquare2", "vid_townsquare2_vid_outro2lvl"},
    {"townsquare2", "vid_townsquare2_vid_nomoney"},
    {"catstownparkext", "vid_catstownparkext_vid_push"},
    {"catstownparkext", "vid_catstownparkext_vid_outro"},
    {"caveext", "vid_bonfireext_bonfire_fire_cycle", 0.5f},
    {"caveext", "vid_caveext_vid_grizell"},
    {"caveext", "vid_caveext_vid_trap"},
    {"entrypointext", "vid_entrypointext_vid_intro"},
    {"mayorsofficeext", "vid_mayorsofficeext_zz_astrolabeext_astrolab"},
    {"mayorsofficeext", "vid_mayorsofficeext_vid_secretpassage"},
};

constexpr char kBottomStrip[] = "spr_bottom_background_ui";
constexpr Vec2 kBottomStripPosition{512, 755.28};
constexpr float kBottomStripDepth = -20;
constexpr Vec2 kBottomExitSize{1024, 142};
constexpr float kTallBottomExit = 162;

// A whole scale must be met exactly, a fractional one to its first decimal.
bool HasScale(const Obj& video, float listed) {
  const float scale = video.Scale().x;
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
  return std::ranges::count(lang_array, language) > 0 ? language : "en";
}

void PortDevice::Scale(bool enable, const std::string& room_name) {
  const bool in_scene = (room_name.empty() ? common.GetCurrentRoom() : room_name).starts_with("ho_");
  const bool zoom = enable && (in_scene || (isTablet() && TaskPanelActive));
  engine.platform.bridge.SetMultiTouch(zoom);
  engine.bus.Send(Command_Scene_AllowZoom{zoom});
}

void PortDevice::VideoResizeInRoom(const std::string& name) {
  const auto enlarge = [this](const std::string& name, float scale) {
    const Obj video = scene[name];
    if (!video.Exists() || !HasScale(video, scale) || FillsField(video)) return;
    video.SetScale(video.Scale() * 2).SetDrawOffset(video.DrawOffset() / 2);
  };
  const std::string short_name = GetObjectName(name);
  for (const NamedPlaceFacts& place : modules.Facts()) {
    if (GetObjectName(place.place) != short_name) continue;
    for (const PlaceFacts::ResizedVideo& row : place.facts.videos) enlarge(row.video, row.scale);
  }
  for (const ResizedVideo& row : list_video_resize) {
    if (row.room == short_name) enlarge(std::string(row.video), row.scale);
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

void PortDevice::checkGrmInput(const std::string& object) {
  for (const std::string& child : scene[object].Children()) {
    checkGrmInput(child);
    const std::optional<Rect> rect = scene[child].InputRect();
    if (child.starts_with("grm_") && rect && rect->Size() == kBottomExitSize) {
      scene[child].SetInputRect(Rect{rect->x, -kTallBottomExit, rect->w, kTallBottomExit});
    }
  }
}

}  // namespace sb
