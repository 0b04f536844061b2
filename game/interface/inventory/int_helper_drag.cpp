// The companion out of its seat: dragged, dropped and coming back.

#include "game/hubs.h"
#include "game/interface/inventory/helper_videos.h"
#include "game/interface/inventory/int_helper.h"
#include "game/interface/inventory/int_inventory.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

using namespace helper_video;  // NOLINT(google-build-using-namespace)

constexpr char kRider[] = "anm_helper_cursor_state";
// While dragged, only the point under the pointer counts for a drop.
constexpr Rect kDraggedRect{-1, -1, 2, 2};

}  // namespace

bool IntHelper::IsBonusChapter() const { return cmn.ActiveProgressType() == ProgressType::kExt; }

void IntHelper::PlaySound(const std::string& name) { ld.SoundSfx(IsBonusChapter() ? name + "2" : name); }

void IntHelper::PlayThenRest(const std::string& video) {
  HelperStaticStop();
  Seat(video).PlayVideo([this] { HelperStaticStart(); });
}

void IntHelper::HelperActiveCursor() {
  HelperStaticStop();
  for (const char* video : {kAttention, kFirst}) Park(video).Stop().SetAlpha(0);
  attention = false;
  drag_helper = true;
  Seat(kReady).SetAlpha(1).SetVisible(true).PlayVideo();
  PlaySound("aud_doready");
  scene[kRider].AttachTo(kHelperDragObject).SetAlpha(1);
  scene[kHelperDragObject].AttachTo(InterfaceWidget_Top_Name).SetInputRect(kDraggedRect);
  HelperDrag(kHelperDragObject);
}

void IntHelper::HelperDrag(const std::string& drag_object) {
  // Right under the pointer, wherever it was picked up.
  const Vec2 pointer = engine.GetInput().Pointer();
  scene[drag_object].SetPos(scene[InterfaceWidget_Top_Name].FromField(pointer));
  // Nothing is hovered during a drag, so the companion notices its target itself.
  if (scene[arrow_.Point(drag_object)].ContainsPoint(pointer)) {
    HelperCursorEnterZone();
  } else {
    HelperCursorLeaveZone();
  }
}

void IntHelper::HelperCursorEnterZone() {
  ld.ShCur(CURSOR_HELPER1_HOWER);
  arrow_.SetVisible(false);
}

void IntHelper::HelperCursorLeaveZone() {
  ld.ShCur(CURSOR_HELPER1_DRAG);
  arrow_.SetVisible(true);
}

void IntHelper::Drop() {
  ld.UseItem(kHelperDragObject);
  // A drop that only opened a gate, or came while a zone moved, has not ended the drag.
  if (drag_helper) HelperDeActiveCursor();
}

void IntHelper::HelperDeActiveCursor() {
  drag_helper = attention = false;
  ld.ShCur(CURSOR_DEFAULT);
  Park(kReady).Stop();
  if (!IsBonusChapter()) ld.SoundSfxStop("aud_doready", 0);
  PlaySound("aud_dobackready");
  PlayThenRest(kBackToRest);
  PutDragObjectBack();
}

void IntHelper::HelperJump(const Callback& on_end) {
  drag_helper = attention = false;
  // The test bot uses the companion without dragging it, so any video may be on show.
  for (const char* video : kAll) Park(video).Stop();
  arrow_.SetVisible(true);
  Seat(kJump).PlayVideo(on_end);
  PlaySound("aud_dojump");
  PutDragObjectBack();
}

void IntHelper::PutDragObjectBack() {
  scene[kHelperDragObject].AttachTo(kName).SetPos({}).SetInputRect(resting_rect_);
  Park(kRider).SetAlpha(0).Set(Prop::kFrame, 0);
}

void IntHelper::HelperFlyReturn(const std::string& object, const Callback& on_end) {
  ld.SoundSfx("reserved/aud_get_inv_sfx");
  SetRunning(scene[object], true).SetAlpha(1).SetInput(false);
  const auto arrive = [this, object, on_end] {
    Invoke(on_end);
    scene[object].Delete();
    HelperReturn();
  };
  if (auto* bar = modules.Find<IntInventory>()) {
    bar->StdItemFlyAnimation(object, "obj_int_button_map_point_for_cube", arrive);
  } else {
    scene.Defer(arrive);
  }
}

void IntHelper::HelperReturn() {
  drag_helper = false;
  ld.ShCur(CURSOR_DEFAULT);
  SetPresent(true);
  for (const char* video : {kJump, kReady}) Park(video).Stop();
  PlayThenRest(kReturn);
  PlaySound("aud_doreturn");
  Park(kRider).SetAlpha(0);
}

}  // namespace sb
