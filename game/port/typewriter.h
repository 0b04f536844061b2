#pragma once

#include <map>
#include <string>

#include "game/context.h"

namespace sb {

// Types a text letter by letter. Its timers hang under the text object, so they pause and end with it.
class Typewriter : public Service {
 public:
  using Service::Service;

  // Replaces any typing on that object, whose callback is then never called.
  void PrintText(const std::string& obj, const std::string& text_id, float time = 3, Callback func_end = {});
  // Ends the typing at once: calls back, and shows the whole text.
  void ShowText(const std::string& obj);
  // Leaves the letters typed so far, and does not call back.
  void StopPrinting(const std::string& obj);

 private:
  struct Typing {
    std::string text_id;
    std::string text;
    float time = 0;
    Callback func_end;
  };

  void PrintDueLetters(const std::string& obj);

  std::map<std::string, Typing> typings_;
};

// The plain form of the menu's play button, which knows nothing of free-to-play.
class PlainMenuPlay : public Service {
 public:
  using Service::Service;

  void MenuPlay();
};

}  // namespace sb
