#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sb {

// What a name in a step row stands for, and so what it has to be.
enum class Ref : std::uint8_t {
  kObject,     // A scene object of the row's place.
  kOpened,     // One that the row makes visible and pressable, which opens whatever waits on it.
  kAnimation,  // An animation with the clip that is played on it, or a video.
  kVideo,
  kText,
  kSound,
  kAction,  // One of the row's own module, once the place has finished its `Init`.
  kStep,    // A step that it tests or marks.
  kItem,    // An inventory item that it gives.
};

struct Reference {
  Ref kind = Ref::kObject;
  std::string name;
  std::string clip;               // For an animation; "" for any.
  std::vector<std::string> once;  // Steps that must all be done as well for it to happen.
  // The place whose scene has it, where that is not the row's own: "rm_kiosk2" for a picture of the kiosk
  // that its bell game shows. Such a name is looked for by the content check, which reads that scene.
  std::string place;
  // The row draws it where it was not: it makes it visible, or fades it in. What it draws so starts hidden,
  // or the player meets it before the step that brings it.
  bool shows = false;

  bool operator==(const Reference&) const = default;
};
using References = std::vector<Reference>;

// The same names, as ones of another place's scene: what a game changes of its owner room's look.
inline References InPlace(const std::string& place, References names) {
  for (Reference& name : names) name.place = place;
  return names;
}

// A row of a place's step table as it registered: a step, or a reaction such as a need remark. The game
// itself never reads these; they are there so that a typo in a table can be found without playing.
struct DeclaredRow {
  std::string place;  // The module.
  std::string row;    // The step or action.
  References names;
  // "bbt_after_<step>" for a step whose end shows that remark where the texts have it, else "".
  std::string after_remark;
};

}  // namespace sb
