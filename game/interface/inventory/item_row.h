#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/interface/inventory/inventory_names.h"

namespace sb {

// The held items from left to right, and the window of them that the bar shows. It knows no scene.
class ItemRow {
 public:
  struct Entry {
    std::string name;
    int count = 1;  // Adds since it entered. Not a quantity: one removal takes the entry out.
  };

  // The slot of every item left of the window. Those right of it have the slot `WindowSize()`.
  static constexpr int kParkedLeft = -1;

  explicit ItemRow(int window_size = 1);

  // Counts one more add, brings the item into view and answers its count.
  int Add(const std::string& item);
  void Remove(const std::string& item);
  // Both answer whether the window moved.
  bool Reveal(const std::string& item);
  bool Scroll(Side side);

  bool CanScroll(Side side) const;
  bool Holds(const std::string& item) const { return IndexOf(item).has_value(); }
  int SlotPosition(const std::string& held_item) const;
  bool IsInView(int slot_position) const { return slot_position >= 0 && slot_position < WindowSize(); }
  int WindowSize() const { return count_visible_objects_; }
  const std::vector<Entry>& Entries() const { return objects_; }

 private:
  std::optional<int> IndexOf(const std::string& item) const;

  std::vector<Entry> objects_;
  int count_visible_objects_;
  int left_object_index_ = 0;
};

}  // namespace sb
