/*
 * Turns lines of text into calls on a `Driver` and answers with JSON. `RunCommands` cuts off the
 * comment and the name, and `Run` finds the name in `kCommands`, splits the rest into words,
 * checks how many there are and calls the handler, which leaves its answer in `Call::value`.
 * Handlers report failure by throwing; `Run` makes that an answer too, so the next line still gets
 * its turn. The driver is the same throughout, so a command starts from the state that the one
 * before it left.
 */
#include "tools/playtest/commands.h"

#include <cctype>
#include <charconv>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/input/keys.h"

namespace sb {
namespace {

using Json = nlohmann::ordered_json;

// A day in seconds. At 60 frames a second that is 5,184,000 steps, which still fits the `int` in
// which the driver counts frames.
constexpr float kLongestWait = 24 * 60 * 60;
// The carriage return is here because `getline` leaves it on lines that end in CR LF.
constexpr char kSpaces[] = " \t\r";

// What a command is given, and where it leaves its answer.
struct Call {
  Driver& driver;
  const StoryCommands& story;
  std::vector<std::string> words;
  Json value;
};

struct Command {
  std::string_view name;
  std::string_view usage;
  // The least number of words; `optional_words` is how many more are accepted.
  size_t word_count;
  void (*run)(Call&);
  // The text then arrives as a single word with its inner spaces kept.
  bool takes_rest_of_line = false;
  size_t optional_words = 0;  // That may follow the others.
};

// The whole text must be the number: "1.5s" fails because reading ends before the "s".
// `from_chars` also accepts "inf" and "nan", hence the test for a finite value.
std::optional<float> ToNumber(std::string_view text) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// A comma makes the word a point, so "640,360" gives `Vec2(640, 360)` and "1,2,3" fails on "2,3".
// Without one it is an object's name, which is looked up later, by the driver.
Target ToTarget(const std::string& word) {
  const size_t comma = word.find(',');
  if (comma == std::string::npos) return word;
  const std::optional<float> x = ToNumber(word.substr(0, comma));
  const std::optional<float> y = ToNumber(word.substr(comma + 1));
  if (!x || !y) throw PlayError(word + " is not a point X,Y");
  return Vec2(*x, *y);
}

int ToKey(std::string name) {
  constexpr std::pair<std::string_view, int> kNamedKeys[] = {
      {"BACKSPACE", keys::kBackspace}, {"TAB", keys::kTab},
      {"ENTER", keys::kEnter},         {"SHIFT", keys::kShift},
      {"CONTROL", keys::kControl},     {"ALT", keys::kAlt},
      {"ESCAPE", keys::kEscape},       {"SPACE", keys::kSpace},
      {"LEFT", keys::kLeft},           {"UP", keys::kUp},
      {"RIGHT", keys::kRight},         {"DOWN", keys::kDown},
      {"INSERT", keys::kInsert},       {"DELETE", keys::kDelete},
      {"BACKQUOTE", keys::kBackquote}, {"PAGEUP", keys::kPageUp},
      {"PAGEDOWN", keys::kPageDown},   {"END", keys::kEnd},
      {"HOME", keys::kHome},           {"PAUSE", keys::kPause},
      {"NUMLOCK", keys::kNumLock},     {"SCROLLLOCK", keys::kScrollLock}};
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // A letter or digit is its own key code, in upper case: "a" gives 65.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) return name[0];
  for (const auto& [known, key] : kNamedKeys) {
    if (name == known) return key;
  }
  // Relies on the codes from F1 to F12 being consecutive, so "f5" is `kF1 + 4`.
  for (int key = keys::kF1; key <= keys::kF12; ++key) {
    if (name == "F" + std::to_string(key - keys::kF1 + 1)) return key;
  }
  throw PlayError("there is no key " + name);
}

void Wait(Call& call) {
  const std::optional<float> seconds = ToNumber(call.words[0]);
  if (!seconds || *seconds < 0 || *seconds > kLongestWait)
    throw PlayError(call.words[0] + " is not a time to wait");
  call.driver.Wait(*seconds);
}

void Get(Call& call) {
  const Obj object = call.driver[call.words[0]];
  if (!object.Exists()) throw PlayError("there is no object " + object.Name());
  const std::optional<Prop> prop = FindProp(call.words[1]);
  // An unknown property and one that this object lacks both end as an empty value, and so in the
  // same error.
  const std::optional<Value> value = prop ? object.Get(*prop) : std::nullopt;
  if (!value) throw PlayError(object.Name() + " has no property " + call.words[1]);
  if (value->IsText()) {
    call.value = value->Text();
  } else if (IsFlag(*prop)) {
    call.value = value->Flag();
  } else {
    // By way of its shortest spelling, or 0.3 would come out as 0.30000001192092896.
    char spelling[32];
    // `to_chars` writes no closing zero, so the parser is given the end of the spelling as well.
    call.value = Json::parse(spelling, std::to_chars(spelling, std::end(spelling), value->Number()).ptr);
  }
}

void Profile(Call& call) {
  const Json record = Json::parse(call.driver.GetGame().RecordJson());
  // The empty pointer means the whole record, but a word is never empty, so "/" stands for it.
  const Json::json_pointer pointer(call.words[0] == "/" ? "" : call.words[0]);
  if (!record.contains(pointer)) throw PlayError("the record has no " + call.words[0]);
  call.value = record[pointer];
}

void Restart(Call& call) {
  call.driver.Restart();
  // Without `resume` the game stays where a fresh start leaves it.
  if (call.story.resume) call.story.resume(call.driver);
  call.driver.Settle();
}

// Returns the function itself, for the caller to call at once. An empty one is caught here to give
// a readable error instead of `std::bad_function_call`.
const auto& Offered(const auto& story_command) {
  if (!story_command) throw PlayError("this game has no story to play");
  return story_command;
}

void Begin(Call& call) { Offered(call.story.begin)(call.driver, call.words.empty() ? "" : call.words[0]); }

// What the simulated phone would have sent: analytics events and local notifications, in order.
void Phone(Call& call) {
  const SimulatedPhone* phone = call.driver.GetPlatform().Phone();
  if (!phone)
    throw PlayError("the game runs on no simulated phone (--set platform=android --set free_to_play=true)");
  call.value = {{"energy", phone->Energy()}, {"coins", phone->Coins()}, {"sent", phone->Journal()}};
}

void PlayTo(Call& call) {
  Offered(call.story.play_to)(call.driver, call.words[0]);
  call.driver.Settle();
}

// `Run` searches this by name and shows `usage` when the number of words is wrong. The handlers
// capture nothing, which lets them be plain function pointers in a constant table.
constexpr Command kCommands[] = {
    {"begin", "[CHAPTER]", 0, Begin, false, 1},
    {"play-to", "STEP", 1, PlayTo},
    {"move", "TARGET", 1, [](Call& call) { call.driver.Move(ToTarget(call.words[0])); }},
    {"press", "TARGET", 1, [](Call& call) { call.driver.Press(ToTarget(call.words[0])); }},
    {"release", "TARGET", 1, [](Call& call) { call.driver.Release(ToTarget(call.words[0])); }},
    {"click", "TARGET", 1, [](Call& call) { call.driver.Click(ToTarget(call.words[0])); }},
    {"drag", "TARGET TARGET", 2,
     [](Call& call) { call.driver.Drag(ToTarget(call.words[0]), ToTarget(call.words[1])); }},
    {"key", "NAME", 1,
     [](Call& call) {
       // The window's own key for the designers' panel, which is a message of its own.
       if (call.words[0] == "alt+f1" || call.words[0] == "ALT+F1") return call.driver.AltF1();
       call.driver.Key(ToKey(call.words[0]));
     }},
    {"type", "TEXT", 1, [](Call& call) { call.driver.Type(call.words[0]); }, true},
    {"wait", "SECONDS", 1, Wait},
    {"settle", "", 0, [](Call& call) { call.driver.Settle(); }},
    {"get", "OBJECT PROPERTY", 2, Get},
    {"room", "", 0, [](Call& call) { call.value = call.driver.Room(); }},
    {"items", "", 0, [](Call& call) { call.value = call.driver.Items(); }},
    {"profile", "/json/pointer", 1, Profile},
    {"problems", "", 0, [](Call& call) { call.value = call.driver.Problems(); }},
    {"restart", "", 0, Restart},
    {"phone", "", 0, Phone},
    {"shot", "FILE", 1, [](Call& call) { call.driver.Shot(call.words[0]); }, true},
};

// Takes the next piece off the front of `line`, up to one of `ends`.
std::string Take(std::string& line, const char* ends) {
  // In a line of nothing but spaces the search finds no end, and the erase empties it.
  line.erase(0, line.find_first_not_of(kSpaces));
  // With no `ends` at all the piece is everything that is left.
  const std::string piece = line.substr(0, line.find_first_of(ends));
  // The character that ended the piece stays in `line`; when it is a space, the next call skips
  // it.
  line.erase(0, piece.size());
  return piece.substr(0, piece.find_last_not_of(kSpaces) + 1);
}

// The `try` spans the whole body, so a wrong name, a wrong word count and an exception from the
// driver or the JSON library all become an answer.
Json Run(const std::string& name, std::string rest, Call call) try {
  const auto command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw PlayError("there is no command " + name);
  // An empty piece ends the loop. A command that takes the rest of the line gets it in the first
  // round and stops in the second.
  for (std::string word; !(word = Take(rest, command->takes_rest_of_line ? "" : kSpaces)).empty();)
    call.words.push_back(word);
  if (call.words.size() < command->word_count ||
      call.words.size() > command->word_count + command->optional_words)
    throw PlayError("usage: " + name + " " + std::string(command->usage));
  command->run(call);
  // A command that sets no value answers with null.
  return {{"ok", true}, {"value", call.value}};
} catch (const std::exception& error) {
  return {{"ok", false}, {"error", error.what()}};
}

}  // namespace

// Goes on after a failure and stops at the end of the input. Bytes that are not UTF-8 are replaced
// in the answer, since `dump` would otherwise throw out here, beyond the `try` in `Run`.
bool RunCommands(Driver& driver, const StoryCommands& story, std::istream& commands, std::ostream& answers) {
  bool all_succeeded = true;
  for (std::string line; std::getline(commands, line);) {
    // The comment goes first, so the text of `type` cannot hold a "#" either. From "click
    // spr_door # open" this leaves "click  spr_door", and the next line takes "click" off it.
    line = Take(line, "#");
    const std::string name = Take(line, kSpaces);
    // A blank line or a mere comment gets no answer, so answers are to be matched with commands,
    // not with lines.
    if (name.empty()) continue;
    const Json answer = Run(name, line, {driver, story});
    all_succeeded &= answer["ok"].get<bool>();
    // Flushed, so that another program can hold a conversation with this one.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  return all_succeeded;
}

}  // namespace sb
