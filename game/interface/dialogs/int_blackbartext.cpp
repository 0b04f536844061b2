/*
 * Shows one remark at a time in the black bar, with its speaker's portrait, voice and lip video.
 * The widget decides the order: Show opens a closed bar, or fades out the present remark and opens
 * the next when that fade ends. The look does the drawing and the sound. Both use the bbt fields
 * of common_impl, where the speaker, the voice and the still picture of a remark are left for
 * them. ShowAnim takes the speaker out, so one that is set during HideAnim belongs to a remark
 * still waiting.
 */
#include "game/interface/dialogs/int_blackbartext.h"

#include <algorithm>
#include <utility>

#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/interface/framework/fitting.h"
#include "game/interface/part_names.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kText[] = "txt_int_blackbartext";
constexpr char kPressArea[] = "obj_int_blackbartext_transpanent";
constexpr char kPortraitRoot[] = "obj_int_blackbartext_character_root";
constexpr float kTextWidth = 900;
constexpr float kTextHeight = 56;
constexpr float kTextXBesidePortrait = -50;
constexpr char kBand[] = "spr_int_blackbartext_band";
constexpr float kBandLeft = -712;
constexpr float kBandWidth = 1424;
constexpr float kPortraitX = 456;
constexpr float kPortraitRadius = 48;
// Kept between the text and the sign, enough for a portrait moved in beside the sign as well.
constexpr float kTextGap = 60;
constexpr float kSignGap = 4;
constexpr float kLipFadeTime = 0.3f;
constexpr float kVoiceRepeatTime = 1;

}  // namespace

void IntBlackbartextImpl::Init() {
  base_size_ = scene[kText].Number(Prop::kFontSize);
  const Obj area = scene[kPressArea];
  // The full area is kept, so LeaveMenuInReach starts from it each time and not from one that was
  // already cut.
  press_area_ = area.BoundsIn(kPressArea);
  right_ = press_area_.x + press_area_.w;
  area.On(Event::kPress, [this] { Base<IntBlackbartext>().MouseDown(); });
}

// Ends the press area at the left edge of the menu button if that lies under the bar. With an area
// from -700 to 700 and the sign at 600, the width becomes 1300 and right_ 600, and the band is
// scaled to (600 - 4 + 712) / 1424, about 0.92.
void IntBlackbartextImpl::LeaveMenuInReach() {
  const Obj area = scene[kPressArea];
  const Obj menu = scene[kMenuButton];
  Rect reach = press_area_;
  if (menu.IsShown()) {
    const Rect sign = menu.BoundsIn();
    const Vec2 corner = area.FromField({sign.x, sign.y});
    const bool under_bar = corner.y < reach.y + reach.h;
    if (under_bar && corner.x > reach.x && corner.x < reach.x + reach.w) reach.w = corner.x - reach.x;
  }
  area.SetInputRect(reach);
  // The drawing stops where the press area does, so the sign stays as bright as it is without a remark.
  right_ = reach.x + reach.w;
  scene[kBand].SetScale({std::clamp((right_ - kSignGap - kBandLeft) / kBandWidth, 0.f, 1.f), 1});
}

void IntBlackbartextImpl::SetText(const std::string& text_id) {
  // The room on the right counts twice, as the width spreads evenly around the middle. A right_ of
  // 500 gives 880, while 600 would give 1080 and is capped at 900. The font size goes back to the
  // scene's own first, or a long remark would leave the next one small.
  const float wrap = std::min(kTextWidth, 2 * (right_ - kTextGap));
  ShrinkToHeight(scene[kText].Set(Prop::kWrapWidth, wrap).SetFontSize(base_size_).SetText(text_id),
                 kTextHeight);
}

void IntBlackbartextImpl::ShowAnim(const std::string& event_id) {
  const std::string speaker = std::exchange(common_impl.bbt_character, "");
  ShowPortrait(speaker);
  // Only a remark with a speaker starts a voice. If a lip video plays, the show counts as ended at
  // once, and the fade gets no callback so that the end is not signalled twice.
  const bool fast = !speaker.empty() && StartVoice();
  if (fast) End(event_id)();
  FadeIn(Root(), SHOW_ANIM_TIME, Ease::kInOut, fast ? Callback() : End(event_id));
}

void IntBlackbartextImpl::HideAnim(const std::string& event_id) {
  // The fade comes first, since the end of the lip-sync may call back and show the next remark.
  FadeOn(Root(), 0, HIDE_ANIM_TIME, Ease::kInOut, End(event_id));
  // A waiting speaker means that the recorded voice is the next remark's; the old one has ended already.
  if (common_impl.bbt_character.empty()) HideLipSink();
}

void IntBlackbartextImpl::ShowPortrait(const std::string& speaker) {
  // The last speaker's portrait has to go first, or it would stay beside the new one. Without a
  // portrait the text returns to the middle.
  for (const std::string& child : scene[kPortraitRoot].Children()) scene[child].Detach();
  const Obj portrait = scene["spr_int_blackbartext_character_" + speaker];
  if (portrait.Exists()) portrait.AttachTo(kPortraitRoot);
  // Moves the portrait left when the bar is cut short: a right_ of 500 gives 448 instead of 456.
  scene[kPortraitRoot].SetX(std::min(kPortraitX, right_ - kSignGap - kPortraitRadius));
  scene[kText].SetX(portrait.Exists() ? kTextXBesidePortrait : 0);
}

// Returns true only if a lip video plays, not merely a voice. A timer named after the voice marks
// it as recent, and a repeat within a second is not started again. It has to be looked up before
// StartTimer renews it, and each repeat begins the second anew.
bool IntBlackbartextImpl::StartVoice() {
  const std::string voice = common_impl.bbt_voice;
  if (voice.empty()) return false;
  const std::string timer = "tmr_int_blackbartext_voice_" + voice;
  const bool is_repeat = scene[timer].Exists();
  ld.CancelTimer(timer);
  ld.StartTimer(timer, kVoiceRepeatTime);
  if (is_repeat) return false;

  const std::string place = PlaceOnScreen();
  const Obj video = LipVideo(place);
  if (video.Exists()) {
    video.AttachTo(place).AnimateTo(Prop::kAlpha, 1, kLipFadeTime, Ease::kOut);
    // The end of the video closes the whole bar, not just the lip-sync.
    video.PlayVideo([this] { Base<IntBlackbartext>().Hide(); });
    const Obj still = scene[common_impl.bbt_voice_vid_changer];
    if (still.Exists()) still.AnimateTo(Prop::kAlpha, 0, kLipFadeTime, Ease::kIn);
  }
  ld.SoundVoice(ReplacePrefix(voice, "vid_", "aud_"));
  return video.Exists();
}

void IntBlackbartextImpl::HideLipSink(const std::string& place) {
  // An empty voice means that nothing is left to end, which makes a second call harmless.
  if (common_impl.bbt_voice.empty()) return;
  const bool place_is_closing = !place.empty();
  const Obj video = LipVideo(place_is_closing ? place : PlaceOnScreen());
  // Cleared only after LipVideo has built the object's name from it, and before the end callback,
  // which may set the next voice.
  common_impl.bbt_voice.clear();
  ld.SoundVoice(kSoundOff);
  if (!video.Exists()) return;

  // A closed zone runs no animations, so there a timer finishes the work.
  const Callback remove = [video] { video.Detach().Stop(); };
  video.SetPlaying(false).AnimateTo(Prop::kAlpha, 0, kLipFadeTime, Ease::kIn,
                                    place_is_closing ? Callback() : remove);
  if (place_is_closing) ld.StartTimer(kLipFadeTime, remove);
  RestoreStillPicture(place_is_closing);
}

// Reached only when a lip video exists. The name is taken out before the callback runs, and
// without a still picture the callback is not called.
void IntBlackbartextImpl::RestoreStillPicture(bool place_is_closing) {
  const Obj still = scene[std::exchange(common_impl.bbt_voice_vid_changer, "")];
  if (!still.Exists()) return;
  still.AnimateTo(Prop::kAlpha, 1, kLipFadeTime, Ease::kOut);
  if (place_is_closing) ld.StartTimer(kLipFadeTime, [still] { still.SetAlpha(1); });
  Invoke(common_impl.bbt_voice_func_end);
}

// An open subroom goes before the room, since it is what the player sees.
std::string IntBlackbartextImpl::PlaceOnScreen() const {
  return common.GetCurrentSubRoom().empty() ? room.GetCurrent() : common.GetCurrentSubRoom();
}

// The voice may be stored with either prefix: "aud_x" becomes "vid_x" here, and StartVoice turns
// it the other way for the sound.
Obj IntBlackbartextImpl::LipVideo(const std::string& place) const {
  return scene["vid_" + GetObjectName(place) + "_" + ReplacePrefix(common_impl.bbt_voice, "aud_", "vid_")];
}

void IntBlackbartext::Init(float layer) {
  Mount(layer, {.shown = true});
  Root().SetInput(false);
}

void IntBlackbartext::Show(const std::string& text_id) {
  if (isalreadyshow) {
    Close(text_id);
  } else {
    Open(text_id);
  }
}

void IntBlackbartext::Hide() {
  // The flag drops at once, so a second Hide, such as one from a press and one from the video's
  // end, does nothing.
  if (!std::exchange(isalreadyshow, false)) return;
  common_impl.bbt_character.clear();  // A speaker whose remark was still waiting never gets a turn.
  Close(std::nullopt);
}

void IntBlackbartext::Open(const std::string& text_id) {
  // Set before the held part runs, so that a Show arriving in between replaces this remark and
  // does not open a second one.
  isalreadyshow = true;
  Root().SetInput(false);
  hold_.Then(Name(), [this, text_id] {
    BeginShow();
    // This comes first because it sets right_, from which the text's width and the portrait's
    // place are worked out.
    GetLook().LeaveMenuInReach();
    GetLook().SetText(text_id);
    GetLook().ShowAnim(kShowEvent);
  });
}

void IntBlackbartext::Close(const std::optional<std::string>& replacement) {
  // A remark that is still held is dropped first, or it could open during the fade-out.
  hold_.Drop();
  Root().SetInput(false);
  ExpectEnd(kHideEvent, [this, replacement] {
    if (replacement) Open(*replacement);
  });
  GetLook().HideAnim(kHideEvent);
}

}  // namespace sb
