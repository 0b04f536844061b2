/*
 * Decides by completed steps whether something may play.
 */
#include "game/toolkit/step_condition.h"

#include "game/hubs.h"

namespace sb {

bool StepCondition::HasBegun(Ld& ld) const { return after.empty() || ld.CheckRequirements(after); }

// An empty `until` is never over, whatever `CheckRequirements` answers for an empty list.
bool StepCondition::IsOver(Ld& ld) const { return !until.empty() && ld.CheckRequirements(until); }

bool StepCondition::Holds(Ld& ld) const { return HasBegun(ld) && !IsOver(ld); }

}  // namespace sb
