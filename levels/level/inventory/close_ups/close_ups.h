#pragma once

#include "game/script/section.h"

// The step tables of the story's compound items. Each has a source file and a scene of its own, and changes
// the layers of its icon (items.svg) along with its close-up, so that the bar shows how far the work has
// come.
namespace sb {

void DefineTaxiShape(const steps::Section& mold);
void DefineMusicBox(const steps::Section& box);
void DefineBrokenSnowman(const steps::Section& snowman);
void DefineBrokenRemoteControl(const steps::Section& remote);
void DefineLostBox(const steps::Section& parcel);
void DefineBurntGarland(const steps::Section& garland);
void DefineCoinPurse(const steps::Section& purse);
void DefineBrokenHotAirGun(const steps::Section& gun);
void DefineDamagedPainting(const steps::Section& painting);
void DefineBrokenStepladder(const steps::Section& ladder);
void DefineDirtyCauldron(const steps::Section& cauldron);
void DefineTornFish(const steps::Section& fish);
void DefineRecipe(const steps::Section& recipe);
void DefineCassetteRecorder(const steps::Section& recorder);
void DefinePassBase(const steps::Section& base);

}  // namespace sb
