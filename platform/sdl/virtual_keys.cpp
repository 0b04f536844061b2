/*
 * Translates an SDL key into the game's code in three steps, from the most specific to the most
 * general: a table of single keys, then runs of consecutive keys, then the key's place on the
 * keyboard. The first match wins, and a key that none of them knows gives nothing.
 */
#include "platform/sdl/virtual_keys.h"

#include <utility>

#include "engine/input/keys.h"

namespace sb {
namespace {

// Several SDL keys may share a code: the left and right Shift, Control and Alt become one key
// each, and so do both Enter keys, so the game cannot tell them apart.
constexpr std::pair<SDL_Keycode, int> kSingleKeys[] = {{SDLK_BACKSPACE, keys::kBackspace},
                                                       {SDLK_TAB, keys::kTab},
                                                       {SDLK_RETURN, keys::kEnter},
                                                       {SDLK_KP_ENTER, keys::kEnter},
                                                       {SDLK_LSHIFT, keys::kShift},
                                                       {SDLK_RSHIFT, keys::kShift},
                                                       {SDLK_LCTRL, keys::kControl},
                                                       {SDLK_RCTRL, keys::kControl},
                                                       {SDLK_LALT, keys::kAlt},
                                                       {SDLK_RALT, keys::kAlt},
                                                       {SDLK_ESCAPE, keys::kEscape},
                                                       {SDLK_SPACE, keys::kSpace},
                                                       {SDLK_LEFT, keys::kLeft},
                                                       {SDLK_UP, keys::kUp},
                                                       {SDLK_RIGHT, keys::kRight},
                                                       {SDLK_DOWN, keys::kDown},
                                                       {SDLK_DELETE, keys::kDelete},
                                                       {SDLK_BACKQUOTE, keys::kBackquote},
                                                       {SDLK_PAUSE, 19},
                                                       {SDLK_CAPSLOCK, 20},
                                                       {SDLK_PAGEUP, 33},
                                                       {SDLK_PAGEDOWN, 34},
                                                       {SDLK_END, 35},
                                                       {SDLK_HOME, 36},
                                                       {SDLK_INSERT, 45},
                                                       {SDLK_KP_0, 96},
                                                       {SDLK_KP_MULTIPLY, 106},
                                                       {SDLK_KP_PLUS, 107},
                                                       {SDLK_KP_MINUS, 109},
                                                       {SDLK_KP_PERIOD, 110},
                                                       {SDLK_KP_DIVIDE, 111},
                                                       {SDLK_SEMICOLON, 186},
                                                       {SDLK_EQUALS, 187},
                                                       {SDLK_COMMA, 188},
                                                       {SDLK_MINUS, 189},
                                                       {SDLK_PERIOD, 190},
                                                       {SDLK_SLASH, 191},
                                                       {SDLK_LEFTBRACKET, 219},
                                                       {SDLK_BACKSLASH, 220},
                                                       {SDLK_RIGHTBRACKET, 221},
                                                       {SDLK_QUOTE, 222}};

// A stretch of keys whose SDL codes and game codes both rise by one, so that its first code gives
// all the rest. Both ends belong to it.
struct KeyRun {
  SDL_Keycode first, last;
  int first_code;
};
// The keypad's 0 is not in the last run, because SDL places it after 9 while its code, 96, comes
// before that of 1; it has its own entry above.
constexpr KeyRun kKeyRuns[] = {
    {SDLK_a, SDLK_z, 'A'}, {SDLK_0, SDLK_9, '0'}, {SDLK_F1, SDLK_F12, keys::kF1}, {SDLK_KP_1, SDLK_KP_9, 97}};

}  // namespace

std::optional<int> VirtualKey(const SDL_Keysym& key) {
  for (const auto& [sdl_code, code] : kSingleKeys) {
    if (key.sym == sdl_code) return code;
  }
  for (const KeyRun& run : kKeyRuns) {
    // The distance from the run's start carries over: SDLK_c lies 2 after SDLK_a and gives 'A' +
    // 2, which is 'C', and the keypad's 5 gives 97 + 4 = 101. The place on the keyboard is tried
    // only after this, so a layout that moves the Latin letters keeps its own: on a French
    // keyboard the key at the US Q gives 'A'.
    if (key.sym >= run.first && key.sym <= run.last) return run.first_code + (key.sym - run.first);
  }
  // In a layout without Latin letters, a key stands for the letter at its place on a US keyboard.
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
    return 'A' + (key.scancode - SDL_SCANCODE_A);
  // F13, for one, ends here: it has no entry, lies past the run that stops at F12, and is not at a
  // letter's place.
  return std::nullopt;
}

}  // namespace sb
