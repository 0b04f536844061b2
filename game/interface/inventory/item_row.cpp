/*
 * Keeps the held items in order of arrival and a window over them that starts at
 * left_object_index_. Adding reveals the item, and SlotPosition turns its index into a place in
 * the window or parks it beside it.
 */
#include "game/interface/inventory/item_row.h"

#include <algorithm>

namespace sb {

ItemRow::ItemRow(int window_size) : count_visible_objects_(std::max(1, window_size)) {}

int ItemRow::Add(const std::string& item) {
  const std::optional<int> index = IndexOf(item);
  const int count = index ? ++objects_[*index].count : objects_.emplace_back(Entry{item}).count;
  Reveal(item);
  return count;
}

void ItemRow::Remove(const std::string& item) {
  const std::optional<int> index = IndexOf(item);
  if (!index) return;
  // A gap in view is filled from the left for as long as something is parked there.
  if (*index < left_object_index_ + WindowSize() && left_object_index_ > 0) --left_object_index_;
  objects_.erase(objects_.begin() + *index);
}

bool ItemRow::Reveal(const std::string& item) {
  const std::optional<int> index = IndexOf(item);
  if (!index) return false;
  const int before = left_object_index_;
  // Moves the window no further than needed: with 5 places from 0, index 6 gives the limits 2 and
  // 6, so it starts at 2.
  left_object_index_ = std::clamp(before, *index + 1 - WindowSize(), *index);
  return left_object_index_ != before;
}

bool ItemRow::Scroll(Side side) {
  if (!CanScroll(side)) return false;
  left_object_index_ += side == Side::kLeft ? -1 : 1;
  return true;
}

bool ItemRow::CanScroll(Side side) const {
  if (side == Side::kLeft) return left_object_index_ > 0;
  return left_object_index_ + WindowSize() < std::ssize(objects_);
}

int ItemRow::SlotPosition(const std::string& held_item) const {
  // The item must be held; otherwise value() throws.
  return std::clamp(IndexOf(held_item).value() - left_object_index_, kParkedLeft, WindowSize());
}

std::optional<int> ItemRow::IndexOf(const std::string& item) const {
  const auto found = std::ranges::find(objects_, item, &Entry::name);
  if (found == objects_.end()) return std::nullopt;
  return static_cast<int>(found - objects_.begin());
}

}  // namespace sb
