/*
 * Reports presses of the pin button and shows the state that comes back. A press sends a message,
 * and the answer arrives through SetLock, which swaps the pictures, announces the change and
 * stores the flag; the press then closes or opens the bar to match.
 */
#include "game/interface/inventory/int_button_lock.h"

#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/interface/inventory/int_inventory_impl.h"

namespace sb {
namespace {

constexpr char kUnpinned[] = "spr_int_button_lock";
constexpr char kPinned[] = "spr_int_button_lock_1";
constexpr char kUnpinnedGlow[] = "spr_int_button_lock_light";
constexpr char kPinnedGlow[] = "spr_int_button_lock_1_light";
constexpr char kFocus[] = "spr_int_button_lock_focus";
constexpr float BUTTON_MOUSE_OVER_ANIM_TIME = 0.3;

}  // namespace

void IntButtonLock::MouseDown() {
  // The core answers with `SetLock` before the send returns.
  engine.bus.Send(Event_ButtonLock_Click{});
  // This is the flag after the flip: true means the bar hides itself again, so it closes, and
  // false means it is now pinned, so it opens.
  if (state_lock_) {
    interface.InventoryClose();
  } else {
    interface.InventoryOpen();
  }
}

void IntButtonLock::SetLock(bool autohide) {
  GetLook().LockAnim(autohide);
  engine.bus.Send(Event_Inventory_Lock_Change{autohide});
  state_lock_ = autohide;
}

void IntButtonLockImpl::Init() {
  Root().SetPos({});
  scene["obj_int_button_lock"]
      .On(Event::kPress,
          [this] {
            // The sound is chosen before MouseDown, which swaps the pictures. LockAnim sets the
            // alpha to exactly 0 or 1, so the comparison with 1 is reliable.
            ld.SoundSfx(scene[kUnpinned].Alpha() == 1 ? "reserved/aud_inv_lock" : "reserved/aud_inv_unlock");
            Base<IntButtonLock>().MouseDown();
          })
      .On(Event::kEnter, [this] { Hover(true); })
      .On(Event::kLeave, [this] { Hover(false); });
}

void IntButtonLockImpl::LockAnim(bool autohide) {
  scene[kUnpinned].SetAlpha(autohide ? 1 : 0);
  scene[kPinned].SetAlpha(autohide ? 0 : 1);
  scene[kUnpinnedGlow].SetVisible(autohide);
  scene[kPinnedGlow].SetVisible(!autohide);
  scene["txt_int_button_lock"].SetText(autohide ? "str_int_inventory_lock" : "str_int_inventory_unlock");
}

void IntButtonLockImpl::Hover(bool over) {
  engine.SetCursor(over ? CURSOR_HAND : CURSOR_DEFAULT);
  // Both glows are lit together, but LockAnim leaves only one visible, so a press under the
  // pointer shows the other glow already lit.
  for (const char* glow : {kUnpinnedGlow, kPinnedGlow, kFocus}) {
    ld.Anim.Light(glow, over, 1, BUTTON_MOUSE_OVER_ANIM_TIME);
  }
}

}  // namespace sb
