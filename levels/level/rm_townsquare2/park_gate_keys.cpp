#include "levels/level/rm_townsquare2/park_gate_keys.h"

#include <string>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kLock[] = "obj_parkgate2_player_input";
constexpr char kTries[] = "anm_parkgate2_keytry";

}  // namespace

ParkGateKeys::ParkGateKeys(const steps::Section& zone) : InteractivePuzzle(zone, {"use_keychain"}) {}

std::string ParkGateKeys::KeyPicture(int key) { return "spr_parkgate2_key_" + std::to_string(key); }

void ParkGateKeys::Build() {
  LoadBoard();
  OnPress(kLock, [this] { PlayMove(1); });
  Show(board_);
}

void ParkGateKeys::ShowHint() { common_impl.HintShowAnm(kLock); }

// An open gate keeps the key that turned in its lock.
void ParkGateKeys::Show(const Board& board) {
  ShowOnly(IsWon() ? ParkGateKeyRules::kKeys : ParkGateKeyRules::KeyShown(board));
}

// The key slides in and is tried; the clip leaves it where its picture stands.
void ParkGateKeys::ShowMove(const Board& from, const Move& /*move*/, const Board& /*to*/, Callback done) {
  const int key = from[0];
  turned_ = ParkGateKeyRules::Turns(from);
  ShowOnly(0);
  ld.SoundSfx("aud_clk_key" + std::to_string(key) + "_mmg_parkgate2int");
  ld.AnimPlay(kTries, "try" + std::to_string(key), [this, key, done = std::move(done)] {
    scene[kTries].PoseClip("try1", 0);
    ShowOnly(key);
    done();
  });
}

// A key that did not turn is saved as the next one to try; the one that turned saves nothing, so that a
// quit before the gate has swung leaves its try to be made again.
void ParkGateKeys::EndMove() {
  if (!std::exchange(turned_, false) || !IsPlayable()) return InteractivePuzzle::EndMove();
  Finish();
}

void ParkGateKeys::ShowOnly(int key) const {
  for (int each = 1; each <= ParkGateKeyRules::kKeys; ++each) scene[KeyPicture(each)].SetVisible(each == key);
}

}  // namespace sb
