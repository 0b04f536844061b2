/*
 * Carries out button hovers and presses, and the handshake by which a paired widget appears and
 * disappears. The base sets its root's flags and stores a pending end, the implementation animates
 * that root, and the animation's callback returns through `EventAnimEnd` to run what was stored.
 * The two modules find each other by name alone, the implementation's being the base's plus
 * "_impl".
 */
#include "game/interface/framework/widget.h"

#include "game/hubs.h"
#include "game/toolkit/handlers.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {

void WidgetPart::BindButton(const std::string& object, const Button& button) {
  // The handler keeps its own copy of `button`, so the caller may pass a temporary.
  const auto hover = [this, object, button](bool over) {
    engine.SetCursor(over ? CURSOR_HAND : CURSOR_DEFAULT);
    // Read before the fades below start. At alpha 0.25 entering takes 0.75 of `animtime` and
    // leaving 0.25, so the caption's fade fits what is left of the highlight's. Without a
    // highlight both directions take the full time.
    const float lit = button.focus.empty() ? !over : scene[button.focus.front()].Alpha();
    const float seconds = (over ? 1 - lit : lit) * ButtonStyle::animtime;
    for (const std::string& focus : button.focus) {
      if (over) {
        interface.ButtonMouseEnterAnim(object, focus);
      } else {
        interface.ButtonMouseLeaveAnim(object, focus);
      }
    }
    if (!button.caption.empty()) {
      const Color color = over ? ButtonStyle::ButtonTextColorEnter() : ButtonStyle::ButtonTextColorLeave();
      scene[button.caption].Animate(kColor, {{seconds, Ease::kInOut, color}});
    }
    Invoke(over ? button.enter : button.leave);
  };
  OnHover(scene[object], hover)
      .SetInput(true)
      .On(Event::kPress, [this, press = button.press, on_hud = button.on_hud] {
        if (!on_hud || interface.HudButtonsTakePresses()) Invoke(press);
      });
}

float WidgetPart::WideMargin() const { return interface.GetWideMargin(); }

void Widget::Hang(float layer, const std::string& parent) {
  if (scene[parent].Exists()) Root().AttachTo(parent);
  Root().SetZ(layer);
}

void Widget::FreezeOnLevelPause() {
  Listen<Event_Level_Pause>([this](const Event_Level_Pause& event) { Root().SetActive(!event.paused); });
}

void Widget::OnDisplayChange(Callback handler) {
  Listen<Event_Display_Changed>([handler = std::move(handler)](const Event_Display_Changed&) { handler(); });
}

void Widget::SwitchOff() { SetEnabled(Root(), false); }

void WidgetImpl::ShowAnim(const std::string& event_id) {
  const Obj root = BaseRoot();
  // Only a root that is neither fading nor taking input starts from 0; one caught in mid-fade goes
  // on from its present alpha. From 0.4 the default fade lasts 0.6 * 0.3 = 0.18.
  if (!root.IsAnimating(Prop::kAlpha) && !root.Input()) root.SetAlpha(0);
  root.AnimateTo(Prop::kAlpha, 1, (1 - root.Alpha()) * fade_time_, Ease::kLinear, End(event_id));
}

void WidgetImpl::HideAnim(const std::string& event_id) {
  const Obj root = BaseRoot();
  root.AnimateTo(Prop::kAlpha, 0, root.Alpha() * fade_time_, Ease::kLinear, End(event_id));
}

Callback WidgetImpl::End(const std::string& event_id) {
  return [this, event_id] { Base<WidgetBase>().EventAnimEnd(event_id); };
}

std::string WidgetImpl::BaseName() const { return Name().substr(0, Name().rfind("_impl")); }

Module& WidgetImpl::BaseModule() const { return *modules.Find(BaseName()); }

void WidgetBase::Mount(float layer, const Mounting& mounting) {
  // "int_button_hint" becomes "button_hint"; `LoadImplementation` puts the prefix back.
  const std::string short_name = InterfaceLayout::GetObjectName(Name()).value_or(Name());
  if (!mounting.shown) SwitchOff();
  interface.LoadImplementation(short_name, mounting.implementation);
  Hang(layer, mounting.parent);
  if (mounting.follows_display)
    OnDisplayChange([this, short_name] { interface.WideScreenUpdate(short_name); });
  if (mounting.freezes_on_pause) FreezeOnLevelPause();
}

void WidgetBase::Show() {
  BeginShow();
  Implementation().ShowAnim(kShowEvent);
}

void WidgetBase::Hide() {
  BeginHide();
  Implementation().HideAnim(kHideEvent);
}

void WidgetBase::BeginShow(Callback on_shown) {
  SetRunning(Root(), true);
  // When a show interrupts a hide, a late "hide" end would otherwise switch off the widget that is
  // appearing.
  pending_ends_.erase(kHideEvent);
  ExpectEnd(kShowEvent, [this, on_shown = std::move(on_shown)] {
    Root().SetInput(true);
    Invoke(on_shown);
  });
}

void WidgetBase::BeginHide(Callback on_hidden) {
  // Input goes at once, but the root stays active until the end arrives, so that the animation can
  // be seen.
  Root().SetInput(false);
  pending_ends_.erase(kShowEvent);
  ExpectEnd(kHideEvent, [this, on_hidden = std::move(on_hidden)] {
    SwitchOff();
    Invoke(on_hidden);
  });
}

void WidgetBase::ExpectEnd(const std::string& event_id, Callback on_end) {
  pending_ends_[event_id] = std::move(on_end);
}

void WidgetBase::EventAnimEnd(const std::string& event_id) {
  // The entry is taken out before its callback runs, so the callback may expect the same id again.
  // A cancelled or repeated end finds nothing and is ignored.
  if (auto pending = pending_ends_.extract(event_id)) Invoke(std::move(pending.mapped()));
}

// The result is dereferenced untested: `Mount` must have loaded the implementation first.
WidgetImpl& WidgetBase::Implementation() const { return *modules.Find<WidgetImpl>(Name() + "_impl"); }

}  // namespace sb
