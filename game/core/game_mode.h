#pragma once

namespace sb {

// kFreeToPlay is only ever announced to the interface, never stored.
enum class GameMode { kCasual, kAdvanced, kHardcore, kCustom, kFreeToPlay };

// The kinds of help that a game mode lets through or holds back.
enum class Aid { kHint, kSkip, kCursor, kPlusInv, kText, kTasks, kTutorial };

}  // namespace sb
