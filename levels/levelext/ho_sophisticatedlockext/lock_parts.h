#pragma once

#include <array>
#include <string>

#include "game/script/effects.h"
#include "levels/levelext/ho_sophisticatedlockext/sophisticated_lock_ext.h"

// The names and saved fields that the lock's scene shares with its key and arrows.
namespace sb::sophisticated_lock {

inline constexpr char kWord[] = "sophisticatedlockext";
inline constexpr char kKeyTask[] = "mmm";
inline constexpr int kFindsBeforeKey = 15;
using steps::kLastFrame;
inline constexpr char kKey[] = "spr_sophisticatedlockext_opn_arrow_key";
inline constexpr char kKeyhole[] = "obj_sophisticatedlockext_opn_arrow_drop";
inline constexpr char kKeyInLock[] = "spr_sophisticatedlockext_opn_arrow_dropkey";
inline constexpr char kPanelPiece[] = "obj_sophisticatedlockext_taskpanel";
inline constexpr char kWinTableField[] = "wintable";
inline constexpr char kDropKeyField[] = "dropkey";

// Which pairs of arrows are joined, in the order of `SophisticatedLockExt::kArrowPairs`.
using WinTable = std::array<bool, SophisticatedLockExt::kArrowPairs.size()>;

inline std::string RemarkZone(const std::string& task) {
  return "obj_" + std::string(kWord) + "_" + task + "_bbt";
}

}  // namespace sb::sophisticated_lock
