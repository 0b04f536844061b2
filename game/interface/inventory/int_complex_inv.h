#pragma once

#include <set>
#include <string>

#include "game/interface/framework/widget.h"
#include "game/places/picture_hold.h"
#include "game/toolkit/place_hooks.h"

namespace sb {

// The close-up's look: it grows out of the item's slot and shrinks back into it, and tells the place hooks
// and the inventory module, whose optional actions are "<item>_preopen", "_open", "_preclose" and "_close".
class IntComplexInvImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_complex_inv_impl";

  using WidgetImpl::WidgetImpl;

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;

  // Whether the close-up of an item ("musicbox1") may reach beyond a wide screen's field.
  void DisableCropRect(const std::string& item_word) { crop_exempt_.insert(item_word); }
  void EnableCropRect(const std::string& item_word) { crop_exempt_.erase(item_word); }

  // Every close-up says on the frame's plaque what it shows: the item, or what it has become once only its
  // taking is left.
  void ShowNamePlate(const std::string& close_up);

 private:
  struct Stage {
    PlaceEvent before;
    const char* action;
    PlaceEvent after;
  };

  std::string ShownItemOf(const std::string& close_up) const;
  void Announce(const std::string& close_up, const Stage& stage);
  void RunItemAction(const std::string& action);
  void TakeRemainingParts(const std::string& close_up);
  Vec2 SlotPoint(const std::string& close_up) const;

  std::set<std::string> crop_exempt_;
};

// Shows one compound item, "inv_complex_<item>", enlarged over the scene. While it is fully open it is the
// player's current place. It opens once its pictures are ready, the room locked meanwhile.
class IntComplexInv : public PairedWidget<IntComplexInvImpl> {
 public:
  static constexpr char kName[] = "int_complex_inv";
  static constexpr bool kHasScene = true;  // Parts of its own beside its look: its scene holds them.

  explicit IntComplexInv(const Context& context) : PairedWidget(context), hold(context) {}

  void Init(float layer) override { Mount(layer, {.freezes_on_pause = true}); }

  // Both are ignored during a fade.
  void Show(const std::string& close_up);
  void Hide();
  bool IsOnScreen() const { return state_ == State::kShown; }
  // Names the close-up during its fades too.
  const std::string& GetCurrentName() const { return current_object_; }
  // A step is done: the close-up's plaque names what the item has become.
  void StepDone();

  PictureHold hold;

 private:
  enum class State { kHidden, kShowing, kShown, kHiding };

  void Open();

  State state_ = State::kHidden;
  std::string current_object_;
};

}  // namespace sb
