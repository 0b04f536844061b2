/*
 * Colours captions from two fixed colour sets and plays the hover reactions of dialog buttons and
 * check boxes. Callers style captions in lists through SetButtonTextColor, while the mouse
 * handlers build object names from the dialog's name and pass those objects to HoverButton or
 * FadeHighlight. HoverButton in turn asks this class for its colours and fade time, so a change to
 * either shows on other buttons too.
 */
#include "game/services/button_style.h"

#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/services/button_hover.h"

namespace sb {
namespace {

struct ColorSet {
  Color enter;
  Color leave;
  Color outline;
};

constexpr Color kRestColor{0.937f, 0.815f, 0.631f};
constexpr ColorSet kDefaultColors{{1, 1, 1}, kRestColor, {0, 0, 0}};
constexpr ColorSet kMainMenuColors{{0.745f, 0.215f, 0.25f}, kRestColor, {0.019f, 0.047f, 0.149f, 0.5f}};

// An unknown name is no error: it gets the default set.
const ColorSet& FindColorSet(const std::string& name) {
  return name == "mainMenu" ? kMainMenuColors : kDefaultColors;
}

void StyleCaption(const Obj& caption, std::optional<float> size, const CaptionOutline& outline,
                  CaptionColoring mode) {
  // Font and size go together, so a caption styled without a size keeps the font it has.
  if (size) caption.SetFontSize(*size).Set(Prop::kFont, kCaptionFont);
  // A text has one colour, so its font's colour and its tint are the same thing.
  caption.SetColor(mode == CaptionColoring::kRest ? kRestColor : outline.color);
  // An outline size of 0 still counts as given and switches the outline on; an empty optional ends
  // the work here, after the tint.
  if (!outline.size) return;
  caption.Set({{Prop::kOutline, true}, {Prop::kOutlineSize, *outline.size}});
  // The outline is already on with its new size, but its colour is left as it was.
  if (mode == CaptionColoring::kText) return;
  const Color color = outline.color;
  caption.Set({{Prop::kOutlineR, color.r}, {Prop::kOutlineG, color.g}, {Prop::kOutlineB, color.b}});
}

void HoverDialogButton(Scene& scene, const std::string& dialog, const std::string& side, bool over) {
  // Dialog "quit" and side "left" give "spr_dialog_quit_button_left_focus" for the highlight and
  // "txt_dialog_quit_button_left" for the caption. Scene objects must follow this pattern to
  // react.
  const std::string button = "_dialog_" + dialog + "_button_" + side;
  HoverButton(scene["spr" + button + "_focus"], scene["txt" + button], over);
}

std::string CheckFocus(const std::string& dialog) { return "spr_dialog_" + dialog + "_check_focus"; }

}  // namespace

Color ButtonStyle::ButtonTextColorEnter(const std::string& set) { return FindColorSet(set).enter; }
Color ButtonStyle::ButtonTextColorLeave(const std::string& set) { return FindColorSet(set).leave; }

CaptionOutline ButtonStyle::ButtonTextOutlineColor(const std::string& set) {
  // The size keeps its default of 0, so a caller who wants a visible width sets it on the result.
  return {.color = FindColorSet(set).outline};
}

void ButtonStyle::SetButtonTextColor(const std::vector<Caption>& list, std::optional<float> size,
                                     const CaptionOutline& outline, CaptionColoring mode) {
  const std::string complaint = "Error: SetButtonTextColor missing ";
  int missing = 0;
  for (const Caption& entry : list) {
    // A missing object is logged and counted, and the rest of the list is still styled.
    if (const Obj caption = scene[entry.object]; caption.Exists()) {
      // An entry's own size wins over the size for the whole list; if neither is given, the font
      // is untouched.
      StyleCaption(caption, entry.size ? entry.size : size, outline, mode);
    } else {
      ++missing;
      engine.log.Trace(complaint + entry.object);
    }
  }
  if (missing > 0) engine.log.Trace(complaint + std::to_string(missing) + " object(s) in list");
}

void ButtonStyle::SetButtonTextColorParams(const std::vector<std::string>& list,
                                           const Properties& properties) {
  for (const std::string& name : list) scene[name].Set(properties);
}

void ButtonStyle::DialogButtonMouseDown(const std::string& /*dialog_name*/, const std::string& button) {
  // The "credits" button is the one that makes no click sound here.
  if (button != "credits") common.button_click_sound();
}

void ButtonStyle::DialogButtonMouseEnter(const std::string& dialog_name, const std::string& side) {
  engine.audio.Play(AudioChannel::kSfx, "assets/audio/reserved/aud_guidance");
  engine.SetCursor(CURSOR_HAND);
  HoverDialogButton(scene, dialog_name, side, true);
}

void ButtonStyle::DialogButtonMouseLeave(const std::string& dialog_name, const std::string& side) {
  engine.SetCursor(CURSOR_DEFAULT);
  HoverDialogButton(scene, dialog_name, side, false);
}

void ButtonStyle::DialogCheckMouseEnter(const std::string& dialog_name) {
  // A check box has no caption to recolour, so its highlight is faded directly, and no hover sound
  // is played.
  engine.SetCursor(CURSOR_HAND);
  FadeHighlight(scene[CheckFocus(dialog_name)], true, animtime, Ease::kLinear);
}

void ButtonStyle::DialogCheckMouseLeave(const std::string& dialog_name) {
  engine.SetCursor(CURSOR_DEFAULT);
  FadeHighlight(scene[CheckFocus(dialog_name)], false, animtime, Ease::kLinear);
}

}  // namespace sb
