/*
 * Checks how items reach the inventory bar, scroll, get dragged or carried by clicks, and return.
 * Items enter through Hold, a click in the room or a direct InventoryItemAdd. A picked object
 * turns into a morph picture and flies to its slot, and its arrival is noted in arrivals, so the
 * length of each wait decides whether a check sees the item in flight or at rest. An unpinned bar
 * also depends on time, as it leaves by itself once nothing holds it open.
 */
#include "tests/game/inventory/workshop_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The bar of the workshop, pinned or not, and where its items fly back to.
class InventoryBar : public Workshop {
 protected:
  void SetUp() override { Start(); }

  // Goes by the sign of the row's Y alone: below zero counts as open, zero or more as away.
  bool IsOpen() const { return obj(kInventoryRow).Y() < 0; }
  void Unpin() {
    play().Click("obj_int_button_lock");
    play().Wait(0.5);
  }
  // Home takes four things together: the holder under its usual parent, the item within 0.01 of
  // its slot, input on and the default cursor. An item with its input left off would look right
  // but could not be taken.
  void ExpectHome(const std::string& item) {
    EXPECT_EQ(obj(HolderOf(item)).Parent(), HomeOf(item));
    EXPECT_LT((obj(item).PosIn() - obj(SlotOf(item)).PosIn()).Length(), 0.01);
    EXPECT_TRUE(obj(item).IsInputEnabled());
    EXPECT_EQ(engine().Cursor(), CURSOR_DEFAULT);
  }
  // Position alone is not enough: the item must also hang under the drag carrier, or one that
  // merely lies beneath the pointer would count.
  bool IsOnPointer(const std::string& item) const {
    return (obj(item).PosIn() - engine().GetInput().Pointer()).Length() < 0.01 &&
           obj(item).IsInside(kDragCarrier);
  }
};

TEST_F(InventoryBar, ATakenObjectTurnsIntoItsItemAndFliesToASlot) {
  play().Click("spr_workshop_smallkey");
  play().Wait(0.6);
  EXPECT_EQ(obj("spr_workshop_smallkey_morph").Res(), obj("inv_smallkey").Res());
  EXPECT_LT(obj("fly_int_inventory_smallkey_1").PosIn().x, 700);
  // PointOf throws for an object the player cannot reach, so the item exists by now but stays out
  // of hand until its flight ends.
  EXPECT_THROW(play().PointOf("inv_smallkey"), PlayError);
  play().Wait(1);
  EXPECT_THAT(arrivals, ElementsAre("spr_workshop_smallkey"));
  EXPECT_THAT(play().Items(), ElementsAre(HasSubstr("smallkey")));
  EXPECT_FALSE(obj("spr_workshop_smallkey").Exists());
  EXPECT_FALSE(obj("fly_int_inventory_smallkey_1").Exists());
  ExpectHome("inv_smallkey");
}

TEST_F(InventoryBar, EveryFlightOfOneItemRunsItsOwnEndOnce) {
  play().Click("spr_workshop_valve1");
  play().Wait(0.3);
  play().Click("spr_workshop_valve2");
  EXPECT_EQ(obj("spr_workshop_valve2_morph").Res(), obj("inv_valve2").Res());
  interface().InventoryItemAdd("inv_valve");  // As the hint does.
  play().WaitUntil([&] { return !arrivals.empty(); }, "the first valve");
  // The first valve has landed, but another is still on its way. Input stays off until the flight
  // count in InventoryItemAddFly is back at 0.
  EXPECT_FALSE(obj("inv_valve").IsInputEnabled());
  play().Wait(1);
  EXPECT_THAT(arrivals, ElementsAre("spr_workshop_valve1", "spr_workshop_valve2"));
  EXPECT_EQ(Bar().InventoryItemAddFly.at("inv_valve"), 0);
  ExpectHome("inv_valve");
}

TEST_F(InventoryBar, ASecondPickOfTheSameObjectIsRefused) {
  play().Click("spr_workshop_valve1");
  // The object is already flying as a valve, so naming it as the source of another item adds
  // nothing and leaves one problem on record.
  interface().InventoryItemAdd("inv_awl", "spr_workshop_valve1");
  EXPECT_FALSE(interface().InventoryHolds("inv_awl"));
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("spr_workshop_valve1")));
}

TEST_F(InventoryBar, TheArrowsScrollOneSlotAtATimeUpToTheEnds) {
  // Eight items leave the row at its right end with inv_awl and inv_bone out of view. One scroll
  // puts inv_bone at X 0 and pushes inv_tie out; the next reaches inv_awl, and the left arrow
  // changes to its "na" picture.
  Hold({"inv_awl", "inv_bone", "inv_bunny", "inv_carrot", "inv_chalk", "inv_salt", "inv_scarf", "inv_tie"});
  EXPECT_THROW(play().PointOf(ArrowZone(Side::kRight)), PlayError);
  EXPECT_THROW(play().PointOf("inv_bone"), PlayError);
  play().Click(ArrowZone(Side::kLeft));
  play().Click(ArrowZone(Side::kLeft));  // Too soon.
  play().Wait(0.4);
  EXPECT_EQ(obj(SlotOf("inv_bone")).X(), 0);
  EXPECT_NO_THROW(play().PointOf("inv_bone"));
  EXPECT_THROW(play().PointOf("inv_tie"), PlayError);
  play().Click(ArrowZone(Side::kLeft));
  EXPECT_TRUE(obj(ArrowPicture(Side::kLeft, "na")).Visible());
  EXPECT_FALSE(obj(ArrowPicture(Side::kRight, "na")).Visible());
}

TEST_F(InventoryBar, ADragUsesTheItemOrSendsItBack) {
  Hold({"inv_smallkey", "inv_awl"});
  play().Drag("inv_smallkey", kNowhere);
  play().Settle();
  ExpectHome("inv_smallkey");
  play().Drag("inv_smallkey", "gfx_workshop_smallkey_zone");
  play().Wait(0.5);
  EXPECT_TRUE(cmn().IsEventDone("use_smallkey"));
  EXPECT_THAT(obj(kDragCarrier).Children(), IsEmpty());
  // The used key has left the row, so inv_awl moves up from the second slot to X 0.
  EXPECT_EQ(obj(SlotOf("inv_awl")).X(), 0);
  EXPECT_EQ(engine().Cursor(), CURSOR_DEFAULT);
}

TEST_F(InventoryBar, AClickTakesTheItemAndTheNextOneDropsIt) {
  Hold({"inv_smallkey"});
  const Vec2 lock = obj("gfx_workshop_smallkey_zone").PosIn();
  play().Click("inv_smallkey");
  play().Move(lock);
  play().Wait(0.3);
  EXPECT_TRUE(IsOnPointer("inv_smallkey"));
  EXPECT_EQ(engine().Cursor(), CURSOR_NULL);

  // The block lasts for one attempt: the first click on the lock leaves the key on the pointer
  // unused, and the second uses it.
  Bar().InvSetDropable("inv_smallkey", false, true);
  play().Click(lock);
  EXPECT_TRUE(IsOnPointer("inv_smallkey"));
  EXPECT_FALSE(cmn().IsEventDone("use_smallkey"));
  play().Click(lock);
  EXPECT_TRUE(cmn().IsEventDone("use_smallkey"));
}

TEST_F(InventoryBar, AnItemPutBackOnTheBarIsDroppedOnceAndObeysItsDragFlagAgain) {
  int drops = 0;
  obj("inv_awl").On(Event::kDrop, [&] { ++drops; });
  Hold({"inv_awl"});
  play().Click("inv_awl");
  // This click lands on the item's own slot, so it must drop the item once without picking it up
  // again.
  play().Click(obj(SlotOf("inv_awl")).PosIn());
  play().Settle();
  EXPECT_EQ(drops, 1);
  ExpectHome("inv_awl");

  // An earlier carry by click must not leave dragging forced on: with the flag off, a click takes
  // nothing.
  obj("inv_awl").Set(Prop::kDrag, false);
  play().Click("inv_awl");
  EXPECT_EQ(engine().GetInput().Dragged(), "");
}

TEST_F(InventoryBar, UnpinnedItLeavesAndComesBackForItsHandle) {
  EXPECT_TRUE(IsOpen());
  Unpin();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(engine().GetInput().HitTest({100, 760}), "");
  play().Click("spr_int_inventory_header");
  // The two waits bracket the timeout: the bar is still up at 9.5 seconds and gone by 11.
  play().Wait(9.5);
  EXPECT_TRUE(IsOpen());
  play().Wait(1.5);
  EXPECT_FALSE(IsOpen());

  Restart();
  EXPECT_FALSE(IsOpen());
  interface().InventoryTempLock(true);
  play().Wait(0.5);
  play().Click("obj_int_button_lock");
  // Twelve seconds outlast the timeout seen above, so a bar that is still open is being held
  // there.
  play().Wait(12);
  EXPECT_TRUE(IsOpen());
}

TEST_F(InventoryBar, RemovingTheDraggedItemLetsAFlightKeepTheBarOpen) {
  Hold({"inv_awl"});
  Unpin();
  play().Click("spr_workshop_smallkey");
  play().Wait(0.2);
  play().Click("inv_awl");
  // The drag and the cursor must be reset at once, as no time passes before the checks. From here
  // the key's flight keeps the unpinned bar up, and half a second after the landing it is down.
  interface().InventoryItemRemove("inv_awl");
  EXPECT_EQ(engine().GetInput().Dragged(), "");
  EXPECT_EQ(engine().Cursor(), CURSOR_DEFAULT);
  play().WaitUntil([&] { return !arrivals.empty(); }, "the key");
  EXPECT_TRUE(IsOpen());
  play().Wait(0.5);
  EXPECT_FALSE(IsOpen());
}

TEST_F(InventoryBar, EveryItemHasAName) {
  const std::vector<std::string> items = obj("level_inv_hub").Children();
  // Without this check an empty hub would pass, since the loop would have nothing to test.
  ASSERT_FALSE(items.empty());
  for (const std::string& item : items) EXPECT_TRUE(engine().strings.Has("pop_" + item)) << item;
}

TEST_F(InventoryBar, AnExtendedFlightCarriesACopyOfTheItemsFirstPart) {
  scene().Create("inv_kit");
  // The part is invisible inside the kit, so a visible spr_kit_tie_extendedfly shows that the
  // flight makes its own copy and does not move or reveal the original.
  ld().CopyObj("spr_parcel_tie", "spr_kit_tie", ObjectKind::kSprite, "inv_kit").SetPos({}).SetVisible(false);
  ld().CopyObj("spr_workshop_valve1", "spr_workshop_kit_extendedfly", ObjectKind::kSprite, "rm_workshop");
  interface().InventoryItemAdd("inv_kit", "spr_workshop_kit_extendedfly");
  play().Wait(0.4);
  const Obj copy = obj("spr_kit_tie_extendedfly");
  EXPECT_TRUE(copy.IsShown());
  EXPECT_EQ(copy.Res(), obj("spr_kit_tie").Res());
  play().Settle();
  EXPECT_FALSE(copy.Exists());
}

}  // namespace
}  // namespace sb
