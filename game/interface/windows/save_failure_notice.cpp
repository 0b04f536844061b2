/*
 * Listens for failed saves and turns the first into one message box. The state sits in
 * process.save_failure, which goes from kNone to kUntold on a failure and to kTold when the box is
 * asked for; later failures are ignored. In between, a timer looks every half second for a quiet
 * moment.
 */
#include "game/interface/windows/save_failure_notice.h"

#include <fmt/core.h>

#include "engine/platform/profile_store.h"
#include "engine/platform/saved_bounds.h"
#include "game/core/optional_modules.h"
#include "game/core/process_state.h"
#include "game/hubs.h"
#include "game/interface/framework/int_window.h"

namespace sb {
namespace {

constexpr char kTimer[] = "tmr_dialog_save_failure";
constexpr float kRetrySeconds = 0.5f;
constexpr char kText[] = "txt_dialog_common";
constexpr std::size_t kKilobyte = 1024;

// Rounds up, so 1025 bytes read as 2 KB.
std::string Kilobytes(std::size_t bytes) { return fmt::format("{} KB", (bytes + kKilobyte - 1) / kKilobyte); }

}  // namespace

void SaveFailureNotice::Init() {
  scene.Create(kTimer, ObjectKind::kTimer, kInterfaceLayer);
  // A failure that is still untold from before starts the wait again.
  if (process.save_failure == SaveFailure::kUntold) TryLater();
  failures_ = engine.bus.Subscribe<Event_Save_Failed>([this](const Event_Save_Failed&) {
    if (process.save_failure != SaveFailure::kNone) return;
    process.save_failure = SaveFailure::kUntold;
    TryLater();
  });
}

void SaveFailureNotice::TryLater() {
  scene[kTimer].StartTimer(kRetrySeconds, [this] {
    if (!IsQuietMoment()) return TryLater();
    process.save_failure = SaveFailure::kTold;
    common.DialogWindowShow("common", NoticeRow());
  });
}

std::string SaveFailureNotice::NoticeRow() const {
  if (engine.platform.profiles.IsFolderReplaced()) return "folderreplaced";
  const std::size_t bytes = profile_state.ToJson().size();
  // A record of exactly the limit still fits, so it gets the general text.
  if (bytes <= kLargestRecordBytes) return "savefailed";
  scene[kText].SetParam(0, Kilobytes(bytes)).SetParam(1, Kilobytes(kLargestRecordBytes));
  return "recordtoolarge";
}

bool SaveFailureNotice::IsQuietMoment() const {
  // Without a window stack there is no quiet moment, so the wait goes on.
  const auto* stack = modules.Find<IntWindow>();
  return stack && stack->IsEmpty() && !engine.IsLevelSwitchPending() && !room.IsSwitching() &&
         room.GetCurrent() != "rm_intro" && !interface.IsInputLocked() && !interface.GetDialogVideoActive() &&
         engine.GetInput().Dragged().empty();
}

}  // namespace sb
