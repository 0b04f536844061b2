#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "game/context.h"

namespace sb {

class Cheater;

// The panel's console: a typed line "module.operation arguments" runs as a call, through a loaded module's
// action table or one of the hubs' public operations listed in console.cpp. There is no script language
// behind it; anything else is refused with a line in the log. An on-screen keyboard types into it.
class Console : public Service {
 public:
  static constexpr char kField[] = "ted_cheater_execute";

  Console(const Context& context, Cheater& panel);

  void ShowConsole();
  void ConsoleClearDown();
  void ConsoleDown();
  // Enter in the field.
  void RunLine();
  // False, with the error logged, when the line names no module operation or hub operation.
  bool Execute(const std::string& line);

  void InitKeyboard();
  void BindKeyboardButton(const std::string& button);
  void KeyboardButtonDown();
  void KeyDown(const std::string& position, const std::string& symbol = "");
  void ShiftDown();
  void Switch();
  void Backspace();
  void Space() { KeyDown("4_3", " "); }
  void UpdateKeyboard();

  std::string layout = "abc";
  bool shift = false;

 private:
  using Operation = std::function<bool(const std::string& arguments)>;

  Cheater& panel_;
  std::map<std::string, Operation> hub_operations_;
};

}  // namespace sb
