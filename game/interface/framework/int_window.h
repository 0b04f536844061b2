#pragma once

#include <string>
#include <vector>

#include "game/interface/framework/framework_facade.h"
#include "game/interface/framework/widget.h"

namespace sb {

// The parent of every window that is open or still on its way out.
inline constexpr char kWindowHub[] = "int_window_hub";

// The stack of modal windows. The top one takes input, those below are darkened, and a black back covers
// the scene while any is open.
class IntWindow : public Widget {
 public:
  static constexpr char kName[] = "int_window";
  using Widget::Widget;

  void Init(float layer) override;
  void Show(const std::string& window, const WindowOptions& options);
  // Any open window may be named; another name is ignored.
  void Hide(const std::string& window);
  bool IsOpen(const std::string& window) const;
  bool IsEmpty() const { return stack_.empty(); }
  // Whether a window is still growing or shrinking.
  bool IsMoving() const;
  // The phone's back key: closes the topmost thing that it should, and answers whether there was one.
  bool GetIntShown();

 private:
  struct Entry {
    std::string window;
    Vec2 start;
  };

  void ShowBlackBack();
  void HideBlackBack();
  void CloseTopWindow();
  Callback EnableIfOnTop(const std::string& window);

  std::vector<Entry> stack_;  // Bottom first.
};

}  // namespace sb
