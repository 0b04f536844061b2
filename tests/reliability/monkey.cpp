/*
 * Acts as a random player: each call of Act draws one habit by weight, carries it out through the
 * game's input, lets a random number of frames pass, and then leads the run back if the game has
 * quit or wandered into the menu. Habits get their targets from PointOfSomething, PointOf or
 * AnyPoint and mostly end in Click or Drag. Every choice is drawn from random_, so adding,
 * removing or reordering a draw changes all later events of a seed. The mouse button may stay down
 * from one act to the next, which is why Click and Drag first release it.
 */
#include "tests/reliability/monkey.h"

#include <fmt/core.h>

#include <array>

#include "engine/input/keys.h"

namespace sb {
namespace {

// Together these limit PointOfSomething to 12 x 4 = 48 hit tests before it settles for any point.
constexpr int kObjectsTried = 12;
constexpr int kPointsTried = 4;
constexpr int kShortPauseFrames = 12;
constexpr int kLongPauseFrames = 120;

// Widgets that come up too seldom among all that can be pressed.
constexpr std::array kButtons = {"int_button_hint", "int_button_map",   "int_button_menu", "int_button_task",
                                 "int_button_skip", "int_button_reset", "int_button_info"};
// Escape stands twice, so it is drawn 2 times in 10.
constexpr std::array kKeys = {keys::kEscape, keys::kEscape, keys::kEnter, keys::kSpace,     keys::kTab,
                              keys::kLeft,   keys::kRight,  keys::kF1,    keys::kBackspace, int{'S'}};
constexpr std::array kTexts = {"a", " ", "Ёж", "{0}", "<color r=1>", "../"};

}  // namespace

void Monkey::Act() {
  struct Habit {
    int percent;
    void (Monkey::*act)();
  };
  // The percentages must add up to 100: with less, the highest rolls would do nothing, and with
  // more, the last habits would lose their share.
  static constexpr std::array<Habit, 11> kHabits = {{{45, &Monkey::ClickSomething},
                                                     {5, &Monkey::ClickAnywhere},
                                                     {10, &Monkey::DoubleClick},
                                                     {6, &Monkey::ClickButton},
                                                     {4, &Monkey::Hover},
                                                     {3, &Monkey::ToggleButton},
                                                     {8, &Monkey::DragSomething},
                                                     {8, &Monkey::DragItem},
                                                     {6, &Monkey::UseItemRightly},
                                                     {4, &Monkey::PressKey},
                                                     {1, &Monkey::LeaveWindow}}};
  // A roll of 58 leaves 13 after the first habit, 8 after the second and -2 after the third, so it
  // double-clicks. A roll of 45 leaves 0 and still belongs to the first.
  int roll = random_.Int(1, 100);
  for (const Habit& habit : kHabits) {
    roll -= habit.percent;
    if (roll > 0) continue;
    (this->*habit.act)();
    break;
  }
  Pause();

  if (run_.play().GetEngine().IsQuitRequested()) run_.Restart();
  if (run_.InMenu() && OneIn(run_.MenuPatience())) run_.BackIntoPlay();
}

void Monkey::ClickSomething() { Click(PointOfSomething()); }
void Monkey::ClickAnywhere() { Click(AnyPoint()); }
void Monkey::Hover() { input().Move(PointOfSomething()); }
void Monkey::LeaveWindow() { input().Leave(); }

void Monkey::DoubleClick() {
  const Vec2 point = PointOfSomething();
  Click(point);
  Frames(kShortPauseFrames);
  Click(point);
}

// The fallback point is worked out even when the button is found, so its draws are used up either
// way.
void Monkey::ClickButton() { Click(input().FindHitPoint(OneOf(kButtons)).value_or(PointOfSomething())); }

// The button stays down over whatever comes next.
void Monkey::ToggleButton() {
  const Vec2 point = PointOfSomething();
  Note("toggles the button on", point);
  input().Move(point);
  input().IsButtonDown() ? input().Release(point) : input().Press(point);
}

void Monkey::DragSomething() {
  // Drawn before the call, because the order in which arguments are evaluated is unspecified and a
  // seed needs its draws in a fixed order.
  const Vec2 from = PointOfSomething();
  Drag(from, OneIn(2) ? PointOfSomething() : AnyPoint());
}

void Monkey::DragItem() {
  const std::vector<std::string> items = run_.play().Items();
  // The check for an empty list keeps OneOf from drawing between 0 and -1.
  const std::optional<Vec2> item = items.empty() ? std::nullopt : PointOf(OneOf(items));
  if (!item) return DragSomething();
  Drag(*item, PointOfSomething());
}

// Without this it would hardly ever meddle with a use that is under way.
void Monkey::UseItemRightly() {
  for (const auto& [step, row] : run_.level().common_impl.hint) {
    // The first row whose item and place can both be reached is used; with none, the act falls
    // back to DragItem.
    if (row.type != HintType::kUse || !run_.play()[row.use_place].IsShown()) continue;
    const std::optional<Vec2> item = PointOf(row.inv_obj);
    const std::optional<Vec2> place = PointOf(row.use_place);
    if (item && place) return Drag(*item, *place);
  }
  DragItem();
}

void Monkey::PressKey() {
  run_.play().GetEngine().log.Trace("Monkey presses a key");
  // Through the driver, which makes Escape the back key on a phone.
  OneIn(4) ? input().Type(OneOf(kTexts)) : run_.play().Key(OneOf(kKeys));
}

void Monkey::Click(Vec2 point) {
  if (input().IsButtonDown()) input().Release(input().Pointer());
  Note("clicks", point);
  input().Move(point);
  input().Press(point);
  // This may be no frame at all, so press and release can fall into the same frame.
  Frames(2);
  input().Release(point);
}

// Half of the time the thing is clicked onto the pointer instead of held.
void Monkey::Drag(Vec2 from, Vec2 to) {
  const bool by_clicks = OneIn(2);
  if (input().IsButtonDown()) input().Release(input().Pointer());
  Note("picks up", from);
  input().Move(from);
  input().Press(from);
  if (by_clicks) input().Release(from);
  // From x 100 to 200 the pointer moves to 130, 170 and 200.
  for (const float part : {0.3f, 0.7f, 1.f}) {
    Frames(2);
    input().Move(Lerp(from, to, part));
  }
  Note("drops on", to);
  if (by_clicks) input().Press(to);
  input().Release(to);
}

// The longer pauses let it get past a fade.
void Monkey::Pause() {
  // This leaves 1 act in 4 without a pause, 3 in 16 with the long limit and 9 in 16 with the short
  // one.
  if (OneIn(4)) return;
  Frames(OneIn(4) ? kLongPauseFrames : kShortPauseFrames);
}

void Monkey::Frames(int most) {
  for (int frames = random_.Int(0, most); frames > 0; --frames) run_.play().Step();
}

void Monkey::Note(const std::string& verb, Vec2 point) const {
  Engine& engine = run_.play().GetEngine();
  engine.log.Trace(fmt::format("Monkey at {:.2f} s {} '{}' at {:.0f},{:.0f}", engine.Now(), verb,
                               input().HitTest(point), point.x, point.y));
}

Vec2 Monkey::PointIn(const Rect& area) {
  // Braces evaluate from left to right, so x is always drawn before y.
  return {area.x + random_.Real() * area.w, area.y + random_.Real() * area.h};
}

Vec2 Monkey::AnyPoint() {
  return PointIn(Rect::Around(kFieldCentre, {run_.play().GetEngine().ApplicationWidth(), kFieldSize.y}));
}

// Under a lock nothing can be reached, and the last try lands on the lock.
Vec2 Monkey::PointOfSomething() {
  std::vector<std::string> takers;
  ListTakers(kScreenRoot, takers);
  for (int tries = 0; tries < kObjectsTried && !takers.empty(); ++tries) {
    if (const std::optional<Vec2> point = PointOf(OneOf(takers))) return *point;
  }
  return AnyPoint();
}

std::optional<Vec2> Monkey::PointOf(const std::string& object) {
  const Scene& scene = run_.play().GetScene();
  const Rect screen = Rect::Around(kFieldCentre, {run_.play().GetEngine().ApplicationWidth(), kFieldSize.y});
  // An object wholly off the screen leaves an empty area, which skips the loop and gives no point.
  const Rect area = scene[object].BoundsIn().Intersection(screen);
  for (int tries = 0; tries < kPointsTried && !area.Empty(); ++tries) {
    const Vec2 point = PointIn(area);
    // A point counts only if the hit test there finds something inside the object, so one covered
    // by another is not reported as reachable.
    if (scene[input().HitTest(point)].IsInside(object)) return point;
  }
  return std::nullopt;
}

void Monkey::ListTakers(const std::string& parent, std::vector<std::string>& takers) const {
  const Scene& scene = run_.play().GetScene();
  for (const std::string& name : scene[parent].Children()) {
    if (name.starts_with('~')) continue;
    const Obj object = scene[name];
    // Skips the whole branch, since the children are listed only further down. An object without
    // handlers is still searched.
    if (!object.Input() || !object.Visible()) continue;
    if (object.GetHandler(Event::kPress) || object.GetHandler(Event::kRelease) ||
        object.GetHandler(Event::kDrop)) {
      takers.push_back(name);
    }
    ListTakers(name, takers);
  }
}

}  // namespace sb
