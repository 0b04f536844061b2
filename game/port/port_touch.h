#pragma once

#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

struct InventoryTapInfo {
  std::string name;
  bool event_mdown = false;  // A tap on the item does more than show its popup.
};

// Play without hover: a blocker against double taps, and popups that come with a tap and go by themselves.
class PortTouch : public Service {
 public:
  static constexpr float kDefaultDelay = 0.7f;

  using Service::Service;

  std::vector<InventoryTapInfo> inventory_info;
  bool active_popup = false;

  // Creates the tap blocker and the popup timer; run at every level start.
  void Init();

  // Swallows every press for a while. Blocks are not counted: the first to end releases the blocker.
  void TapDown(float seconds = kDefaultDelay);
  void TapDownTimer(float seconds = kDefaultDelay, Callback on_end = {});
  void TapDownEnd();
  bool IsTapBlocked() const;
  void TapDownLocker(bool locked);
  void callFuncTimer(float seconds, Callback callback);

  // Makes a tap on each item in `container` do what hovering over it did, then its own action.
  void InventoryPopupInit(const std::string& container);
  void InventoryPopupItem(const std::string& item);
  // Starts the timeout of the popup on screen, which ends this text only: a later one has its own.
  void ShowPopUp(const std::string& text_id);
  void ShowPopUpHO(const std::string& text_id);

 private:
  void StartUniqueTimer(const std::string& prefix, float seconds, Callback on_end);
};

}  // namespace sb
