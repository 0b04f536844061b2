#pragma once

#include <string>

#include "game/context.h"

namespace sb {

struct Speaker {
  std::string character;        // The portrait beside the text.
  std::string voice;            // "aud_..."
  std::string picture_to_hide;  // Faded out while the lip-sync video plays.
  Callback on_end;              // Of the lip-sync, when there is a picture to hide.
};

// Chooses the remark that the black bar shows. A text is "<id>" or "bbt_<id>" for the same remark, or a
// "str_" id. The custom game mode can switch off all remarks but a speaker's.
class Remarks : public Service {
 public:
  using Service::Service;

  // With a count above 1 it shows "<id>_<n>", in turn or at random; the profile remembers the last.
  void ShowBbt(const std::string& text, int count = 1, bool random = false);
  void ShowBbt(const std::string& text, const Speaker& speaker);

  // Optional remarks: these answer whether the text exists.
  bool ShowBbtIfExist(const std::string& id);
  bool ShowBbtOpn(const std::string& room_name);
  bool ShowBbtAfter(const std::string& step);
  // On Continue: the room being entered says its opening remark again when it first opens, while the step
  // that the remark asks for is undone (see `PlaceFacts::opening_remark_asks_for`).
  void RepeatOpeningRemarkOnResume();

  // The reply to an item used in the wrong place; never the same twice running.
  void WrongApply();

  // Handed over to the black bar, which clears them.
  std::string bbt_character;
  std::string bbt_voice;
  std::string bbt_voice_vid_changer;
  Callback bbt_voice_func_end;
};

}  // namespace sb
