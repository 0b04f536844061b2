/*
 * Runs typed commands and draws the on-screen keyboard that types them. Keys append their visible
 * label to the text field, and `ConsoleDown` sends that text to `Execute`, which splits it into a
 * call and its arguments. The call is looked up first among the hub operations, then as a module's
 * action, and a refusal ends in an error trace. `layout` and `shift` are shared by the key
 * handlers and `UpdateKeyboard`, which must follow a change to them for the labels, and so the
 * typed symbols, to agree.
 */
#include "game/devtools/cheater/console.h"

#include <vector>

#include "game/devtools/cheater/cheater.h"
#include "game/devtools/level_names.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kKeys[] = "cheater_console_keyboard_keys";
constexpr char kKeyboardButton[] = "spr_cheater_console_keyboard";
// Keys in each row from the top, 33 in all; `InitKeyboard` binds exactly these positions, so the
// layouts below must have the same shape.
constexpr std::array kRowLengths = {11, 9, 9, 4};
constexpr char kUnchanged[] = "-";

// One row of labels a layout, from the left; "-" leaves a key's label as it was.
using Layout = std::array<std::vector<std::string>, 4>;
const Layout& LabelsOf(const std::string& layout, bool shift) {
  static const Layout kAbc = {{{"q", "w", "e", "r", "t", "y", "u", "i", "o", "p", "-"},
                               {"a", "s", "d", "f", "g", "h", "j", "k", "l"},
                               {"shift", "z", "x", "c", "v", "b", "n", "m", "-"},
                               {"-", ",", "-", "."}}};
  static const Layout kAbcShift = {{{"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "-"},
                                    {"A", "S", "D", "F", "G", "H", "J", "K", "L"},
                                    {"shift", "Z", "X", "C", "V", "B", "N", "M", "-"},
                                    {"-", ",", "-", "."}}};
  static const Layout k123 = {{{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-"},
                               {"#", "/", "{", "}", "(", ")", "*", ":", "\""},
                               {"shift", "[", "]", "+", "=", "-", "_", ";", "-"},
                               {"-", ",", "-", "."}}};
  // Mostly unchanged labels, so it relies on `k123` having been drawn before it: with shift on,
  // the digits stay and only two symbols of the second row differ.
  static const Layout k123Shift = {{{"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"},
                                    {"-", "\\", "-", "-", "-", "-", "-", "-", "'"},
                                    {"shift", "-", "-", "-", "-", "-", "-", "-", "-"},
                                    {"-", ",", "-", "."}}};
  if (layout == "abc") return shift ? kAbcShift : kAbc;
  // Any layout name other than "abc" gets the digits.
  return shift ? k123Shift : k123;
}

std::string KeyName(const char* kind, const std::string& position) {
  return std::string(kind) + "_cheater_console_keyboard_keys_" + position;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  // The second search can't fail, because a character that is not blank was found above. For "  ab
  // " the first is at 2 and the last at 3, so two characters are kept.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

Console::Console(const Context& context, Cheater& panel) : Service(context), panel_(panel) {
  // The hubs' operations that a designer may want at hand; a module's own actions need no entry here.
  const auto one_name = [](const std::function<void(const std::string&)>& run) {
    // Wraps an operation that takes a single name. No argument, or one with a space inside, is
    // refused before the operation runs, and the false answer becomes the error trace in
    // `Execute`.
    return [run](const std::string& arguments) {
      if (arguments.empty() || arguments.find(' ') != std::string::npos) return false;
      run(arguments);
      return true;
    };
  };
  const auto none = [](const std::function<void()>& run) {
    // The counterpart for operations without arguments: extra text is refused, not ignored.
    return [run](const std::string& arguments) {
      if (!arguments.empty()) return false;
      run();
      return true;
    };
  };
  hub_operations_ = {
      {"cmn.GotoRoom", one_name([this](const std::string& place) { cmn.GotoRoom(place); })},
      {"cmn.GotoSubRoom", one_name([this](const std::string& zone) { cmn.GotoSubRoom(zone); })},
      {"cmn.CloseSubRoom", none([this] { cmn.CloseSubRoom(); })},
      {"cmn.SetEventDone", one_name([this](const std::string& step) { cmn.SetEventDone(step); })},
      {"cmn.CallEventHandler", one_name([this](const std::string& step) { cmn.CallEventHandler(step); })},
      {"common.LevelSwitch",
       [this](const std::string& level) {
         // Two checks guard the switch: the name must be a chapter or the menu, and its module
         // must be registered in this build.
         if (!IsChapterLevel(level) && level != "menu") return false;
         if (!modules.IsRegistered(LevelModulePath(level))) return false;
         common.LevelSwitch(level);
         return true;
       }},
      {"interface.InventoryItemAdd", one_name([this](const std::string& item) {
         // The prefix may be left out: "key" and "inv_key" both add "inv_key".
         interface.InventoryItemAdd(item.starts_with("inv_") ? item : "inv_" + item);
       })},
      {"ld.LogTrace",
       [this](const std::string& text) {
         ld.LogTrace(text);
         return true;
       }},
      {"cheater.Step", none([this] { panel_.runner.ProgressStep(); })},
      {"cheater.ProgressExecute",
       [this](const std::string& range) {
         const std::size_t space = range.find(' ');
         if (space == std::string::npos) return false;
         // "3 12" runs from 3 to 12. `stoi` throws on text that is no number and on one too large
         // for an int, and both become a refusal. It also stops at the first character that is not
         // a digit, so "12a" counts as 12. The order of the two numbers is not checked here.
         try {
           const int first = std::stoi(range.substr(0, space));
           const int last = std::stoi(range.substr(space + 1));
           panel_.runner.ProgressExecute(first, last);
           return true;
         } catch (const std::exception&) {
           return false;
         }
       }},
  };
}

void Console::ShowConsole() { engine.log.Trace("ShowConsole"); }

void Console::ConsoleClearDown() {
  scene[kField].SetLiteralText("");
  engine.log.Trace("ConsoleClearDown");
}

void Console::ConsoleDown() {
  engine.log.Trace("ConsoleDown");
  // Read before the line runs, since a command may change the field or leave the room.
  const std::string line = scene[kField].Text();
  RunLine();
  common.LogTrace("Code executed: " + line);
  KeyboardButtonDown();
}

void Console::RunLine() { Execute(scene[kField].Text()); }

bool Console::Execute(const std::string& typed) {
  const std::string line = Trimmed(typed);
  const std::size_t space = line.find(' ');
  // Without a space `space` is `npos`, and `substr` then takes the whole line as the call.
  // "cmn.GotoRoom attic" gives the call "cmn.GotoRoom" and the argument "attic".
  const std::string call = line.substr(0, space);
  const std::string arguments = space == std::string::npos ? "" : Trimmed(line.substr(space + 1));
  const std::size_t dot = call.find('.');
  bool done = false;
  // A hub name wins over a module's action of the same name, and if its operation refuses the
  // arguments the module is not tried.
  if (const auto operation = hub_operations_.find(call); operation != hub_operations_.end()) {
    done = operation->second(arguments);
  } else if (dot != std::string::npos && dot > 0) {
    Module* module = modules.Find(call.substr(0, dot));
    const std::string action = call.substr(dot + 1);
    if (module && module->HasAction(action))
      done = module->RunAction(action, {.sender = kField, .argument = arguments});
  }
  if (!done) engine.log.Trace("ERROR console can't execute '" + typed + "'");
  return done;
}

void Console::InitKeyboard() {
  for (std::size_t row = 0; row < kRowLengths.size(); ++row) {
    for (int key = 1; key <= kRowLengths[row]; ++key) {
      // Object names count rows and keys from 1, while the arrays count from 0.
      const std::string position = std::to_string(row + 1) + "_" + std::to_string(key);
      const Obj area = scene[KeyName("spr", position)];
      // The handlers run long after the loop has ended, so they hold copies of the position and
      // the object.
      area.On(Event::kPress, [this, position] { KeyDown(position); })
          .On(Event::kEnter,
              [this, area] {
                ld.ShCur(CURSOR_HAND);
                area.Set(Prop::kColorR, 0.f);
              })
          .On(Event::kLeave, [this, area] {
            ld.ShCur(CURSOR_DEFAULT);
            area.Set(Prop::kColorR, 1.f);
          });
    }
  }
  // These five positions are commands, not letters. They must agree with the layouts, which label
  // 3_1 "shift" and leave the other four unchanged in every table.
  scene[KeyName("spr", "1_11")].On(Event::kPress, [this] { Backspace(); });
  scene[KeyName("spr", "3_1")].On(Event::kPress, [this] { ShiftDown(); });
  scene[KeyName("spr", "3_9")].On(Event::kPress, [this] { ConsoleDown(); });
  scene[KeyName("spr", "4_1")].On(Event::kPress, [this] { Switch(); });
  scene[KeyName("spr", "4_3")].On(Event::kPress, [this] { Space(); });
}

void Console::BindKeyboardButton(const std::string& button) {
  scene[button]
      .On(Event::kPress, [this] { KeyboardButtonDown(); })
      .On(Event::kEnter,
          [this] {
            ld.ShCur(CURSOR_HAND);
            // The highlight goes to the keyboard's button sprite, whichever object was bound, and
            // rests at 0.9 where the keys rest at 1.
            scene[kKeyboardButton].Set(Prop::kColorR, 0.f);
          })
      .On(Event::kLeave, [this] {
        ld.ShCur(CURSOR_DEFAULT);
        scene[kKeyboardButton].Set(Prop::kColorR, 0.9f);
      });
}

void Console::KeyboardButtonDown() {
  const Obj keys = scene[kKeys];
  // Toggles on what the scene shows, not on a flag of its own. Both ways reset to unshifted
  // letters, so the keyboard opens the same each time; the labels are redrawn only when it is
  // shown.
  const bool show = !keys.Visible();
  keys.SetVisible(show).SetInput(show);
  layout = "abc";
  shift = false;
  if (show) UpdateKeyboard();
}

void Console::UpdateKeyboard() {
  const Layout& labels = LabelsOf(layout, shift);
  for (std::size_t row = 0; row < labels.size(); ++row) {
    for (std::size_t key = 0; key < labels[row].size(); ++key) {
      if (labels[row][key] == kUnchanged) continue;
      const Obj label = scene[KeyName("txt", std::to_string(row + 1) + "_" + std::to_string(key + 1))];
      if (label.Exists()) label.SetLiteralText(labels[row][key]);
    }
  }
}

void Console::ShiftDown() {
  shift = !shift;
  UpdateKeyboard();
}

void Console::Switch() {
  // The key shows the layout that the next press returns to, so it is labelled before the change:
  // leaving "abc" writes "abc" on it and shows the digits. The tables hold "-" at this position,
  // which keeps `UpdateKeyboard` from overwriting it.
  scene[KeyName("txt", "4_1")].SetLiteralText(layout);
  layout = layout == "abc" ? "123" : "abc";
  shift = false;
  UpdateKeyboard();
}

void Console::KeyDown(const std::string& position, const std::string& symbol) {
  const Obj field = scene[kField];
  // Without a given symbol the key types its own label, so shift and layout take effect through
  // what is drawn. With shift on, key 1_1 adds "Q"; only afterwards is shift dropped and the label
  // turned back to "q".
  field.SetLiteralText(field.Text() + (symbol.empty() ? scene[KeyName("txt", position)].Text() : symbol));
  if (shift) {
    shift = false;  // For one key only.
    UpdateKeyboard();
  }
}

void Console::Backspace() {
  const Obj field = scene[kField];
  std::string text = field.Text();
  // `pop_back` on an empty string is undefined, so an empty field is left alone.
  if (text.empty()) return;
  text.pop_back();
  field.SetLiteralText(text);
}

}  // namespace sb
