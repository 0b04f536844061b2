#pragma once

#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

// What kind of device the game runs on, and the adjustments that depend on it.
class PortDevice : public Service {
 public:
  using Service::Service;

  std::vector<std::string> lang_array{"en"};
  bool TaskPanelActive = false;  // Lets tablets zoom outside hidden-object scenes.

  // The touch adaptations hold on desktops too; only `inDevices` tells a phone.
  static constexpr bool isPortable() { return true; }
  bool inDevices() const;
  bool isTablet() const;
  bool checkIphoneX() const;
  std::string ios_lang() const;

  // Pinch zoom and multi-touch, which only hidden-object scenes get. The default room is the recorded one.
  void Scale(bool enable, const std::string& room_name = "");
  // Doubles those videos of a room that are stored at half size, once.
  void VideoResizeInRoom(const std::string& name);

  // For the iPhone X: a strip under the bottom bar, and taller bottom exits.
  void fixUI();
  void fixGrmInput(const std::string& room_name);
  void checkGrmInput(const std::string& object);
};

}  // namespace sb
