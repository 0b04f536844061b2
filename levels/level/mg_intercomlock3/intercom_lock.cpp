#include "levels/level/mg_intercomlock3/intercom_lock.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/hubs.h"
#include "game/script/puzzle_tools.h"
#include "game/toolkit/handlers.h"

namespace sb {
namespace {

using Rules = TabletRules;

constexpr char kTablets[] = "obj_intercomlock3_tablets";
constexpr char kGreen[] = "spr_intercomlock3_add_true";
constexpr char kRed[] = "spr_intercomlock3_add_false";
constexpr char kDoor[] = "anm_outsideentrance3_opn_door";
constexpr char kLampSound[] = "aud_move_plate_mg_intercomelock3";

constexpr float kSpeed = 1200;  // Field pixels a second.
constexpr float kLampTime = 0.4f;
constexpr float kDoorDelay = 0.5f;
constexpr float kCarriedDepth = 50;
constexpr float kRestingDepth = 0;

std::string Socket(int socket) { return "obj_intercomlock3_socket_" + std::to_string(socket); }
std::string Tablet(int tablet) { return "spr_intercomlock3_tablet_" + std::to_string(tablet); }
std::string Highlight(int tablet) { return Tablet(tablet) + "_menter"; }

}  // namespace

void IntercomLock::Init() {
  Define({.owner = "outsideentrance3",
          .ambience = "aud_outsideentrance3_env",
          .owner_pictures = {{Ref::kAnimation, kDoor, "opn_door"}}});
}

void IntercomLock::Build() {
  for (int socket = 1; socket <= Rules::kTablets; ++socket)
    sockets_[socket - 1] = scene[Socket(socket)].Pos();
  for (int tablet = 1; tablet <= Rules::kTablets; ++tablet) {
    BindPiece(*this, Tablet(tablet), [this] { BeginMove(); });  // The drop ends the move.
    const Obj object = scene[Tablet(tablet)];
    object.On(Event::kStartDrag, [this, tablet] { PickUp(tablet); }).On(Event::kDrop, [this, tablet] {
      Drop(tablet);
    });
    OnHover(object, [this, tablet](bool over) { ld.Anim.Light(Highlight(tablet), over && !held_); });
  }
  held_.reset();
  Show(board_);
}

void IntercomLock::Show(const Board& board) {
  for (int socket = 1; socket <= Rules::kTablets; ++socket) {
    scene[Tablet(board[socket - 1])].StopAnimation(kPos).SetPos(sockets_[socket - 1]).SetZ(kRestingDepth);
  }
  // The lamps tell the board as it stands, so a board left in the wrong order comes back red.
  const bool solved = IsWon() || IsSolved();
  scene[kGreen].SetAlpha(solved ? 1 : 0);
  scene[kRed].SetAlpha(solved ? 0 : 1);
}

void IntercomLock::ShowBoard(const Board& from, const Board& to, Callback done) {
  if (from == to) return Pulse(std::move(done));
  Travel(std::move(done));
}

void IntercomLock::ShowMove(const Board& /*from*/, const Move& /*move*/, const Board& /*to*/, Callback done) {
  Travel(std::move(done));
}

CarriedPiece IntercomLock::Carried(int tablet) const {
  return CarriedPiece(
      *this, Tablet(tablet),
      {.carried_depth = kCarriedDepth, .resting_depth = kRestingDepth, .flight_speed = kSpeed});
}

// One tablet at a time: a second hand on the grille takes nothing.
void IntercomLock::PickUp(int tablet) {
  if (held_) return;
  held_ = tablet;
  ld.Anim.Light(Highlight(tablet), false);
  Light(false);
  SaveBoard();
  Carried(tablet).Lift();
}

// It travels home from where it fell, not from its socket.
void IntercomLock::Drop(int tablet) {
  if (held_ != tablet) return;
  Carried(tablet).Release();
  held_.reset();
  const Obj dropped = scene[Tablet(tablet)];
  int target = tablet;
  for (const std::string& child : scene[kTablets].Children()) {
    if (child != dropped.Name() && dropped.Overlaps(child)) {
      target = std::stoi(child.substr(child.rfind('_') + 1));
      break;
    }
  }
  PlayMoveLocked({tablet, target});
}

// Every move ends at the lamp, and is saved as every game's is.
void IntercomLock::EndMove() {
  Light(IsSolved());
  MiniGame::EndMove();
}

// The win follows the green lamp, the lock kept from the winning drop.
void IntercomLock::FollowWinningMove() {
  ld.StartTimer(kLampTime, [this] { Win(); });
}

void IntercomLock::Light(bool solved) {
  ld.SoundSfx(kLampSound);
  ld.Anim.Light(kGreen, solved);
  ld.Anim.Light(kRed, !solved);
}

// The answer to a reset that finds nothing to undo: each tablet swells and settles, and the lamp answers.
void IntercomLock::Pulse(Callback done) {
  std::vector<std::string> tablets;
  for (int tablet = 1; tablet <= Rules::kTablets; ++tablet) tablets.push_back(Tablet(tablet));
  PulsePieces(*this, tablets, std::move(done), [this] { Light(false); });
}

void IntercomLock::Travel(Callback done) {
  float longest = 0;
  for (int socket = 1; socket <= Rules::kTablets; ++socket)
    longest = std::max(longest, Carried(board_[socket - 1]).FlyTo(sockets_[socket - 1]));
  ld.StartTimer(longest, std::move(done));
}

void IntercomLock::Celebrate(Callback done) {
  ld.StartTimer(kDoorDelay, [this, done = std::move(done)]() mutable {
    // The door is the entrance's, which a replay of the game alone does not have.
    if (cmn.ActiveProgressType() != ProgressType::kScr) ld.AnimPlay(kDoor, "opn_door");
    Invoke(std::move(done));
  });
}

}  // namespace sb
