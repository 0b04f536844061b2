/*
 * Shows a puzzle's short rules on a panel and opens its long rules in a dialog. IntButtonInfo
 * keeps the mini-game's name, while the look fades the panel and fetches the texts from
 * common_impl whenever it is shown or updated. The button for the long rules takes input only
 * between ShowAnimHint and HideAnimHint.
 */
#include "game/interface/hud/int_button_info.h"

#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/interface/framework/fitting.h"

namespace sb {
namespace {

constexpr char kRules[] = "txt_int_button_info";
constexpr char kMoreButton[] = "spr_int_button_info_hint";
constexpr char kMoreLabel[] = "txt_int_button_info_hint";
constexpr TextFit kRulesFit{.largest = 20, .smallest = 12, .height = 80};

}  // namespace

void IntButtonInfoImpl::Init() {
  const Obj label = scene[kMoreLabel].SetColor(ButtonStyle::ButtonTextColorLeave());
  BindButton(kMoreButton, {.press = [this] { common_impl.ButtonInfoHint_Click(); },
                           .focus = {"spr_int_button_info_hint_focus"},
                           .enter = [label] { label.SetColor(ButtonStyle::ButtonTextColorEnter()); },
                           .leave = [label] { label.SetColor(ButtonStyle::ButtonTextColorLeave()); }});
  // It stays without input until a puzzle with long rules is shown.
  scene[kMoreButton].SetInput(false);
}

void IntButtonInfoImpl::ShowAnim(const std::string& event_id) {
  FadeIn(Root(), MOVE_ANIM_TIME, Ease::kOut, End(event_id));
  WriteRules();
  if (!common_impl.GetInfoLongText()) return;
  // The long text is fetched again at the press, so the dialog shows the rules as they are then,
  // and nothing opens if they have gone.
  ShowAnimHint([this] {
    if (const auto text = common_impl.GetInfoLongText()) interface.DialogShow(*text, std::nullopt);
  });
}

void IntButtonInfoImpl::HideAnim(const std::string& event_id) {
  FadeOut(Root(), MOVE_ANIM_TIME, Ease::kOut, End(event_id));
  HideAnimHint();
}

// The text is swapped between the two fades, while it cannot be seen: 0.2 s out and 0.2 s in make
// up IFO_ANIM_TIME.
void IntButtonInfoImpl::UpdateInfoAnim() {
  FadeOut(scene[kRules], IFO_ANIM_TIME / 2, Ease::kLinear, [this] {
    WriteRules();
    FadeIn(scene[kRules], IFO_ANIM_TIME / 2, Ease::kLinear);
  });
}

void IntButtonInfoImpl::ShowAnimHint(Callback action) {
  // There is one slot for the action, so a later call replaces the earlier one.
  common_impl.ButtonInfoHintFunc = std::move(action);
  scene[kMoreButton].SetInput(true).AnimateTo(Prop::kAlpha, 1, MOVE_ANIM_TIME);
}

// Input goes at once, so the button cannot be pressed while it fades.
void IntButtonInfoImpl::HideAnimHint() {
  scene[kMoreButton].SetInput(false).AnimateTo(Prop::kAlpha, 0, MOVE_ANIM_TIME);
}

void IntButtonInfoImpl::WriteRules() { FitText(scene[kRules].SetText(common_impl.GetInfoText()), kRulesFit); }

void IntButtonInfo::Show(const std::string& minigame_name) {
  // The name is set before the panel starts to show, so that code run by the showing already finds
  // it.
  ShowForGame = minigame_name;
  WidgetBase::Show();
}

// Hides the base first and then empties the name, which marks the panel as not up.
void IntButtonInfo::Hide() {
  WidgetBase::Hide();
  ShowForGame.clear();
}

void IntButtonInfo::MouseDown() { engine.bus.Send<Event_ButtonInfo_Click>(); }

}  // namespace sb
