/*
 * Keeps a row of dots as long as the text in a hidden edit. Typing, Take and Clear all end in
 * Refresh, which rebuilds the whole row.
 */
#include "game/port/dialogs/secret_field.h"

#include <utility>

#include "engine/base/utf8.h"
#include "engine/input/text_editing.h"

namespace sb {
namespace {

constexpr char kDot[] = "\u2022";

}  // namespace

SecretField::SecretField(const Context& context, std::string edit, std::string dots)
    : context_(context), edit_(std::move(edit)), dots_(std::move(dots)) {
  typing_ = context_.engine.bus.Subscribe<Event_Text_Editing>([this](const Event_Text_Editing& editing) {
    // Events of other edits are ignored.
    if (editing.text_edit == edit_) context_.scene.Defer([this] { Refresh(); });
  });
}

std::string SecretField::Take() const {
  // Copied out before Clear empties the edit.
  std::string typed = context_.scene[edit_].Text();
  Clear();
  return typed;
}

void SecretField::Clear() const {
  context_.scene[edit_].SetLiteralText("");
  Refresh();
}

void SecretField::Refresh() const {
  std::string dots;
  // Counts characters, not bytes: "é1" is three bytes but two dots.
  for (std::size_t i = Utf8Length(context_.scene[edit_].Text()); i > 0; --i) dots += kDot;
  context_.scene[dots_].SetLiteralText(dots);
}

}  // namespace sb
