#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/names.h"
#include "game/interface/framework/widget.h"
#include "game/interface/panels/int_itempanel_impl.h"
#include "game/interface/panels/panel_facade.h"
#include "game/places/picture_hold.h"

namespace sb {

// The picture list of a hidden-object scene. It borrows the scene's pictures for as long as it is up,
// scrolls over them, lets the draggable ones be dragged out, and answers the hint. The facade counts the
// finds. A list slides in once its pictures are ready: it comes up as its scene is entered, while that
// scene waits for its own.
class IntItempanel : public PairedWidget<IntItempanelImpl> {
 public:
  static constexpr char kName[] = "int_itempanel";
  static constexpr bool kHasScene = true;  // Parts of its own beside its look: its scene holds them.

  // A picture hangs in three nested objects: the slot scrolls, its home is what a flight back aims at, and
  // the holder zooms and leaves with a drag.
  static std::string Slot(const std::string& picture) {
    return "hub_int_itempanel_" + GetObjectName(picture);
  }
  static std::string Home(const std::string& picture) {
    return "sub_int_itempanel_" + GetObjectName(picture);
  }
  static std::string Holder(const std::string& picture) {
    return "itm_int_itempanel_" + GetObjectName(picture);
  }

  explicit IntItempanel(const Context& context) : PairedWidget(context), hold_(context) {}

  void Init(float layer) override;

  void Show(std::vector<ItemPanelEntry> list);
  void Hide();

  // Puts the scene's picture of that key at the end of the list, where it neither zooms nor drags.
  void AddObject(const std::string& key);
  void DeleteObject(const std::string& picture);
  void ShowObject(const std::string& picture);
  void ArrowClick(Side side);
  void ShowHoHint();
  void TryCompleteHo();

  void StdItemFlyAnimation(const std::string& object, const std::string& target, const Callback& on_end = {},
                           bool reveal_target = false);
  void StdItemDragAnimation(const std::string& object, const std::string& target, const Callback& on_end);
  void StdItemDropAnimation(const std::string& object, const std::string& target, const Callback& on_end,
                            float end_scale);

 private:
  struct Picture {
    ItemPanelEntry entry;
    int slot_position = 0;                  // As last laid out.
    std::map<Event, Handler> own_handlers;  // What the panel's handlers took the place of.
  };

  void Append(ItemPanelEntry entry, bool responsive);
  void ItemCreate(const std::string& picture);
  void MoveObjects(bool animated);
  void DropList();
  void PutPicturesAway();

  void TakeOverHandlers(const std::string& picture, bool responsive);
  void CallOwnHandler(const std::string& picture, Event event);
  void StartDrag(const std::string& picture);
  void StopDrag(const std::string& picture);
  void CancelDrag();
  void ItemMouseEnter(const std::string& picture);
  void ItemMouseLeave(const std::string& picture);

  ItemRow row_;
  std::map<std::string, Picture> pictures_;
  std::vector<std::string> ho_items_;  // Everything borrowed, until the slide-out has ended.
  std::string items_hub_;              // Where it came from.
  std::string dragging_object_;
  bool already_hide_ = false;
  PictureHold hold_;
};

}  // namespace sb
