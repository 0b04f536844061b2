// The picture list: its life cycle, its window and its hint.

#include "game/interface/panels/int_itempanel.h"

#include <algorithm>
#include <utility>

#include "engine/input/keys.h"
#include "game/hubs.h"
#include "game/interface/panels/hint_targets.h"

namespace sb {
namespace {

constexpr char kParking[] = "interface_hub";
constexpr float kHolderDepth = 13;

// What a hint for this picture would sparkle now; nothing when it cannot be found yet.
std::vector<std::string> HintObjects(const Scene& scene, const ItemPanelEntry& entry) {
  // Each group is copied, since the list form strikes names out of it. The first group that passes
  // wins.
  for (std::vector<std::string> group : entry.hint) {
    if (entry.form == HintForm::kList) {
      const auto is_live = [&](std::size_t index) {
        return index < group.size() && scene[group[index]].Input();
      };
      // A list counts only while one of its first two objects takes input. Of {a, b, c} with b and
      // c live, {b, c} remains; with c alone live, the group is passed over.
      if (!is_live(0) && !is_live(1)) continue;
      std::erase_if(group, [&](const std::string& name) { return !scene[name].Input(); });
    }
    if (IsHintable(scene, group)) return group;
  }
  return {};
}

}  // namespace

void IntItempanel::Init(float layer) {
  Mount(layer, {});
  row_ = ItemRow(VisibleSlots(engine.config));
  Listen<Event_Cheater_Key>([this](const Event_Cheater_Key& event) {
    if (event.key == keys::kSpace) engine.bus.Send(Event_DialogHo_Show{});
  });
}

void IntItempanel::Show(std::vector<ItemPanelEntry> list) {
  // An earlier list may still be up, or on its way out.
  DropList();
  // Must run before items_hub_ is set below, because the old pictures go back to the hub they came
  // from.
  PutPicturesAway();

  items_hub_ = "obj_" + interface.GetPictureSceneName() + "_items";
  scene[items_hub_].AttachTo(kParking);
  for (ItemPanelEntry& entry : list) {
    ld.LogTrace(entry.name);
    Append(std::move(entry), true);
  }
  if (!ho_items_.empty()) row_.Reveal(ho_items_.front());
  already_hide_ = false;
  // The list is already filled here, but it slides in only once the hold lets it; Hide drops the
  // hold, so a list put away before then does not come up later.
  hold_.Then(Name(), [this] {
    BeginShow();
    GetLook().ShowAnim(kShowEvent);
    MoveObjects(false);
  });
}

void IntItempanel::Hide() {
  if (std::exchange(already_hide_, true)) return;
  hold_.Drop();
  // The scene's handlers return at once, while the pictures stay in their slots until the
  // slide-out ends. That is why ho_items_ is kept apart from pictures_.
  DropList();
  BeginHide([this] { PutPicturesAway(); });
  GetLook().HideAnim(kHideEvent);
}

void IntItempanel::Append(ItemPanelEntry entry, bool responsive) {
  // Copied, because the entry is moved into pictures_ below and the name is needed after that.
  const std::string picture = entry.name;
  if (row_.Holds(picture)) return;
  row_.Add(picture);
  ho_items_.push_back(picture);
  pictures_[picture].entry = std::move(entry);
  TakeOverHandlers(picture, responsive);
  ItemCreate(picture);
}

void IntItempanel::ItemCreate(const std::string& picture) {
  scene.Create(Slot(picture), ObjectKind::kNode, kPictureStrip);
  scene.Create(Home(picture), ObjectKind::kNode, Slot(picture));
  scene.Create("spr_int_itempanel_" + GetObjectName(picture) + "_back", ObjectKind::kSprite, Home(picture))
      .SetRes("assets/interface/resources/item_back")
      .SetInput(false)
      .Set(Prop::kBlendMode, kBlendAdditive);
  scene.Create(Holder(picture), ObjectKind::kNode, Home(picture))
      .SetZ(kHolderDepth)
      .SetScale(IntItempanelImpl::ITEM_SCALE)
      .SetInputRect(Rect::Around({}, scene[picture].DrawSize()));
  scene[picture].AttachTo(Holder(picture)).SetPos({}).SetInput(true);
}

void IntItempanel::DropList() {
  // Comes first, while pictures_ still knows the dragged picture.
  CancelDrag();
  for (const auto& [name, picture] : pictures_) {
    for (const auto& [event, handler] : picture.own_handlers) scene[name].SetHandler(event, handler);
  }
  pictures_.clear();
  row_ = ItemRow(row_.WindowSize());
}

void IntItempanel::PutPicturesAway() {
  // The exchange empties the list, so a second call does nothing.
  for (const std::string& picture : std::exchange(ho_items_, {})) {
    // Moved out before its holder is deleted, so that the scene's picture does not go with it. The
    // holder is deleted by itself because a drag may have taken it out of the slot.
    scene[picture].AttachTo(items_hub_);
    scene[Holder(picture)].Delete();
    scene[Slot(picture)].Delete();
  }
}

void IntItempanel::AddObject(const std::string& key) {
  const std::string stem = interface.GetRoomSceneName() + "_" + key;
  const std::string picture = "itm_" + stem;
  if (already_hide_ || row_.Holds(picture)) return;
  // With the room scene "toys1" and the key "aaa" this lists "itm_toys1_aaa", with "spr_toys1_aaa"
  // as its only hint group.
  Append({picture, {{"spr_" + stem}}}, false);
  // It grows into its place, from where it would have been parked.
  pictures_[picture].slot_position = row_.WindowSize();
  GetLook().ItemSet(Slot(picture), IntItempanelImpl::ITEM_POSITION_OFFSET * row_.SlotPosition(picture),
                    false);
  MoveObjects(true);
}

void IntItempanel::DeleteObject(const std::string& picture) {
  if (!row_.Holds(picture)) return;
  if (picture == dragging_object_) CancelDrag();
  row_.Remove(picture);
  pictures_.erase(picture);
  // Runs after the erase, so that the others close the gap and the slot about to be deleted is not
  // animated.
  MoveObjects(true);
  scene[picture].Delete();
  scene[Holder(picture)].Delete();
  scene[Slot(picture)].Delete();
}

void IntItempanel::ShowObject(const std::string& picture) {
  if (row_.Reveal(picture)) MoveObjects(true);
}

void IntItempanel::ArrowClick(Side side) {
  if (row_.Scroll(side)) MoveObjects(true);
}

void IntItempanel::MoveObjects(bool animated) {
  IntItempanelImpl& look = GetLook();
  for (const Side side : {Side::kLeft, Side::kRight}) look.ArrowSetVisible(side, row_.CanScroll(side));
  for (auto& [name, picture] : pictures_) {
    const int to = row_.SlotPosition(name);
    // Stores the new position and yields the old one; the move is classified from the two
    // together.
    const int from = std::exchange(picture.slot_position, to);
    const float x = IntItempanelImpl::ITEM_POSITION_OFFSET * to;
    if (animated) {
      look.ItemMoveAnim(Slot(name), ClassifyMove(row_, from, to), x, "item_move_" + name);
    } else {
      look.ItemSet(Slot(name), x, row_.IsInView(to));
    }
  }
}

void IntItempanel::ShowHoHint() {
  if (already_hide_) return;
  std::vector<ItemPanelEntry> candidates;
  // Goes through the row, not the map, and copies the entries, so `chosen` below does not depend
  // on pictures_.
  for (const ItemRow::Entry& listed : row_.Entries()) {
    const ItemPanelEntry& entry = pictures_.at(listed.name).entry;
    if (!HintObjects(scene, entry).empty()) candidates.push_back(entry);
  }
  // Also keeps the random range below valid, as size() - 1 would be -1.
  if (candidates.empty()) return engine.bus.Send(Event_HoHint_NoObjects{});

  const ItemPanelEntry& chosen = candidates[engine.random.Int(0, static_cast<int>(candidates.size()) - 1)];
  ShowObject(chosen.name);
  Command_Effect_ShowHoHint request;
  for (const std::string& object : HintObjects(scene, chosen)) {
    // HintTargetFor adds the drawing offset in both cases. For an object without a hint point at
    // (100, 50) with offset (0, -10) it gives (100, 40), and the next step sets (100, 50) again.
    HoHintTarget& target = request.hint.emplace_back(HintTargetFor(scene, object));
    // Only a hint point's drawing offset counts here.
    if (target.obj_name == object) target.pos = scene[object].PosIn();
  }
  engine.bus.Send(request);
}

void IntItempanel::TryCompleteHo() {
  // Hide empties pictures_ as well, so the flag tells a list whose pictures are all found from one
  // that was put away.
  if (!already_hide_ && pictures_.empty()) engine.bus.Send(Event_DialogHo_Show{});
}

}  // namespace sb
