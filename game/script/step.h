#pragma once

#include <string>

#include "game/hints/hint_table.h"
#include "game/script/step_rows.h"
#include "game/services/cursor_kind.h"

namespace sb::steps {

// One walkthrough step, whatever its kind: the four handlers that rebuild it from its bare name, and the
// live run that raises them phase by phase around the show. Every row of a table is turned into one.
struct Step {
  std::string name;
  std::string room;  // Where `begin` and `end` wait to run, or "instant".
  HintEntry hint;

  Effects inventory;
  Effects begin;
  Effects end;
  Effects logic;

  Energy energy = Energy::kNone;
  Names requires_steps;
  Acts otherwise;
  Effects ahead;  // Before the energy gate, whatever it answers.
  Acts before;
  bool instant = false;  // No phases and no lock: it is marked done and its bare name raised.
  bool locks = true;
  bool repeatable = false;  // Its action runs even when it is marked done already.
  Acts show;
  bool inventory_after_show = false;
  Names completes;
  bool marks_itself = true;
  std::string marked_by;   // A later step whose end marks this one done, where it does not mark itself.
  bool says_after = true;  // Its end shows "bbt_after_<name>", where the texts have it.
  Acts then;
  Names enables;  // What its end opens up: a step played there answers the remark the step leaves.
};

// Writes the step's hint row, subscribes its handlers, and publishes its action on the stage's module.
void Register(const Stage& stage, Step step);

// Makes a press on `object` run an action of the stage's module, with `cursor` while the pointer is over it.
// Handlers that the scene data has bound are kept.
void BindPress(const Stage& stage, const std::string& object, const std::string& action, CursorKind cursor);

}  // namespace sb::steps
