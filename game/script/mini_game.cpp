#include "game/script/mini_game.h"

#include "game/core/names.h"
#include "game/extras/replay_returns.h"
#include "game/hubs.h"
#include "game/script/replay_host.h"
#include "game/script/row_check.h"

namespace sb {
namespace {

constexpr float kWinPause = 0.5f;
constexpr int kTurnSounds = 3;

ReplayHost* FindReplayHost(const Context& context) {
  const bool is_replay = context.cmn.ActiveProgressType() == ProgressType::kScr;
  return is_replay ? context.modules.Find<ReplayHost>() : nullptr;
}

}  // namespace

steps::Section MiniGameRoom::Define(Setup setup) {
  setup_ = std::move(setup);
  HintEntry& row = common_impl.hint[WinStep()];
  row.type = HintType::kWin;
  row.use_place = Name();
  row.room = Owner();
  row.zz = Name();
  row.zz_gate = OwnersGate();
  AddAction("Win", [this] { Win(); });

  steps::Section section = steps::Section::OfMiniGame(*this, *this, setup_.owner, Word(), setup_.endings);
  section.React({.step = WinStep(), .end = setup_.end, .enables = setup_.enables, .logic = setup_.logic});
  if (!setup_.owner_pictures.empty())
    steps::DeclareRow({*this, *this, WinStep()}, WinStep(), InPlace(Owner(), setup_.owner_pictures));
  return section;
}

void MiniGameRoom::PreOpen() {
  if (auto* replay = FindReplayHost(*this); replay && !setup_.prerequisites.empty()) {
    replay->LoadHandlerMg(Name(), {});
  }
  ld.SoundEnv(setup_.ambience);
  if (std::exchange(built_, true)) return;
  LoadBoard();
  Build();
  // The player quit between the last move and the win.
  if (IsPlayable() && IsSolved()) Win();
}

void MiniGameRoom::Open() {
  if (IsPlayable() && !won_) ShowHud();
}

void MiniGameRoom::Close() {
  if (IsWon()) return;
  ld.SoundMgTheme(false);
  cmn.MiniGameHide(Word());
}

void MiniGameRoom::Reset() {
  if (BeginMove()) ShowReset();
}

void MiniGameRoom::Skip() {
  if (BeginMove()) ShowSkip();
}

bool MiniGameRoom::BeginMove() { return common_impl.Lock(true); }

// The winning board is saved too, before the win begins: a quit between the last move and the end of the
// win then wins on the next entry.
void MiniGameRoom::EndMove() {
  SaveBoard();
  if (IsSolved()) return FollowWinningMove();
  common_impl.Lock(false);
}

void MiniGameRoom::Win() {
  if (std::exchange(won_, true)) return;
  common_impl.Lock(true);
  // A game won on entry, from a saved solved board, never put up its HUD, so hiding it gives nothing back:
  // the bar comes back once the level is up.
  const bool hud_was_up = !cmn.current_mg.empty();
  cmn.MiniGameHide();
  ld.SoundMgTheme(false);
  Celebrate([this, hud_was_up] {
    if (!hud_was_up) cmn.GiveBackInventory();
    WinEnd();
  });
}

void MiniGameRoom::Celebrate(Callback done) { ld.StartTimer(kWinPause, std::move(done)); }

void MiniGameRoom::WinEnd() {
  common_impl.Lock(false);
  cmn.SetEventDone(WinStep());
  cmn.CallEventHandler(WinStep());
  if (cmn.ActiveProgressType() == ProgressType::kScr) return LeaveReplay();
  ld.SubRoom.Complete(WinStep(), "rm_" + setup_.owner);
  interface_impl.ShowMgAchievements();
  AfterWin();
}

// A replay loaded this game alone, so it goes back to the extras: through the replay level's host when it
// has one, else as the replay's own way back does, forgetting the won board.
void MiniGameRoom::LeaveReplay() {
  if (auto* replay = FindReplayHost(*this)) return replay->ResetMgGame(false);
  if (ProgressEntry* win = cmn.FindEntry(WinStep())) *win = {};
  profile_state.is_scr = true;
  profile_state.MOD_MASTERSCR_GOTO_ROOM.clear();
  common.LevelSwitch("menu", "game");
}

std::string MiniGameRoom::Word() const { return GetObjectName(Name()); }
bool MiniGameRoom::IsWon() const { return ld.CheckRequirements(WinStep()); }
bool MiniGameRoom::IsPlayable() const { return ld.CheckRequirements(setup_.prerequisites) && !IsWon(); }

void MiniGameRoom::ShowHud() {
  ld.SoundMgTheme(true);
  cmn.MiniGameShow(Word());
}

void MiniGameRoom::PlayTurnSound() {
  ld.SoundSfx("aud_clk_rotate" + std::to_string(engine.random.Int(1, kTurnSounds)) + "_" + Name());
}

}  // namespace sb
