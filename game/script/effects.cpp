/*
 * Builds the effects of steps, each a function to run on a stage later, paired with the names it
 * refers to, which can be read without running it. The simple ones come down to setting
 * properties, playing clips or adding an item; `OnPlace`, `When` and `Unless` wrap other effects
 * and carry their names along. The functions capture their arguments by value, since an effect
 * outlives the call that makes it. When a function changes, its list of names must change with it.
 */
#include "game/script/effects.h"

#include <algorithm>
#include <utility>

#include "game/core/names.h"
#include "game/hubs.h"

namespace sb::steps {
namespace {

Effect Switch(const std::string& object, bool on) {
  return Set(object, {{Prop::kVisible, on}, {Prop::kInput, on}, {Prop::kActive, on}});
}

// Whatever it makes seen or pressable may be what a later step waits for.
bool Opens(const Properties& properties) {
  return std::ranges::any_of(properties, [](const auto& property) {
    return (property.first == Prop::kVisible || property.first == Prop::kInput) && property.second.Flag();
  });
}

// Narrower than `Opens`, which also counts input: `SetInput(x, true)` is listed as opened with
// `shows` false, `Show(x)` as opened with `shows` true, and `Hide(x)` as a plain object.
bool MakesVisible(const Properties& properties) {
  return std::ranges::any_of(properties, [](const auto& property) {
    return property.first == Prop::kVisible && property.second.Flag();
  });
}

}  // namespace

Effect Set(const std::string& object, const Properties& properties) {
  return Effect([=](const Stage& stage) { stage.scene[object].Set(properties); },
                {{.kind = Opens(properties) ? Ref::kOpened : Ref::kObject,
                  .name = object,
                  .shows = MakesVisible(properties)}});
}

Effect Show(const std::string& object) { return Set(object, {{Prop::kVisible, true}}); }
Effect Hide(const std::string& object) { return Set(object, {{Prop::kVisible, false}}); }
Effect Enable(const std::string& object) { return Switch(object, true); }
Effect Disable(const std::string& object) { return Switch(object, false); }
Effect SetInput(const std::string& object, bool input) { return Set(object, {{Prop::kInput, input}}); }

Effect Delete(const std::string& object) {
  // Hiding it first has a misspelt name reported, which deleting alone would pass over.
  return Effect([=](const Stage& stage) { stage.scene[object].SetVisible(false).Delete(); },
                {{Ref::kObject, object}});
}

Effect Rest(const std::string& animation, const std::string& clip, float frame) {
  return Effect([=](const Stage& stage) { stage.scene[animation].PoseClip(clip, frame); },
                {{Ref::kAnimation, animation, clip}});
}

Effect Loop(const std::string& animation, const std::string& clip) {
  return Effect([=](const Stage& stage) { stage.scene[animation].LoopClip(clip); },
                {{Ref::kAnimation, animation, clip}});
}

Effect CloseOwnersGate(const std::string& gate) {
  // The place comes from the gate's own name, so this suits only gates that are named after the
  // room they belong to.
  return Effect(
      [=](const Stage& stage) { stage.scene[gate].SetVisible(false).SetActive(false).SetInput(false); },
      InPlace("rm_" + NamePart(gate, 2), {{Ref::kObject, gate}}));
}

Effect OnPlace(const std::string& place, const Effect& effect) {
  // The effect runs unchanged; only its names are tied to the place.
  return Effect([effect](const Stage& stage) { effect(stage); }, InPlace(place, effect.Names()));
}

Effect OpenPassage(const std::string& gate) {
  return Effect(
      [=](const Stage& stage) {
        // Running `Enable` here does not pass its names on, so the gate is listed again below as
        // opened. The "_focus" light, lit on portable devices only, is not listed.
        Enable(gate)(stage);
        if (stage.port.isPortable()) stage.port.GrmEventLightOn(gate + "_focus");
      },
      {{Ref::kOpened, gate}});
}

Effect Grant(const std::string& item, const std::string& from_object) {
  // `item` comes without its prefix: "key" adds "inv_key", and the names list the same full id.
  return Effect([=](const Stage& stage) { stage.interface.InventoryItemAdd("inv_" + item, from_object); },
                {{Ref::kItem, "inv_" + item}, {Ref::kObject, from_object}});
}

Effect When(const Names& steps_done, const Effects& effects) {
  return Effect(
      [=](const Stage& stage) {
        // Tested when the effect is applied, not when it is built, so the same effect may act at
        // one time and do nothing at another.
        if (stage.ld.CheckRequirements(steps_done)) Apply(stage, effects);
      },
      Tested(steps_done, Once(steps_done, NamesOf(effects))));
}

Effect Unless(const Names& steps_done, const Effects& effects) {
  return Effect(
      [=](const Stage& stage) {
        if (!stage.ld.CheckRequirements(steps_done)) Apply(stage, effects);
      },
      Tested(steps_done, NamesOf(effects)));
}

}  // namespace sb::steps
