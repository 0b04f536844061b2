/*
 * Turns one Assembly into a use for each part, all carrying the same group. As the parts may go in
 * in any order, no single use can own the finish: the group lists every use as a step, and holds
 * the final show and look.
 */
#include "game/script/assembly.h"

#include <optional>

namespace sb::steps {
namespace {

Effects PartsAway(const Assembly& assembly) {
  Effects away;
  for (const AssemblyPart& part : assembly.parts) {
    away.push_back(assembly.parts_rewind ? Rest(part.clip.animation, part.clip.name, 0)
                                         : Hide(part.clip.animation));
  }
  return away;
}

}  // namespace

void Assemble(const Section& close_up, const Assembly& assembly) {
  const Effects parts_away = PartsAway(assembly);
  Group whole{.enables = assembly.enables};
  // The group knows its steps by name, so the part "glue3" counts as the step "use_glue3".
  for (const AssemblyPart& part : assembly.parts) whole.steps.push_back("use_" + part.item);

  whole.show.assign(parts_away.begin(), parts_away.end());
  const Clip& finish = assembly.finish;
  whole.show.push_back(Play(finish.animation, finish.name, finish.sound.value_or("")));

  // The end states the finished look in full, with the parts away once more, so it does not lean
  // on the show having played.
  whole.end = parts_away;
  whole.end.push_back(Rest(finish.animation, finish.name));
  for (const std::string& layer : assembly.icon_leaves) whole.end.push_back(Hide(layer));
  for (const AssemblyPart& part : assembly.parts) whole.end.push_back(Hide(part.on_icon));
  if (!assembly.finished_icon.empty()) whole.end.push_back(Show(assembly.finished_icon));
  whole.end.insert(whole.end.end(), assembly.end.begin(), assembly.end.end());

  for (const AssemblyPart& part : assembly.parts) {
    close_up.Use({.item = part.item,
                  .need = assembly.need,
                  .begin = assembly.icon_at_once ? Effects{Show(part.on_icon)} : Effects{},
                  .clip = part.clip,
                  .group = whole,
                  .end = {Show(part.on_icon)}});
  }
}

}  // namespace sb::steps
