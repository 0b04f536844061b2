/*
 * Finds the answer as a word inside the pressed button's id and passes it to the current chapter's
 * tutorial, or just hides the box when there is none. "yes" and "empty" are tested first and win
 * over any other word in the id.
 */
#include "game/services/tutorial_answers.h"

#include "game/hubs.h"

namespace sb {

void TutorialAnswers::Tutorial_Click(const std::string& button_id) {
  const auto says = [&](const char* word) { return button_id.find(word) != std::string::npos; };
  const bool accepted = says("yes") || says("empty");
  if (!accepted && !says("no") && !says("skip")) {
    engine.log.Trace("impossible " + button_id);
    return;
  }

  auto* chapter = modules.Find<TutorialHost>(ChapterOf(cmn.ActiveProgressType()));
  const TutorialHost::Answers* answers = chapter ? chapter->CurrentTutorial() : nullptr;
  if (!answers) {
    interface.TutorialHide();
  } else if (accepted) {
    Invoke(answers->click);
  } else if (!says("no")) {
    // Neither accepted nor "no", so the answer is "skip". `chapter` is not null here, since
    // `answers` came from it.
    interface.TutorialHide();
    chapter->TutorialSpecialDisable();
  } else if (answers->click_no) {
    Invoke(answers->click_no);
  } else {
    interface.TutorialHide();
    chapter->TutorialDisable();
  }
}

}  // namespace sb
