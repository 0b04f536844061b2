/*
 * Toggles puzzle overlays inside zones. Setting one up hides it and wires its presses and the
 * closing of its zone; from then on the overlay's input flag records whether it is open, and both
 * the toggle and the reset read it. A toggle flips that flag at once, fades for half a second
 * under a custom lock, and runs one of the location's actions at the start and another when the
 * timer ends.
 */
#include "game/toolkit/zone_puzzles.h"

#include "game/hubs.h"
#include "game/toolkit/handlers.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kLock[] = "mmgzoom";
constexpr float kFadeTime = 0.5;
// Any press on the field that no piece takes reaches the overlay.
constexpr Rect kEverywhere{-1024, -1024, 2048, 2048};

struct PuzzleObjects {
  std::string zone;
  Obj overlay;
  Obj click_zone;
};

// The hint row supplies the zone, and a step without a row leaves the zone name empty.
PuzzleObjects ObjectsOf(const std::string& step, const HintTable& hints, const Scene& scene) {
  const HintEntry* row = hints.FindHint(step);
  const std::string zone = row ? row->zz : "";
  const std::string stem = GetObjectName(zone) + "_" + step;
  return {zone, scene["obj_" + stem + "_zoom"], scene["gfx_" + stem + "_zone"]};
}

}  // namespace

void ZonePuzzles::mmgZoomInit(const std::string& step, const ZoomPuzzleOptions& options) {
  if (ld.CheckRequirements(options.off_step.empty() ? step : options.off_step)) return;
  mmgZoomInitSfx[step] = options;

  const auto [zone, overlay, click_zone] = ObjectsOf(step, common_impl, scene);
  overlay.SetInputRect(kEverywhere).SetInput(false).SetVisible(false).SetAlpha(0);
  overlay.On(Event::kEnter, [this, step] { mmgZoomMenter(step); })
      .On(Event::kLeave, [this, step] { mmgZoomMleave(step); })
      .On(Event::kPress, [this, step] { mmgZoomMdown(step); });
  BindCursor(ld, click_zone, CURSOR_LOUPE).On(Event::kPress, [this, step] { mmgZoomShow(step); });
  ld.ZRMeventAdd(PlaceEvent::kCloseAfter, zone, [this, step] { mmgZoomReset(step); });
}

void ZonePuzzles::mhoZoomInit(const std::string& step, const ZoomPuzzleOptions& options) {
  mhoZoomInit_zz.insert(step);
  mmgZoomInit(step, options);
}

void ZonePuzzles::mmgZoomShow(const std::string& step) {
  const PuzzleObjects objects = ObjectsOf(step, common_impl, scene);
  // The timer below captures by copy, which copies the Obj behind this reference, so it does not
  // depend on the local `objects`.
  const Obj& overlay = objects.overlay;
  // Input changes before the fade does, so during a fade it tells where the overlay is heading,
  // not what is on screen.
  const bool opening = !overlay.Input();

  common_impl.LockCustom(kLock, true);
  if (opening) SetRunning(overlay, true);
  overlay.SetInput(opening).Set(Prop::kBake, true).AnimateTo(Prop::kAlpha, opening ? 1 : 0, kFadeTime);
  // A timer, not the fade's end, releases the lock: the fade stands still if the zone closes meanwhile.
  ld.StartTimer("tmr_" + overlay.Name(), kFadeTime, [=, this] {
    mmgZoomEvents(opening ? "open" : "close", step);
    common_impl.LockCustom(kLock, false);
    overlay.Set(Prop::kBake, false);
    if (!opening) overlay.SetVisible(false);
  });
  objects.click_zone.SetInput(!opening);
  ld.UseItemLock = opening;

  const ZoomPuzzleOptions& sounds = mmgZoomInitSfx[step];
  ld.SoundSfx(opening ? sounds.sfx_zoom_in : sounds.sfx_zoom_out);
  // Neither call is made for a hidden-object scene or for a step that is already done.
  if (!ld.CheckRequirements(step) && !mhoZoomInit_zz.contains(step)) {
    if (opening) {
      cmn.MiniGameShow(GetObjectName(step));
    } else {
      cmn.MiniGameHide(GetObjectName(step));
    }
  }
  // For a step "win_a", closing runs "win_a_preclose" here and "win_a_close" from the timer 0.5
  // seconds later.
  mmgZoomEvents(opening ? "preopen" : "preclose", step);
}

void ZonePuzzles::mmgZoomReset(const std::string& step) {
  const auto [zone, overlay, click_zone] = ObjectsOf(step, common_impl, scene);
  // An overlay that is still fading out has its input off already, and mmgZoomShow has given back
  // the click zone and the item lock, so nothing is left to undo.
  if (!overlay.Input()) return;
  overlay.StopAnimation(Prop::kAlpha).SetAlpha(0).SetInput(false);
  click_zone.SetInput(true);
  ld.UseItemLock = false;
}

void ZonePuzzles::mmgZoomMenter(const std::string&) { ld.ShCur(CURSOR_DOWN); }

void ZonePuzzles::mmgZoomMleave(const std::string&) { ld.ShCur(CURSOR_DEFAULT); }

void ZonePuzzles::mmgZoomMdown(const std::string& step) { mmgZoomShow(step); }

void ZonePuzzles::mmgZoomEvents(const std::string& event, const std::string& step) {
  const HintEntry* row = common_impl.FindHint(step);
  // Nothing runs if the step has no hint row or its room has no module.
  if (Module* location = row ? modules.Find(row->room) : nullptr) location->RunAction(step + "_" + event);
}

}  // namespace sb
