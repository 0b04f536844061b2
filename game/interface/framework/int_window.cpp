/*
 * Keeps a stack of modal windows that grow from a start point and shrink back to it. The stack
 * changes at once and the animations follow, so a window counts as closed as soon as Hide is
 * called, though it stays under the hub until it has shrunk. Input is given only when an animation
 * ends with its window still on top. The back key tries this stack first and then the rest of the
 * interface.
 */
#include "game/interface/framework/int_window.h"

#include <algorithm>

#include "game/core/optional_modules.h"
#include "game/hubs.h"
#include "game/places/place_module.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr float SHOW_ANIM_TIME = 0.3f;
constexpr float BLACKBACK_ALPHA = 0.8f;
constexpr float SHADE_RGB = 0.1f;

constexpr Color kShaded{SHADE_RGB, SHADE_RGB, SHADE_RGB};
constexpr Color kBright;
constexpr char kBlackBack[] = "spr_int_window_blackback";
constexpr std::string_view kDialogPrefix = "wnd_dialog_";

}  // namespace

void IntWindow::Init(float layer) { scene.Create(kWindowHub, ObjectKind::kNode, kInterfaceRoot).SetZ(layer); }

void IntWindow::Show(const std::string& window, const WindowOptions& options) {
  // The owner has to be there before on_open fills the window. A module that is found already is
  // neither loaded nor initialised again.
  if (!options.module_path.empty() && !modules.Find(options.module_name)) {
    if (auto* owner = dynamic_cast<PlaceModule*>(modules.Load(options.module_path))) owner->Init();
  }
  Invoke(options.on_open);
  if (IsOpen(window)) return;

  if (stack_.empty()) {
    ShowBlackBack();
  } else {
    scene[stack_.back().window].SetInput(false).Animate(
        kColor, Tween(kBright, kShaded, SHOW_ANIM_TIME, Ease::kLinear));
  }
  stack_.push_back({window, options.start});
  // The colour animation is stopped before the colour is set, or a shading still under way could
  // overwrite it. Alpha stays at 0 for the first 0.15 s, so the window is already half grown when
  // it starts to appear.
  scene[window]
      .SetInput(false)
      .AttachTo(kWindowHub)
      .StopAnimation(kColor)
      .SetColor(kBright)  // It may have been hidden from under another window.
      .Animate(kPos, Tween(options.start, options.end, SHOW_ANIM_TIME, Ease::kLinear), EnableIfOnTop(window))
      .Animate(kScale, Tween(Vec2{0, 0}, Vec2{1, 1}, SHOW_ANIM_TIME, Ease::kLinear))
      .Animate(Prop::kAlpha,
               {{0, Ease::kOut, 0}, {SHOW_ANIM_TIME / 2, Ease::kOut, 0}, {SHOW_ANIM_TIME, Ease::kOut, 1}});
}

void IntWindow::Hide(const std::string& window) {
  const auto entry = std::ranges::find(stack_, window, &Entry::window);
  if (entry == stack_.end()) return;
  // Both values are read before the erase, which invalidates the iterator.
  const Vec2 start = entry->start;
  const bool was_on_top = entry + 1 == stack_.end();
  stack_.erase(entry);

  if (stack_.empty()) {
    HideBlackBack();
  } else if (was_on_top) {
    // Only the loss of the top window uncovers another. One hidden from the middle leaves the top
    // as it is.
    const std::string& below = stack_.back().window;
    scene[below].Animate(kColor, Tween(kShaded, kBright, SHOW_ANIM_TIME, Ease::kLinear),
                         EnableIfOnTop(below));
  }
  // The window leaves from where it stands now. Detaching waits for the end of the move, because
  // IsMoving looks only at the hub's children.
  const Obj leaving = scene[window];
  leaving.SetInput(false)
      .Animate(kPos, Tween(leaving.Pos(), start, SHOW_ANIM_TIME, Ease::kLinear),
               [leaving] { leaving.Detach(); })
      .Animate(kScale, Tween(Vec2{1, 1}, Vec2{0, 0}, SHOW_ANIM_TIME, Ease::kLinear))
      .Animate(Prop::kAlpha, Tween(1, 0, SHOW_ANIM_TIME / 2, Ease::kIn));
}

bool IntWindow::IsOpen(const std::string& window) const {
  return std::ranges::find(stack_, window, &Entry::window) != stack_.end();
}

bool IntWindow::IsMoving() const {
  return std::ranges::any_of(scene[kWindowHub].Children(),
                             [this](const std::string& window) { return scene[window].IsAnimating(kPos); });
}

bool IntWindow::GetIntShown() {
  // The order of the branches is the order of closing, and one call handles one thing.
  // StrategyGuideClose acts and answers in the same call, so its answer decides whether the search
  // goes on.
  if (!stack_.empty()) {
    CloseTopWindow();
  } else if (interface.IsDeployInvOnScreen()) {
    interface.DeployInvHide();
  } else if (!interface.GetCurrentComplexInv().empty()) {
    interface.ComplexInvHide();
  } else if (interface.StrategyGuideClose()) {
    return true;
  } else if (common_impl.is_in_map) {
    interface.MapClose();
  } else if (!common_impl.show_hint.dialog.empty()) {
    interface.DialogHintHide();
  } else {
    return interface.TutorialAccept();
  }
  return true;
}

void IntWindow::ShowBlackBack() {
  scene[kBlackBack]
      .SetActive(true)
      .SetVisible(true)
      .SetInput(true)
      .AttachTo(kWindowHub)
      .Animate(Prop::kAlpha, Tween(0, BLACKBACK_ALPHA, SHOW_ANIM_TIME, Ease::kLinear));
}

void IntWindow::HideBlackBack() {
  const Obj back = scene[kBlackBack];
  back.Animate(Prop::kAlpha, Tween(BLACKBACK_ALPHA, 0, SHOW_ANIM_TIME, Ease::kLinear),
               [back] { SetEnabled(back, false).Detach(); });
}

void IntWindow::CloseTopWindow() {
  // A copy, since Hide erases the entry that holds the name.
  const std::string window = stack_.back().window;
  auto* dialogs = modules.Find<SystemDialogs>();
  // A dialog is closed by its name without the prefix: "wnd_dialog_quit" is passed on as "quit".
  // Hide is the fallback when there is no such module, no prefix or a refusal.
  const bool closed_itself =
      dialogs && window.starts_with(kDialogPrefix) && dialogs->Close(window.substr(kDialogPrefix.size()));
  if (!closed_itself) Hide(window);
  if (stack_.empty()) engine.SetLevelPaused(false);
}

// Another window may have opened over it by the time its animation ends.
Callback IntWindow::EnableIfOnTop(const std::string& window) {
  return [this, window] {
    if (!stack_.empty() && stack_.back().window == window) scene[window].SetInput(true);
  };
}

}  // namespace sb
