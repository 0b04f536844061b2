/*
 * Gives the mini-game tests short names for numbered valves, pipes, discs and tiles, and a fixture
 * that moves valves, reads their lights and plants a wiring board.
 */
#pragma once

#include <string>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "levels/level/mg_hotwater1/valve_rules.h"
#include "levels/level/mg_lighting1/disc_rules.h"
#include "levels/level/mg_repaircar1/wiring_rules.h"
#include "tests/support/chapter_fixture.h"

namespace sb {

constexpr char kDepot[] = "rm_warehousedeadend1";

inline std::string Valve(int valve) { return "spr_hotwater1_valve_" + std::to_string(valve); }
inline std::string Pipe(int valve) { return "spr_hotwater1_tube_" + std::to_string(valve); }
inline std::string Disc(int disc) { return "spr_lighting1_circle_" + std::to_string(disc); }
inline std::string Tile(int piece) { return "spr_repaircar1_piece_" + std::to_string(piece); }

// The main story's mini-games, read through their saved boards.
class MiniGameTest : public StoryTest {
 protected:
  // Settles before returning, so a check that follows sees the board at rest.
  void DragValve(int valve, const Target& to) {
    play().Drag(Valve(valve), to);
    play().Settle();
  }
  bool IsLit(int valve) const { return obj(Valve(valve) + "_light_2").Visible(); }
  // Only stores the edit, so call it before the game is started. The board is copied into it and
  // need not outlive the call.
  void SaveWiring(const WiringRules::Board& board) {
    edit_profile = [board](ProfileState& profile) {
      profile.Of(ProgressType::kStd).steps["win_repaircar1"].state = ToSaved(board);
    };
  }
};

}  // namespace sb
