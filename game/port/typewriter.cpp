/*
 * Types a text into an object letter by letter, and opens the right dialog for a plain play
 * button. PrintText stores an entry in typings_ under the object's name and starts a timer for the
 * whole typing; PrintDueLetters keeps restarting a second one for the next letter. ShowText takes
 * the entry out and finishes, whether that first timer or a caller asks for it.
 */
#include "game/port/typewriter.h"

#include <utility>

#include "engine/base/utf8.h"
#include "game/hubs.h"

namespace sb {
namespace {

std::string TimerOf(const std::string& obj) { return "tmr_" + obj; }
std::string LetterTimerOf(const std::string& obj) { return TimerOf(obj) + "_letter"; }

}  // namespace

void Typewriter::PrintText(const std::string& obj, const std::string& text_id, float time,
                           Callback func_end) {
  StopPrinting(obj);
  const std::string text = scene[obj].SetText(text_id).ShownText();
  typings_[obj] = {text_id, text, time, std::move(func_end)};
  // The entry is already stored, so ShowText still calls back. Leaving here also keeps an empty
  // text from giving a division by zero length below.
  if (text.empty() || time <= 0) return ShowText(obj);

  scene.Create(TimerOf(obj), ObjectKind::kTimer, obj).SetInput(false).StartTimer(time, [this, obj] {
    ShowText(obj);
  });
  scene.Create(LetterTimerOf(obj), ObjectKind::kTimer, TimerOf(obj));
  PrintDueLetters(obj);
}

// The count comes from the whole typing's timer: letter timers, each rounded up to a frame, would drift.
void Typewriter::PrintDueLetters(const std::string& obj) {
  const Typing& typing = typings_.at(obj);
  const float interval = typing.time / static_cast<float>(Utf8Length(typing.text));
  const float elapsed = typing.time - scene[TimerOf(obj)].Number(Prop::kTime);
  // Ten letters in 3 seconds make an interval of 0.3: at 0.65 elapsed, 1 + 2 = 3 letters show, and
  // the next is due in 0.9 - 0.65 = 0.25.
  const int due = 1 + static_cast<int>(elapsed / interval);
  scene[obj].SetLiteralText(std::string(Utf8Prefix(typing.text, due))).SetInput(false);
  scene[LetterTimerOf(obj)].StartTimer(static_cast<float>(due) * interval - elapsed,
                                       [this, obj] { PrintDueLetters(obj); });
}

void Typewriter::ShowText(const std::string& obj) {
  // Taken out before the callback, which may store a new entry under the same name.
  const auto typing = typings_.extract(obj);
  if (!typing) return;
  ld.CancelTimer(TimerOf(obj));
  Invoke(typing.mapped().func_end);
  // The callback may have started the next text.
  if (!typings_.contains(obj)) scene[obj].SetText(typing.mapped().text_id);
}

void Typewriter::StopPrinting(const std::string& obj) {
  typings_.erase(obj);
  ld.CancelTimer(TimerOf(obj));
}

void PlainMenuPlay::MenuPlay() {
  const ProgressCommon& story = profile_state.Of(ProgressType::kStd).common;
  if (story.gamestart || story.gamewin) {
    common.DialogWindowShow("playchoice");
  } else {
    common.DialogWindowShow("gamemode", "newgame");
  }
}

}  // namespace sb
