/*
 * Draws temporary marks and builds tuning lines. `Line`, `Dot`, `Text` and `TextTarget` get their
 * object from `Drawing`, which creates or reuses it by name and schedules its removal, and then
 * place it. `ControlParam` instead adds lasting text with two buttons, stacked by the number of
 * labels so far.
 */
#include "game/toolkit/debug_table.h"

#include <fmt/format.h>
#include <numbers>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kSquare[] = "assets/shared/cheater/editor_back";  // Two units a side.
constexpr char kFont[] = "assets/shared/cheater/arial";
constexpr char kCheatPanel[] = "cheater";
constexpr float kDepth = 99;
constexpr float kFadeTime = 0.25;
constexpr float kStroke = 2;

constexpr float kButtonWidth = 20;
constexpr float kButtonHeight = kButtonWidth * std::numbers::sqrt2_v<float>;
constexpr Vec2 kFirstLine{1300, 100};
constexpr float kLineHeight = 30;

// Each button shows one half of a diamond.
struct TuningButton {
  const char* suffix;
  float sign;
  float x;
  // Where the visible half begins, relative to the button's root: -20 shows the left half of the
  // diamond, 0 the right.
  float left_edge;
  Color colour;
};
constexpr TuningButton kButtons[] = {{"_down", -1, 22, -kButtonWidth, {1, 0.6, 0.6}},
                                     {"_up", 1, 24, 0, {0.6, 1, 0.6}}};

void StyleText(const Obj& text) {
  text.Set({{Prop::kFont, kFont}, {Prop::kOutline, true}, {Prop::kOutlineSize, kStroke}});
}

}  // namespace

std::optional<Obj> DebugTable::Drawing(const char* prefix, const std::string& name, ObjectKind kind,
                                       const DebugStyle& style) {
  const std::string place = common_impl.GetCurrentPlace();
  if (!ld.IsLdCheater() || place.empty()) return std::nullopt;

  // The place is part of the name, so the same mark in two places is two objects.
  const Obj drawing = scene[prefix + place + "_" + name];
  if (!drawing.Exists()) {
    scene.Create(drawing.Name(), kind, place).SetInput(false).SetZ(kDepth);
    if (kind == ObjectKind::kText) {
      StyleText(drawing);
    } else {
      drawing.SetRes(kSquare).SetScale(kStroke);
    }
  }
  // Alpha holds at 1 for `time`, then falls to 0 and the object deletes itself; with the default
  // style that is after 1.25 s.
  return drawing.SetColor(style.color)
      .Animate(Prop::kAlpha,
               {{0, Ease::kLinear, 1}, {style.time, Ease::kIn, 1}, {style.time + kFadeTime, Ease::kIn, 0}},
               [drawing] { drawing.Delete(); });
}

void DebugTable::Line(const std::string& name, Vec2 from, Vec2 to, const DebugStyle& style) {
  if (const auto line = Drawing("spr_common_impl_debag_line_", name, ObjectKind::kSprite, style)) {
    const Heading heading = MathTable::AngGip(from, to);
    // The square spans -1 to 1, so an offset of 1 puts its left edge on `from`, and the line turns
    // about that end. Being two units wide, it needs half the length as its scale: 150 for a line
    // of 300.
    line->SetDrawOffset({1, 0}).SetPos(from).SetAngle(heading.ang).SetScale({heading.length / 2, kStroke});
  }
}

void DebugTable::Dot(const std::string& name, Vec2 at, const DebugStyle& style) {
  if (const auto dot = Drawing("spr_common_impl_debag_dot_", name, ObjectKind::kSprite, style))
    dot->SetPos(at);
}

void DebugTable::Text(const std::string& name, Vec2 at, const std::string& value, const DebugStyle& style) {
  if (const auto text = Drawing("txt_common_impl_debag_text_", name, ObjectKind::kText, style))
    text->SetPos(at).SetLiteralText(value);
}

void DebugTable::TextTarget(const std::string& value, const std::string& target, const DebugStyle& style) {
  // This also ends the repetition below: once the target is gone, no further round is started.
  if (!scene[target].Exists()) return;
  if (const auto text = Drawing("txt_common_impl_debag_texttarget_", target, ObjectKind::kText, style)) {
    // The target may hang under another parent, so its position is converted to the text's own.
    // Each round passes through `Drawing` again, which starts the fade anew and keeps the text
    // visible.
    text->SetPos(scene[target].PosIn(text->Parent())).SetLiteralText(value);
    // An empty animation, so that a second call for the same target replaces this repetition.
    text->Animate(Prop::kAng, {{0, Ease::kLinear, 0}}, [=, this] { TextTarget(value, target, style); });
  }
}

void DebugTable::ControlParam(const std::string& object, Prop prop, float step) {
  const Obj subject = scene[object];
  // The lambdas keep their own copy of the object handle, as the buttons outlive this call.
  ControlParam(
      fmt::format("{} {}", object, PropName(prop)),
      [=] { return subject.Exists() ? std::optional(subject.Number(prop)) : std::nullopt; },
      [=](float change) { subject.Set(prop, subject.Number(prop) + change); }, step);
}

void DebugTable::ControlParam(const std::string& label, const std::function<std::optional<float>()>& read,
                              const std::function<void(float)>& change, float step) {
  if (!modules.Find(kCheatPanel)) return;
  // Counted before the label is added: the first line stands at y = 100, the third at 160.
  const Vec2 position = kFirstLine + Vec2(0, kLineHeight * tuned_labels_.size());
  tuned_labels_.push_back(label);
  const std::string stem = "_common_impl_debug_control_param_" + std::to_string(tuned_labels_.size());

  const Obj text =
      scene.Create("txt" + stem, ObjectKind::kText).SetZ(kDepth).SetPos(position).SetAlign(TextAlign::kEnd);
  StyleText(text);
  ld.StartTimer(0, [text] { text.AttachTo(kCheatPanel); });
  // Runs once at creation and after each press, so a value changed elsewhere shows up at the next
  // press.
  const auto refresh = [=] {
    const std::optional<float> value = read();
    text.SetLiteralText(label + ": " + (value ? fmt::to_string(*value) : "n/a"));
  };

  for (const TuningButton& button : kButtons) {
    const std::string name = "spr" + stem + button.suffix;
    const Rect half{button.left_edge, -kButtonHeight / 2, kButtonWidth, kButtonHeight};
    // The root takes the presses and crops the picture to `half`. It is a child of the text and so
    // goes along to the cheat panel.
    scene.Create(name + "_root", ObjectKind::kNode, text.Name())
        .SetX(button.x)
        .SetInputRect(half)
        .SetCropRect(half)
        .On(Event::kPress, [=] {
          // The change comes first, so that the text shows the new value.
          change(button.sign * step);
          refresh();
        });
    // Scaled by 10, the two-unit square has a side of 20; an eighth of a turn stands it on a
    // corner, 20 * 1.414 = 28.3 high, which is `kButtonHeight`. Input is off to leave presses to
    // the root.
    scene.Create(name, ObjectKind::kSprite, name + "_root")
        .SetRes(kSquare)
        .SetScale(kButtonWidth / 2)
        .SetAngle(kPi / 4)
        .SetColor(button.colour)
        .SetInput(false);
  }
  refresh();
}

}  // namespace sb
