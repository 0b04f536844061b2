#pragma once

#include <string>

#include "game/devtools/bot/bot_part.h"
#include "game/hints/hint_table.h"

namespace sb {

// How the step loop plays a step by its hint row, once the bot stands at its place. Puzzles and searches are
// won by force. Each operation schedules the next bot step, or ends the run.
class StepMoves : public BotPart {
 public:
  using BotPart::BotPart;

  void Play(const std::string& step, const HintEntry& row);
  // Gives the step up: a stack handler, a forced completion, the scene's own ending, or a stop.
  void BotStepSkip(const std::string& step);

 private:
  void Use(const std::string& step, const HintEntry& row);
  void WinByClick(const std::string& step, const HintEntry& row);
  void Win(const std::string& step, const HintEntry& row);
  void PressSkipButton(const std::string& step);
  void SkipZone(const std::string& step, const std::string& action);
  void CloseWinDialogSoon();
  bool BotTrySkipMg(bool force);

  // Goes on after a move that was made; else logs `complaint` with the step, and gives it up.
  void Conclude(bool made, const std::string& step, const std::string& complaint, float periods = 1);
  void AfterAction(const std::string& step, float periods);
};

}  // namespace sb
