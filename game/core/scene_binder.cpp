/*
 * Turns one scene binding into handlers on the object it names. `Bind` first wires what follows
 * from the object's name and kind, together with cursor and popup, and adds the data's actions
 * last. Enter and leave actions are appended, so they run beside the cursor and popup handlers; an
 * action for another event is set in place of the default.
 */
#include "game/core/scene_binder.h"

#include <string_view>
#include <utility>

#include "game/hubs.h"
#include "game/toolkit/handlers.h"

namespace sb {
namespace {

constexpr std::pair<std::string_view, CursorKind> kCursorWords[] = {
    {"get", CURSOR_GET},     {"use", CURSOR_USE},  {"hand", CURSOR_HAND}, {"loupe", CURSOR_LOUPE},
    {"talk", CURSOR_TALK},   {"up", CURSOR_UP},    {"down", CURSOR_DOWN}, {"left", CURSOR_LEFT},
    {"right", CURSOR_RIGHT}, {"lock", CURSOR_LOCK}};

// A gate's highlight shares its prefix, but is a sprite.
bool IsGate(const Obj& object) {
  const std::string kind = GetObjectPrefix(object.Name());
  return (kind == "gzz" || kind == "gmg" || kind == "gho" || kind == "grm") &&
         object.Kind() == ObjectKind::kNode;
}

// "inv_key" passes, "inv_complex_box" does not, so the latter gets no drop handler here.
bool IsItem(const std::string& name) { return name.starts_with("inv_") && !name.starts_with("inv_complex_"); }

}  // namespace

void SceneBinder::Bind(const SceneBinding& binding, const std::string& module_name) const {
  const Obj object = scene[binding.object];
  if (IsGate(object)) {
    // The cursor goes to the gate's own enter handler, so the hover binding below gets none and
    // adds just the popup.
    BindGate(object, CursorOf(binding));
    BindHover(object, std::nullopt, binding.popup);
  } else {
    BindHover(object, CursorOf(binding), binding.popup);
  }
  if (IsItem(binding.object))
    object.On(Event::kDrop, [this](const PointerEvent& event) { ld.UseItem(event.sender); });
  // Must stay last: a press action on a gate or a drop action on an item has to come after the
  // default that it replaces.
  for (const SceneBinding::Action& action : binding.actions) BindAction(object, action, module_name);
}

void SceneBinder::BindGate(const Obj& gate, std::optional<CursorKind> cursor) const {
  gate.On(Event::kPress, [this](const PointerEvent& event) { ld.Gate_MDown(event.sender); })
      .On(Event::kEnter, [this, cursor](const PointerEvent& event) { ld.Gate_MEnter(event.sender, cursor); })
      .On(Event::kLeave, [this](const PointerEvent& event) { ld.Gate_MLeave(event.sender); });
}

// Hovering does several things at once, so these handlers add up instead of replacing each other.
void SceneBinder::BindHover(const Obj& object, std::optional<CursorKind> cursor,
                            const std::string& popup) const {
  if (cursor) AppendCursor(ld, object, *cursor);
  if (!popup.empty()) {
    AppendHandler(object, Event::kEnter, [this, popup](const PointerEvent&) { interface.PopupShow(popup); });
    AppendHandler(object, Event::kLeave, [this](const PointerEvent&) { interface.PopupHide(); });
  }
}

void SceneBinder::BindAction(const Obj& object, const SceneBinding::Action& action,
                             const std::string& module_name) const {
  // Copies the action and the module's name, because the handler outlives this call. An absent
  // module and a refused action are reported alike, as "module.action".
  Handler handler = [this, action, module_name](const PointerEvent& event) {
    Module* owner = modules.Find(module_name);
    if (!owner || !owner->RunAction(action.name, {event.sender, action.argument})) {
      engine.log.ReportMissing(Missing::kAction, module_name + "." + action.name);
    }
  };
  if (action.event == Event::kEnter || action.event == Event::kLeave) {
    AppendHandler(object, action.event, std::move(handler));
  } else {
    object.SetHandler(action.event, std::move(handler));
  }
}

std::optional<CursorKind> SceneBinder::CursorOf(const SceneBinding& binding) const {
  // An empty word silently means no cursor. An unknown one is logged and then treated the same, so
  // the object still gets its popup and actions.
  if (binding.cursor.empty()) return std::nullopt;
  for (const auto& [word, kind] : kCursorWords) {
    if (word == binding.cursor) return kind;
  }
  engine.log.Trace("ERROR! Unknown cursor \"" + binding.cursor + "\" on " + binding.object);
  return std::nullopt;
}

}  // namespace sb
