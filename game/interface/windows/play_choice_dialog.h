#pragma once

#include <string>

#include "game/core/progress.h"
#include "game/interface/windows/dialog_window.h"

namespace sb {

// Offers to continue or start over: the main story, and beside it the bonus chapter once the story is won.
class PlayChoiceDialog : public DialogWindow {
 public:
  static constexpr char kName[] = "playchoice";
  using DialogWindow::DialogWindow;

  void Init() override;
  void Open(const std::string& param) override;
  void Close(const std::string& button) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;

  void Play(ProgressType type);
  // Asks first.
  void Reset(ProgressType type);
  // The message box's question whether to play a won chapter again from its start.
  static std::string ReplayRow(ProgressType type);

  ProgressType resetprogress = ProgressType::kStd;  // What the message box's row "reset" is about.

 private:
  void FillPanel(ProgressType type) const;
  std::string PictureOf(ProgressType type) const;
  void ReportTutorialStep(const std::string& id, int number) const;
  void ConfirmReset();

  Color reset_text_color_;
};

}  // namespace sb
