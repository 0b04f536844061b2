/*
 * Sets the screen up and starts or resumes the secret game. Init defines the room, adds the dialog
 * rows and binds the buttons; PlaySg later opens one of those rows when the run is already won,
 * and otherwise switches to the level in the run's current room.
 */
#include "levels/levelscr/rm_secretroomscr/secret_room_scr.h"

#include <algorithm>

#include "game/core/names.h"
#include "game/core/step_names.h"
#include "game/extras/replay_returns.h"
#include "game/hubs.h"
#include "game/interface/windows/message_box.h"
#include "game/interface/windows/system_windows.h"

namespace sb {
namespace {

constexpr char kSecretGameLevel[] = "levelsgm";

}  // namespace

void SecretRoomScr::Init() {
  room.Define(kName);
  RegisterRows();
  BindButtons();
}

void SecretRoomScr::PlaySg() {
  ld.SoundSfx("reserved/aud_click_menu");
  Progress& sgm = profile_state.Of(ProgressType::kSgm);
  if (sgm.common.gamewin) {
    common.DialogWindowShow("common", "finishsgm");
    return;
  }
  // A run that was never started, or that cannot be resumed, is begun anew before its room is read
  // below.
  if (!sgm.common.gamestart || !SecretGameRun::CanResume(sgm)) SecretGameRun::Begin(sgm);
  // Until the secret game is part of the game there is nowhere to go.
  if (!modules.IsRegistered(LevelModulePath(kSecretGameLevel))) return;
  common.LevelSwitch(kSecretGameLevel, SecretGameRun::CurrentRoom(sgm));
}

void SecretRoomScr::RegisterRows() {
  auto* windows = dynamic_cast<SystemWindows*>(modules.Find<SystemDialogs>());
  if (!windows) return;
  MessageBoxDialog& box = windows->Get<MessageBoxDialog>();
  box.AddRow("resetsgm", MessageBoxDialog::Question(
                             [this] { SecretGameRun::Reset(profile_state.Of(ProgressType::kSgm)); }));
  box.AddRow("finishsgm", MessageBoxDialog::Question([this] {
               SecretGameRun::Reset(profile_state.Of(ProgressType::kSgm));
               // Calling PlaySg again relies on Reset having cleared gamewin; otherwise the same
               // question would return.
               PlaySg();
             }));
  box.AddRow("not_start_sgm", MessageBoxDialog::Notice());
}

}  // namespace sb
