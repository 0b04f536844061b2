#pragma once

#include <functional>
#include <string>

#include "engine/base/callback.h"
#include "game/core/module.h"

namespace sb {

// The script of a location, hidden-object scene, mini-game or menu screen, published under the name of
// its scene root and registered under `PlaceModulePath`. A chapter's inventory module is one too, for the
// puzzles inside compound items. Each step is an action of the same name.
class PlaceModule : public Module {
 public:
  using Module::Module;

  // Once a level, before the saved game is read: registers subscribers, hint rows, zones and actions.
  virtual void Init() {}
  // Once a level, when the saved steps are queued and before any of them has run.
  virtual void Load() {}

  // Every visit: before and after it fades in, before and after it fades out.
  virtual void PreOpen() {}
  virtual void Open() {}
  virtual void PreClose() {}
  virtual void Close() {}
  // A zoomable room is entered by a zoom through its gate instead of through black.
  virtual bool IsZoomable() const { return false; }
  // A puzzle that, once open, puts its rules panel where the inventory bar is: the bar leaves as the place
  // fades in, rather than over the panel afterwards.
  virtual bool TakesInventoryPlace() const { return false; }

  // The puzzle on screen: the HUD's buttons, and its rules' text ids where they are not the usual ones.
  virtual void Reset() {}
  virtual void Skip() {}
  virtual std::string GetInfoId() const { return ""; }
  virtual std::string GetInfoLongId() const { return ""; }

  // A hidden-object scene: its last object was found.
  virtual void HoComplete() {}

  // The mini hidden-object scene that is open in one of its zones; "" for none.
  std::string mini_ho;

  // Hooks whose presence changes what the caller does. Call a copy (`Invoke`): they may replace themselves.
  std::function<void(const std::string& task_or_object)> ItemFound;
  Callback clk_hint;                                         // Its own hint, in place of the panel's.
  std::function<void(const std::string& param)> CustomHint;  // When the panel has nothing to point at.
  Callback DialogHo_Show_Custom;                             // Its own ending, in place of the win dialog.
  Callback DialogHo_Hide_Custom;
};

}  // namespace sb
