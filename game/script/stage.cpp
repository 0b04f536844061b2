/*
 * Runs effects in a plain loop and acts as a chain of callbacks, and builds the name lists that
 * rows are checked by.
 */
#include "game/script/stage.h"

#include <iterator>
#include <memory>

namespace sb::steps {
namespace {

struct Performance {
  Stage stage;
  Acts acts;
  Callback on_end;
};

// Each act's callback starts the next index, so calling it twice would run the rest twice. It also
// shares ownership of the show, keeping the copied acts alive while one takes time.
void PerformFrom(const std::shared_ptr<const Performance>& show, std::size_t index) {
  if (index == show->acts.size()) return Invoke(show->on_end);
  show->acts[index](show->stage, [show, index] { PerformFrom(show, index + 1); });
}

}  // namespace

Act::Act(Effect effect)
    : body_([effect](const Stage& stage, const Callback& next) {
        effect(stage);
        next();
      }),
      names_(effect.Names()) {}

References Tested(const Names& steps, References more) {
  References names;
  for (const std::string& step : steps) names.push_back({Ref::kStep, step});
  names.insert(names.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  return names;
}

References Once(const Names& steps, References names) {
  // Appends, so nested conditions add up: Once({"b"}, Once({"a"}, names)) leaves "a", "b" on each
  // name.
  for (Reference& name : names) name.once.insert(name.once.end(), steps.begin(), steps.end());
  return names;
}

void Apply(const Stage& stage, const Effects& effects) {
  for (const Effect& effect : effects) effect(stage);
}

void Perform(const Stage& stage, const Acts& acts, const Callback& on_end) {
  PerformFrom(std::make_shared<const Performance>(Performance{stage, acts, on_end}), 0);
}

}  // namespace sb::steps
