/*
 * Gives the map's buttons, legend and locations their answers to hover and press; travel and the
 * extras run on release, through callbacks from the owner. Pressing a location or a side button
 * goes through BeginPress, which stores one undo for what the press lit. EndPress runs that undo
 * when the timer fires, when another such press begins or when the owner calls it, so one press at
 * most is pending. Init creates the timers and must come before any press.
 */
#include "game/interface/map/map_controls.h"

#include <utility>

#include "game/hubs.h"
#include "game/toolkit/handlers.h"

namespace sb {
namespace {

constexpr char kPressTimer[] = "tmr_map_port_click";
constexpr char kLegendTimer[] = "tmr_map_port_click_legend";  // Idle: the legend follows the hover.
constexpr char kMagnifierStore[] = "obj_map_impl_screen_magnifer_root";
constexpr char kLegend[] = "obj_map_legend_root";
constexpr float kPressTime = 2;
constexpr char kLegendBack[] = "spr_map_legend_back";
// Out, the card ends short of the screen's edge, where the pointer that called it out on the tab may still
// rest: the card answers to it as far as past that edge, so that it stays out instead of flickering.
constexpr Rect kLegendOutReach{-118, -124, 320, 248};

Color CaptionColor(bool lit) {
  return lit ? ButtonStyle::ButtonTextColorEnter() : ButtonStyle::ButtonTextColorLeave();
}

}  // namespace

void MapControls::Init(const Callback& close, const std::function<void(const std::string&)>& open_extra) {
  for (const char* timer : {kPressTimer, kLegendTimer}) scene.Create(timer, ObjectKind::kTimer, kMapRoot);
  // Magnifiers start transparent, so that the first press has something to fade in.
  for (const std::string& magnifier : scene[kMagnifierStore].Children()) scene[magnifier].SetAlpha(0);

  OnHover(scene["obj_map_btn_close"].On(Event::kPress, close), [this](bool over) { LightCloseButton(over); });
  OnHover(scene["obj_map_btn_exit"].On(Event::kPress, close), [this](bool over) { LightExit(over); });

  // The starting place is set directly, without the flight that a hover uses.
  scene[kLegend].SetX(LEGEND_HIDDEN_POS);
  OnHover(scene[kLegendBack], [this](bool over) { SlideLegend(over); });

  for (const std::string extra : {"puzzle", "morphing", "achievement"}) {
    // The callback and the name are copied into the handlers, which outlive this loop and the
    // call.
    const auto open = [open_extra, extra] { open_extra(extra); };
    const auto slide_back = [this, extra] { SlideSideButton(extra, false); };
    scene["spr_map_btn_" + extra]
        .SetX(BTN_HIDDEN_POS)
        .On(Event::kPress,
            [this, extra, slide_back] {
              // BeginPress comes before the slide out: it ends the previous press, and if that was
              // on this same button, its undo would otherwise pull the button straight back in.
              BeginPress(slide_back);
              SlideSideButton(extra, true);
            })
        .On(Event::kLeave, slide_back)
        .On(Event::kRelease, open);

    // The alternative button is optional, and a scene without it gets no handlers for it.
    if (const Obj alternative = scene["obj_map_btn_alt_" + extra + "_button"]; alternative.Exists()) {
      alternative.On(Event::kPress, [this, extra] { LightAltButton(extra, true); })
          .On(Event::kLeave, [this, extra] { LightAltButton(extra, false); })
          .On(Event::kRelease, open);
    }
  }
}

void MapControls::BindLocation(const MapRoom& location, const Callback& travel) {
  const Obj highlight = scene[location.Highlight()].SetAlpha(0).SetInput(true);
  std::vector<std::string> targets = highlight.Children();
  // A highlight with children is pressed through them, and one without through itself; the "place"
  // marker is a target in both cases.
  if (targets.empty()) targets.push_back(highlight.Name());
  targets.push_back(location.Marker("place"));

  // The location is copied, since the caller's list may be gone when the press comes.
  const auto press = [this, location] { MapButtonEnter(location); };
  for (const std::string& target : targets) {
    scene[target].SetInput(true).On(Event::kPress, press).On(Event::kRelease, travel);
  }
}

void MapControls::EndPress() {
  // The timer is stopped too, or it would still fire for a press that is already over.
  scene[kPressTimer].SetPlaying(false);
  // The undo is taken out before it runs, so an EndPress from inside it finds nothing and cannot
  // run it twice.
  Invoke(std::exchange(press_end_, {}));
}

void MapControls::HoverGate(const std::string& light, bool over) {
  SetHand(over);
  if (!scene[light].Exists()) return;
  ld.Anim.Light(light, over);
  // The caption's name comes from the light's, cut at its last "_light". A name without that
  // ending is used whole, as substr with npos takes everything.
  scene["txt_" + GetObjectName(light.substr(0, light.rfind("_light")))].SetColor(CaptionColor(over));
}

void MapControls::BeginPress(Callback on_end) {
  // The former undo has to run before press_end_ is overwritten, or what it lit would stay lit.
  EndPress();
  press_end_ = std::move(on_end);
  // The press ends by itself after two seconds if nothing else ends it.
  scene[kPressTimer].StartTimer(kPressTime, [this] { EndPress(); });
}

void MapControls::MapButtonEnter(const MapRoom& location) {
  BeginPress([this, location] { MapButtonLeave(location); });
  SetHand(true);
  ld.Anim.Light(location.Highlight(), true);
  const Obj magnifier = scene[location.Magnifier()];
  // Without a magnifier the press shows just the cursor and the highlight, with no popup.
  if (!magnifier.Exists()) return;
  const bool is_bonus = cmn.ActiveProgressType() == ProgressType::kExt;
  // The magnifier moves from its store to the holder for this kind of chapter before it is lit.
  magnifier.AttachTo(is_bonus ? "obj_map_impl_map_magnifer_ext" : "obj_map_impl_map_magnifer");
  ld.Anim.Light(magnifier.Name(), true);
  common_impl.PopupShow(location.key);
}

void MapControls::MapButtonLeave(const MapRoom& location) {
  SetHand(false);
  ld.Anim.Light(location.Highlight(), false);
  const Obj magnifier = scene[location.Magnifier()];
  // The same test as on entering, so that a popup is hidden just where one was shown.
  if (!magnifier.Exists()) return;
  common_impl.PopupHide();
  // It returns to the store when the fade has ended; moved earlier, it would leave its holder
  // while still visible.
  ld.Anim.Light(magnifier.Name(), false, [magnifier] { magnifier.AttachTo(kMagnifierStore); });
}

void MapControls::LightCloseButton(bool on) {
  SetHand(on);
  ld.Anim.Light(kMapCloseLight, on);
  ld.Anim.Light("spr_map_btn_close_focus", on);
}

void MapControls::LightExit(bool on) {
  ld.ShCur(on ? CURSOR_DOWN : CURSOR_DEFAULT);
  ld.Anim.Light("spr_map_btn_exit_focus", on);
}

void MapControls::SlideSideButton(const std::string& extra, bool out) {
  const std::string button = "spr_map_btn_" + extra;
  SetHand(out);
  ld.Anim.Light(button + "_light", out);
  ld.Anim.Light(button + "_ligt_btn", out);
  ld.Anim.Fly(button, {.x = out ? BTN_SHOWED_POS : BTN_HIDDEN_POS, .interpolation_x = Ease::kInOut});
  // The arrow is mirrored while the button is out, to point the other way.
  scene[button + "_arrow"].Set(Prop::kScaleX, out ? -1 : 1);
}

void MapControls::LightAltButton(const std::string& extra, bool on) {
  SetHand(on);
  ld.Anim.Light("spr_map_btn_alt_" + extra + "_light_btn", on);
  ld.Anim.Light("spr_map_btn_alt_" + extra + "_button_focus", on);
  scene["txt_map_btn_alt_" + extra + "_text"].SetColor(CaptionColor(on));
}

void MapControls::SlideLegend(bool in) {
  SetHand(in);
  ld.Anim.Light("obj_map_legend_root_light", in);
  ld.Anim.Fly(kLegend, {.x = in ? LEGEND_SHOWED_POS : LEGEND_HIDDEN_POS, .interpolation_x = Ease::kInOut});
  scene["spr_map_legend_arrow"].Set(Prop::kScaleX, in ? 1 : -1);
  // The wider reach holds just while the card is out; sliding back clears it, so the hidden card
  // does not answer to that larger area.
  scene[kLegendBack].SetInputRect(in ? std::optional<Rect>(kLegendOutReach) : std::nullopt);
}

void MapControls::SetHand(bool hand) { engine.SetCursor(hand ? CURSOR_HAND : CURSOR_DEFAULT); }

}  // namespace sb
