/*
 * Small shortcuts over names and `Obj` handles; the setters return the object so that calls can be
 * chained.
 */
#include "game/toolkit/scene_helpers.h"

#include "game/core/names.h"

namespace sb {

std::string ReplacePrefix(const std::string& name, std::string_view prefix, std::string_view replacement) {
  // "vid_intro" with "vid_" and "aud_" gives "aud_intro".
  return name.starts_with(prefix) ? std::string(replacement) + name.substr(prefix.size()) : name;
}

std::string OverlayOf(const std::string& place) { return "obj_" + NamePart(place, 2) + "_overlay"; }

const Obj& MoveUnder(const Obj& object, const std::string& parent) {
  // Place, scale and angle are read in the new parent's space before `AttachTo`, since that call
  // changes what they are measured against.
  const Vec2 position = object.PosIn(parent);
  const Vec2 scale = object.ScaleIn(parent);
  const float angle = object.AngleIn(parent);
  return object.AttachTo(parent).SetPos(position).SetScale(scale).SetAngle(angle);
}

void DetachIfPresent(const Obj& object) {
  if (object.Exists()) object.Detach();
}

const Obj& SetEnabled(const Obj& object, bool on) { return SetRunning(object, on).SetInput(on); }

const Obj& SetRunning(const Obj& object, bool on) { return object.SetActive(on).SetVisible(on); }

}  // namespace sb
