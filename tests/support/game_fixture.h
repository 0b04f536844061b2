#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/module_registry.h"
#include "game/core/snowbound.h"
#include "game/hubs.h"
#include "game/places/place_module.h"
#include "tools/playtest/driver.h"

namespace sb {

// A place whose script is given by the test.
class ScriptedPlace : public PlaceModule {
 public:
  using Script = std::function<void(ScriptedPlace&)>;

  ScriptedPlace(const Context& context, Script init) : PlaceModule(context), init_(std::move(init)) {}

  void Init() override {
    if (init_) init_(*this);
  }
  void Load() override { Invoke(on_load); }
  void PreOpen() override { Invoke(on_preopen); }
  void Open() override { Invoke(on_open); }
  void PreClose() override { Invoke(on_preclose); }
  void Close() override { Invoke(on_close); }
  void Reset() override { Invoke(on_reset); }
  void Skip() override { Invoke(on_skip); }
  void HoComplete() override { Invoke(on_complete); }
  bool IsZoomable() const override { return zoomable; }

  Callback on_load, on_preopen, on_open, on_preclose, on_close, on_reset, on_skip, on_complete;
  bool zoomable = false;

 private:
  Script init_;
};

// The real game without a window, playing a chapter that the test puts together:
//
//   TEST_F(GameFixture, OpensTheChest) {
//     steps = {"get_key"};
//     AddPlace("rm_hall", [&](ScriptedPlace& hall) { hall.AddAction("get_key", [&] { ... }); });
//     set_up_level = [&] { interface().WidgetAdd(InterfaceWidget_Inventory, 10); };
//     Start();
//     Click("gzz_hall_chest");
//   }
//
// The chapter always has the lock overlay, the window stack, the popup and the zone frame. A place's scene is
// an SVG under tests/fixtures whose data-module is `PlaceModulePath("level", name)`; a place without one gets
// an empty root. Ready-made are "rm_hall" (with "zz_chest", "zz_drawer" and "spr_hall_key", whose press is
// the action "get_key") and "rm_yard". The game's own places can be listed in `places` too. A test fails when
// it ends with a problem in the log that it has not taken with `TakeProblems`.
class GameFixture : public testing::Test {
 protected:
  static constexpr char kPlayer[] = "Tester";

  GameFixture();
  ~GameFixture() override;
  void TearDown() override;

  // Before `Start`. The first place is the start room; without any it is "rm_hall".
  void AddPlace(const std::string& name, ScriptedPlace::Script init = {});
  template <class Place>
  void AddPlace() {
    registry.Add<Place>(PlaceModulePath("level", Place::kName));
    places.emplace_back(Place::kName);
  }
  ModuleRegistry registry;  // Has every module of the game; "menu" and "level" are the fixture's.
  std::vector<std::string> places;
  std::vector<std::string> steps;
  ProgressType progress_type = ProgressType::kStd;
  // The level whose places the chapter loads: a test may play a real level's places under the fixture's HUD.
  std::string places_level = "level";
  Callback set_up_level;  // At every start of the chapter, before its places load: add widgets here.
  Callback set_up_menu;   // The whole start of the menu level. By default it goes straight to the chapter.
  DriverOptions options;

  // Starts the process, makes a player unless there is one, and settles in the chapter's first room.
  void Start();
  // Quits, starts anew from disk and settles. `while_closed` runs in between.
  void Restart(const Callback& while_closed = {});
  // The problems so far, which then no longer fail the test.
  std::vector<std::string> TakeProblems();
  // Takes the problems so far and counts their "WARNING:" lines, the mark of a saved state that was checked
  // and set aside; any other problem fails the test.
  int TakeWarnings();
  // Plants a value in the entry of `step` in the chapter's saved record, as a crash or an old version of the
  // game may leave it, writes the record, and comes back as `come_back` does (a restart and the way into the
  // puzzle). Gives the "WARNING:" lines logged on the way back; any other problem fails the test.
  std::vector<std::string> WarningsAfterPlanting(ProgressType chapter, const std::string& step,
                                                 const std::function<void(ProgressEntry&)>& plant,
                                                 const Callback& come_back);
  // The same for a saved board, which replaces the entry's state.
  std::vector<std::string> WarningsAfterPlanting(ProgressType chapter, const std::string& step,
                                                 const SavedValue& board, const Callback& come_back);

  // Whether the hit test gives the object, or one of its children, at any point.
  bool CanClick(const std::string& object) const;
  // Through the pointer, and settles.
  void Click(const Target& target);

  // These are replaced with the level, so ask each time. They work inside `Init` and `set_up_level` too.
  Driver& play() const { return *driver_; }
  const Context& level() const;
  Engine& engine() const { return level().engine; }
  Scene& scene() const { return level().scene; }
  Obj obj(const std::string& name) const { return scene()[name]; }
  Modules& modules() const { return level().modules; }
  ProfileState& profile_state() const { return level().profile_state; }
  Common& common() const { return level().common; }
  CommonImpl& common_impl() const { return level().common_impl; }
  Cmn& cmn() const { return level().cmn; }
  Ld& ld() const { return level().ld; }
  Interface& interface() const { return level().interface; }
  RoomManager& room() const { return level().room; }
  SubroomManager& subroom() const { return level().subroom; }

 private:
  void AddLevel(const std::string& name, std::function<void(const std::optional<std::string>&)> start);
  void StartChapter(const std::optional<std::string>& debug_key);
  void SkipMenu();

  std::unique_ptr<Driver> driver_;
  const Snowbound* game_ = nullptr;
  std::size_t earlier_problems_taken_ = 0;
};

}  // namespace sb
