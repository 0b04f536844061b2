/*
 * Tests the row of slots by itself, without scene or engine: names go in, and a window of three
 * shows what scrolling, removals and repeated adds leave in view.
 */
#include "game/interface/inventory/item_row.h"

#include <gtest/gtest.h>

namespace sb {
namespace {

// Items a to f in a window of three, scrolled so that `leftmost` shows first.
ItemRow RowFrom(const std::string& leftmost) {
  ItemRow row(3);
  for (const char* item : {"a", "b", "c", "d", "e", "f"}) row.Add(item);
  row.Reveal(leftmost);
  return row;
}

std::string InView(const ItemRow& row) {
  std::string items;
  for (const auto& entry : row.Entries()) {
    if (row.IsInView(row.SlotPosition(entry.name))) items += entry.name;
  }
  return items;
}

TEST(ItemRow, AGapIsFilledFromTheLeftWhileSomethingIsParkedThere) {
  // From "c" the window shows cde with a and b parked on the left, so removing d lets b in: bce.
  // From "a" nothing is parked, and d comes from the right. Removing the absent x changes nothing.
  const struct {
    const char* leftmost;
    const char* removed;
    const char* in_view;
  } cases[] = {{"a", "b", "acd"}, {"c", "d", "bce"}, {"c", "a", "cde"},
               {"b", "f", "bcd"}, {"d", "f", "cde"}, {"b", "x", "bcd"}};
  for (const auto& test : cases) {
    ItemRow row = RowFrom(test.leftmost);
    row.Remove(test.removed);
    EXPECT_EQ(InView(row), test.in_view) << "from " << test.leftmost << " without " << test.removed;
  }
}

TEST(ItemRow, ARepeatedAddSharesTheSlotAndScrollsTheLeastAmount) {
  ItemRow row = RowFrom("a");
  // Add returns how often "e" has been added, yet a single Remove clears it.
  EXPECT_EQ(row.Add("e"), 2);
  EXPECT_EQ(InView(row), "cde");
  EXPECT_FALSE(row.Reveal("d"));
  row.Remove("e");
  EXPECT_FALSE(row.Holds("e"));
}

}  // namespace
}  // namespace sb
