/*
 * Works on the scene tree by object name and keeps nothing between calls. The owner search climbs
 * from parent to parent, while both tree logs descend through one recursive function that takes a
 * callback for the text after each name. The other two tools change the tree: one swaps a tagged
 * object for a bare node, and one passes a colour to `ld.Anim` for each direct child.
 */
#include "game/toolkit/object_tools.h"

#include <fmt/format.h>
#include <algorithm>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr std::string_view kPlacePrefixes[] = {"zz_", "rm_", "mg_", "ho_", "inv_complex_"};
constexpr float kRecolourTime = 0.5;

using Describe = std::function<std::string(const Obj&)>;

std::string PropertyText(const Obj& object, Prop prop) {
  // A property the object lacks is written as "none".
  const Value value = object.Get(prop).value_or("none");
  return fmt::format("{} = {}", PropName(prop),
                     value.IsText() ? value.Text() : fmt::to_string(value.Number()));
}

std::string TreeText(const Scene& scene, const std::string& name, const Describe& describe,
                     const std::string& indent = "") {
  // The object comes before its children, and each level adds one "| ", so a grandchild's line
  // starts with "| | ".
  std::string text = indent + name + describe(scene[name]) + "\n";
  for (const std::string& child : scene[name].Children())
    text += TreeText(scene, child, describe, indent + "| ");
  return text;
}

}  // namespace

std::string ObjectTools::ObjGetOwnerZzRmMgHo(const std::string& object) const {
  // The search starts at the parent, so a room is never its own owner. For "spr_key" under
  // "grp_shelf" under "rm_hall" it passes the group and answers "rm_hall"; at the top of the tree
  // the name is empty and the loop ends.
  std::string ancestor = scene[object].Parent();
  const auto begins_name = [&](std::string_view prefix) { return ancestor.starts_with(prefix); };
  while (!ancestor.empty() && std::ranges::none_of(kPlacePrefixes, begins_name))
    ancestor = scene[ancestor].Parent();
  return ancestor;
}

void ObjectTools::ShowObjTree(const std::string& object, const std::vector<Prop>& properties) const {
  const auto describe = [&](const Obj& member) {
    std::string text;
    for (const Prop prop : properties) text += "\t" + PropertyText(member, prop) + ";";
    return text;
  };
  engine.log.Trace("\n" + TreeText(scene, object, describe));
}

void ObjectTools::ShowObjTree(const std::string& object, Prop property) const {
  const auto describe = [&](const Obj& member) { return "   " + PropertyText(member, property); };
  engine.log.Trace("\n" + TreeText(scene, object, describe));
}

void ObjectTools::TagedObjDel(const std::string& object) {
  // A missing tag and an empty one are treated alike: the object stays.
  const Value tag = scene[object].Get(Prop::kAnimTag).value_or("");
  if (tag.Text().empty()) return;
  // The node is made before the deletion, while the object can still tell its parent.
  scene.Create("taged_" + object, ObjectKind::kNode, scene[object].Parent()).Set(Prop::kAnimTag, tag);
  scene[object].Delete();
}

void ObjectTools::SetRmColor12(const std::string& object, float grey, bool animate) {
  const Properties colour = ToProperties(QuickTable::GetColor(grey));
  for (const std::string& child : scene[object].Children()) {
    ld.Anim.Set(child, colour, animate ? std::optional(kRecolourTime) : std::nullopt);
  }
}

}  // namespace sb
