/*
 * Offers a trip to a room, showing its picture and name, and either takes the player there or
 * closes. The buttons are bound once in Init and read offered_room_ when pressed, so Show has only
 * to store the new room. Both answers close through interface.DialogHintHide. The box is switched
 * off only when its fade has ended.
 */
#include "game/interface/dialogs/int_dialog_hint.h"

#include "game/hints/secret_game_master.h"
#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/interface/framework/fitting.h"
#include "game/places/room_thumbnail.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kPicture[] = "spr_int_dialog_hint";
constexpr char kLabel[] = "txt_int_dialog_hint_teleport";
constexpr char kCaption[] = "txt_int_dialog_hint_room_name";
constexpr Vec2 kPictureBox{380, 250};
constexpr float kLabelSize = 40;
constexpr float kCaptionSize = 28;
constexpr float kCaptionHeight = 40;

}  // namespace

void IntDialogHint::Init(float layer) {
  Hang(layer);
  SwitchOff();
  const Callback travel = [this] { MouseDown(offered_room_); };
  const Callback stay = [this] { interface.DialogHintHide(); };
  BindButton(kPicture, {.press = travel});
  BindButton("obj_int_dialog_hint_teleport",
             {.press = travel,
              .focus = {"spr_int_dialog_hint_teleport_focus"},
              .enter = [this] { scene[kLabel].SetColor(common_impl.ButtonTextColorEnter()); },
              .leave = [this] { scene[kLabel].SetColor(common_impl.ButtonTextColorLeave()); }});
  BindButton("obj_int_dialog_hint_close", {.press = stay, .focus = {"spr_int_dialog_hint_close_focus"}});
  scene["spr_int_dialog_hint_shade"].On(Event::kPress, stay);
  common_impl.SetButtonTextColor({kLabel}, kLabelSize, common_impl.ButtonTextOutlineColor());
}

void IntDialogHint::Show(const std::string& room_name) {
  offered_room_ = room_name;
  const std::string picture = RoomThumbnail(*this, room_name, cmn.ActiveProgressType());
  // The picture is set before it is fitted, because the fit depends on the size of the new one.
  FitPicture(scene[kPicture].SetInput(true).SetVisible(true).SetRes(picture), kPictureBox);
  // The caption's size is reset first, so a long room name does not leave the next one small.
  ShrinkToHeight(scene[kCaption].SetFontSize(kCaptionSize).SetText("pop_" + GetObjectName(room_name)),
                 kCaptionHeight);
  scene["int_dialog_hint_impl"].SetPos({});
  FadeIn(SetEnabled(Root(), true).SetPos(kFieldCentre), SHOW_ANIM_TIME, Ease::kOut);
}

void IntDialogHint::Hide() {
  // Input stops at once, so a second press during the fade cannot start another trip.
  FadeOut(Root().SetInput(false), SHOW_ANIM_TIME, Ease::kOut, [this] {
    common_impl.show_hint.dialog.clear();
    common_impl.DeleteHintFx();
    SwitchOff();
  });
}

void IntDialogHint::MouseDown(const std::string& room_name) {
  auto* master = modules.Find<SecretGameMaster>();
  // Both conditions are needed: the secret game's master may be absent, and when present it moves
  // the player only while its own progress is the active one. Otherwise the common travel is used.
  if (master && cmn.ActiveProgressType() == ProgressType::kSgm) {
    master->GotoRoom(room_name);
  } else {
    cmn.GotoRoom(room_name);
  }
  interface.DialogHintHide();
  common_impl.show_hint.dialog.clear();
  ld.SoundSfx("reserved/aud_teleport");
}

}  // namespace sb
