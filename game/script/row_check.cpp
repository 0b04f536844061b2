/*
 * Checks that the names a step's row uses exist in the level. NamesOf gathers them from the row,
 * FaultOf looks one up by its kind, and DeclareRow logs the faults and records the row in the
 * game's list. Throughout, an empty string means no fault.
 */
#include "game/script/row_check.h"

#include <algorithm>
#include <string_view>

#include "game/hubs.h"
#include "game/script/step.h"
#include "game/toolkit/sound_effects.h"

namespace sb::steps {
namespace {

bool IsAnimationOrVideo(ObjectKind kind) {
  return kind == ObjectKind::kAnimation || kind == ObjectKind::kVideo;
}

std::string FaultOfObject(const Obj& object, const Reference& name) {
  if (!object.Exists()) return "no object " + name.name;
  switch (name.kind) {
    case Ref::kAnimation:
      if (!IsAnimationOrVideo(object.Kind())) return name.name + " is not an animation or a video";
      // Clips are checked only on animations: a video passes here even when the reference names a
      // clip.
      if (object.Kind() == ObjectKind::kAnimation && !name.clip.empty()) {
        const std::vector<std::string> clips = object.Clips();
        if (std::ranges::find(clips, name.clip) == clips.end())
          return name.name + " has no clip " + name.clip;
      }
      return "";
    case Ref::kVideo:
      return object.Kind() == ObjectKind::kVideo ? "" : name.name + " is not a video";
    // For the other kinds it is enough that the object exists.
    default:
      return "";
  }
}

}  // namespace

// Both spellings of a remark end up the same: "door" and "bbt_door" give "bbt_door". A "str_" name
// stays bare, so "bbt_str_door" becomes "str_door".
Reference RemarkText(const std::string& remark) {
  constexpr std::string_view kPrefix = "bbt_";
  const std::string bare = remark.starts_with(kPrefix) ? remark.substr(kPrefix.size()) : remark;
  return {Ref::kText, bare.starts_with("str_") ? bare : std::string(kPrefix) + bare};
}

References NamesOf(const Step& step) {
  References names;
  const auto add = [&names](const References& more) { names.insert(names.end(), more.begin(), more.end()); };
  // Empty hint fields are left out, or they would be reported as objects without a name.
  for (const std::string* object : {&step.hint.get_obj, &step.hint.use_place}) {
    if (!object->empty()) names.push_back({Ref::kObject, *object});
  }
  add(Tested(step.requires_steps));
  add(Tested(step.completes));
  for (const Effects* effects : {&step.inventory, &step.begin, &step.end, &step.logic})
    add(NamesOf(*effects));
  for (const Acts* acts : {&step.otherwise, &step.before, &step.show, &step.then}) add(NamesOf(*acts));
  return names;
}

std::string FaultOf(const Context& level, const Reference& name) {
  // A reference that carries a place is not checked against this level, so it yields no fault.
  if (!name.place.empty()) return "";
  switch (name.kind) {
    case Ref::kObject:
    case Ref::kOpened:
    case Ref::kAnimation:
    case Ref::kVideo:
      return FaultOfObject(level.scene[name.name], name);
    case Ref::kText:
      return level.engine.strings.Has(name.name) ? "" : "no text " + name.name;
    case Ref::kSound:
      return level.engine.audio.FileExists(SoundFile(name.name)) ? "" : "no sound " + name.name;
    default:
      return "";
  }
}

// A fault is logged but stops nothing: the remaining names are still checked, and the row is
// recorded with all its names, faulty ones included.
void DeclareRow(const Stage& stage, const std::string& row, const References& names,
                const std::string& after_remark) {
  const std::string& place = stage.owner.Name();
  for (const Reference& name : names) {
    if (const std::string fault = FaultOf(stage, name); !fault.empty())
      stage.engine.log.Error(place + ": " + row + ": " + fault);
  }
  stage.game.declared_rows.push_back({place, row, names, after_remark});
}

// The step's full name is kept, so "win_desk" gives "bbt_after_win_desk".
std::string AfterRemarkOf(const std::string& step) { return "bbt_after_" + step; }

}  // namespace sb::steps
