#pragma once

#include <string>

#include "engine/platform/phone_bridge.h"
#include "game/context.h"

namespace sb {

class SystemWindows;

inline constexpr char kLeftButton[] = "left";
inline constexpr char kCenterButton[] = "center";
inline constexpr char kRightButton[] = "right";

// Which of a dialog's three standard buttons are shown.
struct ButtonLayout {
  bool left = false;
  bool center = false;
  bool right = false;
};
inline constexpr ButtonLayout kCenterOnly{.center = true};
inline constexpr ButtonLayout kLeftAndRight{.left = true, .right = true};

// One modal dialog. Its window is the scene object "wnd_dialog_<name>", and every part of it has
// "dialog_<name>" in its name. It lives as long as the level, whether it is shown or not.
class DialogWindow : public Service {
 public:
  DialogWindow(const Context& context, SystemWindows& windows, std::string name);
  virtual ~DialogWindow() = default;

  const std::string& Name() const { return name_; }

  // Binds what the scene data cannot.
  virtual void Init() {}
  // Fills the window before it shows, and again when it is opened while already on the stack.
  virtual void Open(const std::string& param) = 0;
  // `button` is "" for the phone's back key.
  virtual void Close(const std::string& button);
  virtual void ButtonMouseDown(const std::string& button, const std::string& param) = 0;

 protected:
  // Part("txt", "button_left") is "txt_dialog_<name>_button_left"; Control("button_left") has no prefix.
  Obj Part(const std::string& kind, const std::string& part) const;
  Obj Control(const std::string& part) const;

  void ButtonsSet(const ButtonLayout& layout) const;
  void Hide() const;
  void ReportOnPhones(const std::string& event, const PhoneBridge::Parameters& parameters = {}) const;

  SystemWindows& windows_;

 private:
  std::string name_;
};

}  // namespace sb
