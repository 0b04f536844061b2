/*
 * Shows a notice that leads to the menu in two ways, a press on its button or the end of the timer
 * that Open starts. Both end in ReturnToMenu.
 */
#include "levels/level/to_be_continued/to_be_continued.h"

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kButton[] = "obj_tobecontinued_menu";
constexpr float kReadingTime = 12;

}  // namespace

void ToBeContinued::Init() {
  scene[kButton]
      .On(Event::kEnter, [this] { interface.ButtonMouseEnterAnim(kButton); })
      .On(Event::kLeave, [this] { interface.ButtonMouseLeaveAnim(kButton); })
      .On(Event::kPress, [this] { ReturnToMenu(); });
}

void ToBeContinued::PreOpen() {
  ld.SetWidgetsVisible(WidgetPreset::kDialogVideoShow, /*visible=*/false, /*fast=*/true);
}

void ToBeContinued::Open() {
  // The count starts when the notice opens, not in Init, so the reading time is not spent
  // beforehand.
  ld.StartTimer(kReadingTime, [this] { ReturnToMenu(); });
}

void ToBeContinued::ReturnToMenu() {
  common.ApplicationClose();
  common.SaveProfiles();
  common.LevelSwitch("menu", "game");
}

}  // namespace sb
