#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/play_to.h"

namespace sb {

// What the monkey plays in: the game, and the way back into play when it has wandered out to the menu or
// quit. A story run goes back into the story; a replay mode goes back into its mode.
class MonkeyHost {
 public:
  virtual ~MonkeyHost() = default;
  virtual Driver& play() const = 0;
  virtual const Context& level() const = 0;
  virtual bool InMenu() const = 0;
  // Starts the process anew from disk and goes back into play.
  virtual void Restart() = 0;
  virtual void BackIntoPlay() = 0;
  // In the menu, one event in so many leads back into play; 1 leaves the menu at once.
  virtual int MenuPatience() const { return kDefaultMenuPatience; }

 private:
  static constexpr int kDefaultMenuPatience = 12;
};

// An impatient player with no plan. It presses mostly what takes input, waits for nothing, and often acts
// several times in one frame. The same seed on the same game gives the same events.
class Monkey {
 public:
  Monkey(MonkeyHost& run, std::uint64_t seed) : run_(run), random_(seed) {}

  // One click, double click, drag, key or the like, and the pause after it.
  void Act();

 private:
  void ClickSomething();
  void ClickAnywhere();
  void DoubleClick();
  void ClickButton();
  void Hover();
  void ToggleButton();
  void DragSomething();
  void DragItem();
  void UseItemRightly();
  void PressKey();
  void LeaveWindow();

  void Click(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  void Pause();
  void Frames(int most);
  void Note(const std::string& verb, Vec2 point) const;

  Vec2 PointIn(const Rect& area);
  Vec2 AnyPoint();
  Vec2 PointOfSomething();
  std::optional<Vec2> PointOf(const std::string& object);
  void ListTakers(const std::string& parent, std::vector<std::string>& takers) const;
  template <class List>
  const auto& OneOf(const List& list) {
    return list[random_.Int(0, static_cast<int>(list.size()) - 1)];
  }
  bool OneIn(int chances) { return random_.Int(1, chances) == 1; }
  Input& input() const { return run_.play().GetEngine().GetInput(); }

  MonkeyHost& run_;
  Random random_;
};

}  // namespace sb
