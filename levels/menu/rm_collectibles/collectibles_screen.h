#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/menu/collection_screen.h"

namespace sb {

// The twelve miniatures in a cabinet of four by three cases. A found one is unveiled the first time and
// opens larger with its name; an empty case only rattles. A label with the item's name follows the pointer.
class CollectiblesScreen : public CollectionScreen {
 public:
  static constexpr char kName[] = "rm_collectibles";

  using CollectionScreen::CollectionScreen;

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override;

  void CollMouseClick(const std::string& cell);
  void CollMouseEnter(const std::string& cell);
  void CollMouseLeave(const std::string& cell);
  void BigMouseClick();
  void BigMouseEnter();
  void BigMouseLeave();
  // The back key's way out: the same as the exit button.
  void Hide();

  std::optional<int> Opened() const { return opened_; }

 private:
  void Load() override;
  void Lock(bool on);

  std::vector<int> first_list_;
  std::optional<int> opened_;
};

}  // namespace sb
