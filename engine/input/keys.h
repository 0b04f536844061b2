#pragma once

// Keys are Windows virtual-key codes on every platform. Letters and digits are their upper-case ASCII.
namespace sb::keys {

inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kAlt = 18;
inline constexpr int kEscape = 27;
inline constexpr int kPause = 19;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int kF1 = 112;
inline constexpr int kF12 = 123;
inline constexpr int kNumLock = 144;
inline constexpr int kScrollLock = 145;
inline constexpr int kBackquote = 192;

// The cheat-key message carries Insert as 0, the code that the cheat tables have always used for it.
inline constexpr int kCheatInsert = 0;
constexpr int CheatCode(int key) { return key == kInsert ? kCheatInsert : key; }

}  // namespace sb::keys
