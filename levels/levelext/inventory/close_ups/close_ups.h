#pragma once

#include "game/script/section.h"

// The step tables of the bonus chapter's compound items. Each has a source file and a scene of its own, and
// most change the layers of their icon (items.svg) along with the close-up, so that the bar shows how far
// the work has come.
namespace sb {

void DefineBrokenHook(const steps::Section& hook);
void DefineTravellersLamp(const steps::Section& lamp);
void DefineDetectiveSet(const steps::Section& set);
void DefineBrokenPruner(const steps::Section& pruner);
void DefineStrangeNote(const steps::Section& note);
void DefineBrokenGnome(const steps::Section& gnome);
void DefineHeartBase(const steps::Section& base);
void DefineSpecialCompass(const steps::Section& compass);
void DefineListOfMischief(const steps::Section& list);

}  // namespace sb
