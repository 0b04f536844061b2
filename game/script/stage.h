#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/context.h"
#include "game/core/declared_rows.h"

namespace sb {

class Module;

// The vocabulary in which places state their steps; a script says `using namespace steps;`.
namespace steps {

using Names = std::vector<std::string>;

// Where an effect or an act runs: the level, the module that owns the step, and the step if there is one.
struct Stage : Context {
  Module& owner;
  std::string step;
};

// A change to an absolute state. Effects run live and again whenever a saved game is rebuilt, so running
// one twice must give the same look. Any lambda without arguments is one too.
//
// The stock effects say what they name, so that a row is checked against its scene when it registers. Plain
// code names nothing, unless it says what it touches: Effect([](const Stage&) { ... }, {{Ref::kObject,
// "spr_x"}}).
class Effect {
 public:
  using Body = std::function<void(const Stage&)>;

  explicit Effect(Body body, References names = {}) : body_(std::move(body)), names_(std::move(names)) {}
  template <class Function>
  requires std::is_invocable_v<Function&> Effect(Function function)  // NOLINT(google-explicit-constructor)
      : body_([function](const Stage&) { function(); }) {}

  void operator()(const Stage& stage) const { body_(stage); }
  const References& Names() const { return names_; }

 private:
  Body body_;
  References names_;
};
using Effects = std::vector<Effect>;

// A piece of the show: it happens live only, and may take time. An effect is an act that takes none, and so
// is a lambda without arguments; a lambda that takes a `Callback` calls it, once, when it is through.
class Act {
 public:
  using Body = std::function<void(const Stage&, const Callback& next)>;

  explicit Act(Body body, References names = {}) : body_(std::move(body)), names_(std::move(names)) {}
  // NOLINTBEGIN(google-explicit-constructor)
  Act(Effect effect);
  template <class Function>
  requires std::is_invocable_v<Function&> Act(Function function) : Act(Effect(std::move(function))) {}
  template <class Function>
  requires std::is_invocable_v<Function&, const Callback&> Act(Function function)
      : body_([function](const Stage&, const Callback& next) { function(next); }) {}
  // NOLINTEND(google-explicit-constructor)

  void operator()(const Stage& stage, const Callback& next) const { body_(stage, next); }
  const References& Names() const { return names_; }

 private:
  Body body_;
  References names_;
};
using Acts = std::vector<Act>;

// All that the effects or acts name, nested ones included.
template <class Each>
References NamesOf(const std::vector<Each>& list) {
  References names;
  for (const Each& each : list) names.insert(names.end(), each.Names().begin(), each.Names().end());
  return names;
}
// Steps that a row tests, as names, followed by the rest of what it names.
References Tested(const Names& steps, References more = {});
// The names, as ones that only happen once all those steps are done.
References Once(const Names& steps, References names);

void Apply(const Stage& stage, const Effects& effects);
// Runs the acts one after another. Without one that takes time, `on_end` runs before this returns.
void Perform(const Stage& stage, const Acts& acts, const Callback& on_end = {});

}  // namespace steps
}  // namespace sb
