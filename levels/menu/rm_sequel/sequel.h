#pragma once

#include <optional>

#include "engine/platform/phone_bridge.h"
#include "levels/menu/menu_screen.h"

namespace sb {

// Asks whether the player would like a sequel, beside three pictures of it that can be enlarged and paged.
class Sequel : public MenuScreen {
 public:
  static constexpr char kName[] = "rm_sequel";

  using MenuScreen::MenuScreen;

  void Init() override;

  // Enlarges that picture (1 to 3; by default the latest), or shrinks it when it is the enlarged one.
  void ScreenDown(std::optional<int> number = {});
  // Pages from the enlarged picture: -1 or 1.
  void ArrowDown(int way);
  void BackDown();
  void SequelDown();
  void SequelFeedbackDown();

 private:
  void Enlarge(int number);
  void Shrink();
  void SlideOut(int number, int way);
  void SlideIn(int number);
  void LeaveWith(std::optional<PhoneBridge::Request> request);

  int screen_curr_ = 0;  // The picture that is enlarged or was last; 0 before the first.
  bool is_enlarged_ = false;
  bool is_sliding_ = false;
};

}  // namespace sb
