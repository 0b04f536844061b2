#include "levels/levelext/mg_placinggiftsext/placing_gifts_ext.h"

#include <utility>
#include <vector>

#include "game/core/names.h"
#include "game/hubs.h"
#include "game/script/carried_piece.h"
#include "game/toolkit/handlers.h"
#include "levels/levelext/step_endings.h"

namespace sb {
namespace {

using Rules = GiftRules;

constexpr char kSpots[] = "obj_placinggiftsext_dropzones_root";
constexpr char kPictures[] = "assets/levels/levelext/mg_placinggiftsext/layers/";
constexpr char kOwner[] = "catstownparkext";
constexpr char kOwnerRoom[] = "rm_catstownparkext";
// The owner's close-up of the tall spruce, as the park draws it.
constexpr char kOwnerDressed[] = "spr_catstownparkext_zz_tallspruceext_mg_end";
constexpr char kOwnerBare[] = "spr_catstownparkext_zz_tallspruceext_mg_start";
constexpr float kLifted = 50;
constexpr float kLying = 0;
constexpr int kPieceNumberPart = 4;  // "spr_placinggiftsext_box_3" is box 3.

struct PhaseSounds {
  const char* placed;
  const char* missed;
};
constexpr PhaseSounds kSounds[Rules::kPhases] = {
    {"aud_use_box1ext_mg_placinggiftsext", "aud_use_box2ext_mg_placinggiftsext"},
    {"aud_use_bow1ext_mg_placinggiftsext", "aud_use_bow2ext_mg_placinggiftsext"},
    {"aud_use_lable1ext_mg_placinggiftsext", "aud_use_lable2ext_mg_placinggiftsext"}};

std::string PhaseNode(int phase) { return "obj_placinggiftsext_phase" + std::to_string(phase); }
std::string Loose(int phase) { return PhaseNode(phase) + "_start_objects"; }
std::string Placed(int phase) { return PhaseNode(phase) + "_end_objects"; }
std::string Shadow(const std::string& piece) { return piece + "_shadow"; }
int NumberOf(const std::string& name) { return std::stoi("0" + NamePart(name, kPieceNumberPart)); }

}  // namespace

void PlacingGiftsExt::Init() {
  // The park's close-up of the spruce shows the gifts dressed; a replay has no park to dress.
  const steps::Effect dress_spruce(
      [this](const steps::Stage&) {
        if (cmn.ActiveProgressType() == ProgressType::kScr) return;
        scene[kOwnerDressed].SetAlpha(1);
        scene[kOwnerBare].Delete();
      },
      InPlace(kOwnerRoom, {{Ref::kObject, kOwnerDressed}, {Ref::kObject, kOwnerBare}}));
  Define({.owner = kOwner,
          .ambience = "aud_catstownparkext_env",
          .logic = {dress_spruce},
          .endings = kBonusPlaceEndings});
}

void PlacingGiftsExt::Build() {
  for (int phase = 1; phase <= Rules::kPhases; ++phase) {
    for (const std::string& piece : scene[Loose(phase)].Children()) {
      const int number = NumberOf(piece);
      Carried(piece).Bind([this, phase, number, piece] { Drop(phase, number, piece); },
                          [this, phase, piece] { StartDrag(phase, piece); });
    }
  }
  Show(board_);
}

CarriedPiece PlacingGiftsExt::Carried(const std::string& piece) const {
  return CarriedPiece(*this, piece,
                      {.shadow = Shadow(piece), .carried_depth = kLifted, .resting_depth = kLying});
}

// In the hand a piece goes over every round's, and a box shows its side.
void PlacingGiftsExt::StartDrag(int phase, const std::string& piece) {
  scene[piece].AttachTo(PhaseNode(phase));
  if (phase == Rules::kBoxes)
    scene[piece].SetRes(kPictures + ("box" + std::to_string(NumberOf(piece))) + "_start");
}

void PlacingGiftsExt::Rest(int phase, const std::string& piece) {
  scene[piece].AttachTo(Loose(phase));
  Carried(piece).Land();
  if (phase == Rules::kBoxes) scene[piece].SetRes(kPictures + ("inv_box" + std::to_string(NumberOf(piece))));
}

// A drop takes no lock of its own: the lock keeps drags from starting while a reset, a skip or the win
// runs, and the end of the move lets it go. A piece of a round that is over, or any piece once the board is
// solved, as one held through a skip, changes nothing.
void PlacingGiftsExt::Drop(int phase, int number, const std::string& piece) {
  Rest(phase, piece);
  if (IsWon() || IsSolved() || phase != board_.phase) return;
  std::vector<int> spots;
  for (const std::string& spot : scene[kSpots].Children()) {
    if (scene[piece].Overlaps(spot)) spots.push_back(NumberOf(spot));
  }
  PlayMoveLocked({number, std::move(spots)});
}

void PlacingGiftsExt::ShowRefusal(const Board& board, const Move& move, Callback done) {
  ld.SoundSfx(move.spots.empty() ? kDropSound : kSounds[board.phase - 1].missed);
  Invoke(std::move(done));
}

void PlacingGiftsExt::ShowMove(const Board& from, const Move& /*move*/, const Board& to, Callback done) {
  ld.SoundSfx(kSounds[from.phase - 1].placed);
  Show(to);
  Invoke(std::move(done));
}

// Every round up to the present one, its pieces in place or loose; the rounds still to come are hidden.
void PlacingGiftsExt::Show(const Board& board) {
  const auto enable = [this](const std::string& object, bool on) {
    scene[object].SetVisible(on).SetActive(on).SetInput(on);
  };
  for (int phase = 1; phase <= Rules::kPhases; ++phase) {
    enable(PhaseNode(phase), phase <= board.phase);
    if (phase > board.phase) continue;
    const std::vector<std::string> placed = scene[Placed(phase)].Children();
    for (const std::string& piece : scene[Loose(phase)].Children()) {
      const int number = NumberOf(piece);
      const bool in_place = phase < board.phase || board.placed[number - 1] == 1;
      enable(piece, !in_place);
      enable(Shadow(piece), !in_place);
      if (number >= 1 && number <= static_cast<int>(placed.size())) enable(placed[number - 1], in_place);
    }
  }
}

void PlacingGiftsExt::Celebrate(Callback done) {
  ld.LogTrace("WIN");
  MiniGame::Celebrate(std::move(done));
}

}  // namespace sb
