/*
 * Offers the story and the bonus chapter as two panels, each with a play and a reset button, and
 * starts the one chosen. Opening fills the panels from the recorded progress. Play starts the
 * chapter directly, or asks first when it is won and no game is under way in it; reset asks as
 * well. The questions share resetprogress, which must name the chapter before the answer is
 * carried out. A yes clears that chapter's progress and saves, then starts it or goes on to the
 * choice of mode.
 */
#include "game/interface/windows/play_choice_dialog.h"

#include "engine/assets/asset_library.h"
#include "game/hubs.h"
#include "game/interface/framework/fitting.h"
#include "game/interface/windows/game_start.h"
#include "game/interface/windows/message_box.h"
#include "game/interface/windows/system_windows.h"
#include "game/places/room_thumbnail.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr float kPanelOffset = 290;
constexpr Vec2 kPictureBox{326, 216};
constexpr Color kGreyedOut{0.4f, 0.4f, 0.4f};
constexpr int kResetStep = 10;
constexpr int kCloseStep = 12;

}  // namespace

void PlayChoiceDialog::Init() {
  // Read before FillPanel greys any text, so the drawn colour can be restored once a chapter has
  // been started. The bonus panel uses the same colour.
  reset_text_color_ = Part("txt", "std_button_reset").GetColor();
  MessageBoxDialog& box = windows_.Get<MessageBoxDialog>();
  box.AddRow("reset", MessageBoxDialog::Question([this] { ConfirmReset(); }));
  for (const ProgressType type : {ProgressType::kStd, ProgressType::kExt}) {
    // This row sets the chapter itself, so it doesn't matter what resetprogress was left at. The
    // row "reset" above relies on Reset having set it.
    box.AddRow(ReplayRow(type), MessageBoxDialog::Question([this, type] {
                 resetprogress = type;
                 ConfirmReset();
               }));
  }
}

std::string PlayChoiceDialog::ReplayRow(ProgressType type) { return "finish" + ToString(type); }

void PlayChoiceDialog::Open(const std::string& /*param*/) {
  const bool has_bonus = profile_state.Of(ProgressType::kStd).common.gamewin &&
                         modules.IsRegistered(LevelModulePath(ChapterOf(ProgressType::kExt)));
  // Alone, the story's panel stands at 0; with the bonus chapter the two stand at -290 and 290.
  const float offset = has_bonus ? kPanelOffset : 0;
  Part("spr", "std").SetX(-offset);
  SetEnabled(Part("spr", "ext"), has_bonus).SetX(offset);
  // Replays have no panel: they start from the extras.
  for (const ProgressType type : {ProgressType::kStd, ProgressType::kExt}) FillPanel(type);
}

void PlayChoiceDialog::FillPanel(ProgressType type) const {
  const std::string panel = ToString(type);
  // This one flag decides the whole panel: only a started chapter offers to continue, and only
  // then does its reset button take a press.
  const bool started = profile_state.Of(type).common.gamestart;
  Part("txt", panel + "_button_play")
      .SetText(started ? "str_dialog_playchoice_continue" : "str_dialog_playchoice_play");
  Part("spr", panel + "_button_reset").SetInput(started);
  Part("spr", panel + "_button_reset_off").SetVisible(!started);
  Part("txt", panel + "_button_reset").SetColor(started ? reset_text_color_ : kGreyedOut);
  FitPicture(Part("spr", panel + "_miniback").SetRes(PictureOf(type)), kPictureBox);
}

// The cover also stands in for a room that is not recorded yet or has no thumbnail.
std::string PlayChoiceDialog::PictureOf(ProgressType type) const {
  const ProgressCommon& walkthrough = profile_state.Of(type).common;
  const std::string thumbnail = RoomThumbnail(*this, walkthrough.currentroom, type);
  // A chapter that is not started shows its cover even if a thumbnail of its recorded room exists.
  if (walkthrough.gamestart && engine.Assets().FindPicture(thumbnail)) return thumbnail;
  return "assets/levels/common/playchoice/playchoice_" + ToString(type) + "_miniback";
}

void PlayChoiceDialog::Close(const std::string& /*button*/) {
  ReportTutorialStep("main_game_clouse", kCloseStep);
  Hide();
}

void PlayChoiceDialog::ButtonMouseDown(const std::string& button, const std::string& param) {
  if (button == kCenterButton) return Close(button);
  // The parameter says which panel was pressed; a name that is no progress type is ignored.
  const std::optional<ProgressType> type = FindProgressType(param);
  if (!type) return;
  if (button == "play") {
    const ProgressCommon& walkthrough = profile_state.Of(*type).common;
    // A won chapter has no progress to lose: it is only played again from its start.
    if (walkthrough.gamewin && !walkthrough.gamestart) {
      resetprogress = *type;
      return common.DialogWindowShow(MessageBoxDialog::kName, ReplayRow(*type));
    }
    // Reached by a chapter never won, and by a won one that has a game under way, which simply
    // continues.
    Play(*type);
  } else if (button == "reset") {
    if (type == ProgressType::kStd) ReportTutorialStep("main_game_reset", kResetStep);
    Reset(*type);
  }
}

void PlayChoiceDialog::Play(ProgressType type) {
  Hide();
  // Set before Current() is read and the chapter is started, as both go by it. The event below is
  // therefore sent only when the bonus chapter has no game under way, not when it is continued.
  profile_state.currentprogress = type;
  if (type == ProgressType::kExt && !profile_state.Current().common.gamestart) {
    engine.platform.bridge.SendAnalytics("StartBG", {});
  }
  common.SelectDefaultCursor();
  StartCurrentChapter(*this);
}

void PlayChoiceDialog::Reset(ProgressType type) {
  // Has to be set before the box opens, since the row "reset" doesn't know its chapter.
  resetprogress = type;
  common.DialogWindowShow(MessageBoxDialog::kName, "reset");
}

void PlayChoiceDialog::ConfirmReset() {
  // Makes Current() the record of the chapter being reset. Without this step the next line could
  // pass the record of the chapter played last.
  profile_state.currentprogress = resetprogress;
  common.ProgressReset(resetprogress, &profile_state.Current().common);
  common.SaveProfiles();
  windows_.Hide(MessageBoxDialog::kName);
  // A free-to-play game goes straight into the chapter, without the mode dialog.
  if (engine.config.IsFreeToPlay()) return StartCurrentChapter(*this);
  Open("");  // The back key leads from the mode dialog back to this one.
  common.DialogWindowShow("gamemode", "newgame");
}

void PlayChoiceDialog::ReportTutorialStep(const std::string& id, int number) const {
  engine.platform.bridge.SendAnalytics("Tutorial",
                                       {{"step_id", id}, {"step_number", std::to_string(number)}});
}

}  // namespace sb
