/*
 * Runs a jigsaw whose pieces are found elsewhere and put together here. The profile's record
 * drives it through four stages: pieces gathering in a pile, a full box waiting to be opened,
 * loose pieces to turn and place, and the finished picture. LoadPuzzle lays out the objects for
 * the present stage, so a step such as OpenScreen or DoneScreen first changes the record, plays
 * its animation and then calls LoadPuzzle. In between, PuzzleDrop sends each dropped piece to a
 * turntable, to its slot or back to the board. The turns of the pieces live in turns_ and not in
 * that record, and screensaver_current says which page is shown.
 */
#include "levels/menu/rm_screensaver/screensaver.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/platform/desktop.h"
#include "game/hubs.h"
#include "game/interface/windows/message_box.h"
#include "game/interface/windows/system_windows.h"
#include "game/toolkit/handlers.h"

namespace sb {
namespace {

// What of the HUD the screen puts away in a chapter: the buttons, the inventory and the companion.
constexpr std::array kHud{InterfaceWidget_Inventory, InterfaceWidget_BtnHint, InterfaceWidget_BtnMap,
                          InterfaceWidget_BtnMenu, InterfaceWidget_Helper};

// One row for each piece: its slot in the finished picture, where it lies scattered on the board and how
// often it is turned there, and where it lies in the pile before the box is opened; a missing piece shows
// as its outline at its place in the pile.
struct PieceRow {
  Vec2 slot;
  Vec2 scatter;
  // Quarter turns from 0 to 3. PuzzleDrop accepts a piece in its slot only at 0, so a piece that
  // starts at 0 needs no turntable.
  int turns;
  Vec2 pile;
  // In radians, and free of the quarter turns: the pile is only for show.
  float pile_angle;
};
// The row at index n - 1 belongs to piece n, whose number is also in its object names.
constexpr std::array<PieceRow, kCollectibleCount> kPieces{{
    {{240, 328}, {331, 153}, 2, {601, 394.5931f}, 0.4842f},
    {{341, 329}, {241, 416}, 3, {757, 304}, -0.2167f},
    {{470, 329}, {1095, 620}, 1, {741, 474}, 0},
    {{588, 309}, {1001, 150}, 1, {783, 415}, -0.724f},
    {{676, 329}, {269, 541}, 0, {514, 431}, 0.1618f},
    {{765, 344}, {271, 283}, 1, {624, 244}, 0},
    {{240, 458}, {1064, 265}, 3, {889, 446}, 0},
    {{331, 423}, {312, 436}, 2, {628, 540}, -2.4607f},
    {{454, 428}, {393, 567}, 0, {480, 358}, -0.479f},
    {{583, 422}, {1107, 506}, 3, {911, 300}, -0.8917f},
    {{675, 459}, {384, 262}, 2, {754, 291}, -1.9488f},
    {{765, 442}, {1124, 373}, 2, {704, 384}, -0.7643f},
}};
// The pile and the scatter places were laid out for a wider board; the slots were not.
constexpr float kBoardShift = -171;
constexpr float kLaidAngle = 1.57f;  // The board's quarter turn; a rotation ends on an exact one.
constexpr float kRotateTime = 0.35f;
constexpr float kFinishTime = 0.5f;
constexpr float kPageFade = 0.3f;
constexpr float kGlowTime = 0.3f;
// A greater depth lies nearer the player. Placed pieces go to 0, under the loose ones; the
// finished picture covers them all, and the frame covers its edges.
constexpr float kLooseDepth = 5;
constexpr float kPictureDepth = 13;
constexpr float kFrameDepth = 14;
constexpr int kSetButtons = 4;
constexpr char kExitButton[] = "spr_screensaver_button_main_menu";
// The order matters: PuzzleDrop turns a piece one step back on the first and one step forward on
// the second.
constexpr std::array kTurntables{"spr_screensaver_arrow1", "spr_screensaver_arrow2"};

std::string Piece(int n) { return fmt::format("spr_screensaver_puzzle{}", n); }
std::string Slot(int n) { return fmt::format("obj_screensaver_puzzle{}_drop", n); }
std::string Outline(int n) { return fmt::format("spr_screensaver_puzzle{}_counter", n); }
std::string Page(int p) { return fmt::format("obj_screensaver_screen{}", p); }
std::string Opening(int p) { return fmt::format("anm_screensaver_screen_{}_anim", p); }
std::string OpenButton(int p) { return fmt::format("obj_screensaver_screen{}_clk_open", p); }
Vec2 Shifted(Vec2 at) { return {at.x + kBoardShift, at.y}; }

}  // namespace

void Screensaver::Init() {
  room.Define(kName);
  // Set here and not in PreOpen, so that a later layout keeps the turns the player has made,
  // though the loose pieces go back to their scatter places.
  for (int n = 1; n <= static_cast<int>(kCollectibleCount); ++n) turns_.at(n - 1) = kPieces.at(n - 1).turns;
  scene[kExitButton].On(Event::kPress, [this] { GoBack(); });
  BindGlow(kExitButton, "screensaver_button_main_menu");
  for (const int step : {-1, 1}) {
    const std::string arrow =
        std::string("spr_screensaver_button_screensaver_arrow_") + (step < 0 ? "left" : "right");
    scene[arrow].On(Event::kPress, [this, step] { ScreensaverNext(step); });
    OnHover(scene[arrow], [this, arrow](bool over) { Hover(arrow, over, CURSOR_HAND); });
    // With one picture there is no other page: arrows that only fade it out and in would promise one.
    if (kPictureCount < 2) scene[arrow].SetVisible(false).SetInput(false);
  }
  for (const std::string turntable : kTurntables) {
    // The turntables light up but leave the cursor as it is, so a piece being carried over them
    // keeps its own.
    scene[turntable].On(Event::kEnter, [this, turntable] { Hover(turntable, true, CURSOR_NULL); });
    scene[turntable].On(Event::kLeave, [this, turntable] { Hover(turntable, false, CURSOR_NULL); });
  }
  for (int i = 1; i <= kSetButtons; ++i) {
    const std::string button = fmt::format("spr_screensaver_button_setscreensaver{}", i);
    // The buttons start hidden and without input, but their press is already bound.
    scene[button].SetVisible(false).SetInput(false).SetAlpha(0).On(Event::kPress,
                                                                   [this] { Setscreensaver(); });
    OnHover(scene[button], [this, button](bool over) { Hover(button, over, CURSOR_HAND); });
  }
  for (int n = 1; n <= static_cast<int>(kCollectibleCount); ++n) {
    const std::string piece = Piece(n);
    scene[piece]
        .On(Event::kDrop, [this, piece] { PuzzleDrop(piece); })
        .On(Event::kStartDrag, [this] { ld.SoundSfx("reserved/aud_extra_puzzle_get"); })
        .On(Event::kEnter, [this, piece] { Hover(piece, true, CURSOR_GET); })
        .On(Event::kLeave, [this, piece] { Hover(piece, false, CURSOR_GET); });
  }
  // The box opens only once every piece is in it.
  scene[OpenButton(1)].SetInput(false).On(Event::kPress, [this] { OpenScreen(); });
  common_impl.SetButtonTextColor({"txt_screensaver_button_main_menu"}, 40,
                                 common_impl.ButtonTextOutlineColor());
  RegisterRows();
}

void Screensaver::Hover(const std::string& object, bool over, CursorKind cursor) {
  // CURSOR_NULL means that the cursor is not to be touched, on entering or on leaving.
  if (cursor != CURSOR_NULL) engine.SetCursor(over ? cursor : CURSOR_DEFAULT);
  const Obj glow = scene[object + "_focus"];
  if (glow.Exists())
    glow.AnimateTo(Prop::kAlpha, over ? 1 : 0, kGlowTime * (over ? 1 - glow.Alpha() : glow.Alpha()));
  if (object == kExitButton) {
    scene["txt_screensaver_button_main_menu"].SetColor(over ? Color{1, 1, 1}
                                                            : common_impl.ButtonTextColorLeave());
  }
}

void Screensaver::PreOpen() {
  // Known before the fade, so that an exit pressed while the screen fades in still leads back.
  RememberWayBack();
  // Every piece is first laid in the pile without input, whatever the record says; LoadPuzzle then
  // changes what the stage requires.
  for (int n = 1; n <= static_cast<int>(kCollectibleCount); ++n) {
    const PieceRow& row = kPieces.at(n - 1);
    scene[Slot(n)].SetPos(row.slot);
    scene[Piece(n)]
        .SetPos(Shifted(row.pile))
        .SetAngle(row.pile_angle)
        .SetZ(static_cast<float>(n))
        .SetInput(false);
    // The outline takes the piece's exact place, angle and depth. LoadPuzzle removes it for a
    // piece that has been found, so one of the two shows at each spot.
    scene.Create(Outline(n), ObjectKind::kSprite, Page(1))
        .SetRes(fmt::format("assets/levels/menu/rm_screensaver/screensaver_1/puzzle{}_contur", n))
        .SetPos(Shifted(row.pile))
        .SetAngle(row.pile_angle)
        .SetZ(static_cast<float>(n))
        .SetAlpha(1)
        .SetInput(false);
  }
  for (int p = 1; p <= 4; ++p) {
    // Not every page number has an opening animation in the scene. One that exists waits
    // transparent on its first frame.
    if (const Obj opening = scene[Opening(p)]; opening.Exists()) {
      opening.SetAlpha(0).PoseClip(fmt::format("anim_puzzles_{}", p), 0);
    }
  }
  // Must follow the loops above, which would otherwise undo its layout and bring back the outlines
  // it deletes.
  LoadPuzzle();
  ShowTurntables();
  ShowHud(kHud, /*shown=*/false);
}

void Screensaver::ShowTurntables() {
  const AchievementsRecord& record = profile_state.achievements;
  // The turntables are of use only between the opening of the box and the finished picture.
  const bool shown = record.puzzle_screen.at(screensaver_current - 1) &&
                     !record.done_puzzle_screen.at(screensaver_current - 1);
  for (const char* turntable : kTurntables)
    scene[turntable].SetAlpha(shown).SetVisible(shown).SetInput(shown);
}

// Safe to call again at any stage, since it reads the record and sets the objects outright.
// PreOpen uses it for the first layout, and the box's opening and the picture's completion for the
// next.
void Screensaver::LoadPuzzle() {
  const AchievementsRecord& record = profile_state.achievements;
  const int p = screensaver_current;
  scene[fmt::format("spr_screensaver_frame_{}", p)].SetAlpha(1);
  int count = 0;
  for (int n = 1; n <= static_cast<int>(kCollectibleCount); ++n) {
    if (record.puzzle.at(n - 1)) {
      scene[Piece(n)].SetVisible(true);
      if (const Obj outline = scene[Outline(n)]; outline.Exists()) outline.Delete();
      ++count;
    } else {
      scene[Piece(n)].SetVisible(false).SetInput(false);
    }
  }
  // With seven of the twelve pieces found the text is "7/12".
  scene[fmt::format("txt_screensaver_screen{}", p)].SetLiteralText(
      fmt::format("{}/{}", count, kCollectibleCount));

  const bool all = count == static_cast<int>(kCollectibleCount);
  const bool opened = record.puzzle_screen.at(p - 1);
  // Two conditions split the stages. All found and opened lays out the board, all found alone
  // shows the closed box, and anything less leaves the found pieces lying in the pile.
  if (all && opened) {
    scene[Opening(p)].SetAlpha(0).SetInput(false);
    scene[fmt::format("obj_screensaver_screen{}_counter", p)].SetAlpha(0);
    scene[OpenButton(p)].SetAlpha(0).SetInput(false);
    for (int n = 1; n <= static_cast<int>(kCollectibleCount); ++n) {
      const Obj piece = scene[Piece(n)];
      const PieceRow& row = kPieces.at(n - 1);
      // A piece already placed returns upright to its slot and takes no more input, and its slot
      // accepts no further drop.
      if (record.puzzle_done.at(n - 1)) {
        piece.SetInput(false).SetAlpha(1).SetPos(row.slot).SetZ(0).SetAngle(0).AttachTo(piece.Parent());
        scene[Slot(n)].SetInput(false);
        continue;
      }
      scene[Piece(n) + "_focus"].Set(Prop::kBlendMode, 2);
      piece.SetInput(true)
          .SetAlpha(1)
          .SetPos(Shifted(row.scatter))
          .SetAngle(static_cast<float>(turns_.at(n - 1)) * kLaidAngle)
          .Set(Prop::kDrag, true);
      scene[Slot(n)].SetInput(true);
    }
  } else if (all) {
    scene[Opening(p)].SetAlpha(1);
    // The opening animation's first frame stands in for the pile, so the separate pieces are
    // hidden under it.
    for (int n = 1; n <= static_cast<int>(kCollectibleCount); ++n) scene[Piece(n)].SetAlpha(0);
    scene[OpenButton(p)].SetInput(true);
  } else {
    scene[Opening(p)].SetAlpha(0);
  }

  // A finished picture also meets the "all and opened" case above, which has just shown its
  // pieces. This block has to come later to hide them again.
  if (record.done_puzzle_screen.at(p - 1)) {
    scene[fmt::format("spr_screensaver_screen{}", p)].SetAlpha(1);
    scene[fmt::format("spr_screensaver_puzzle_frame_{}", p)].SetVisible(false);
    for (int n = 1; n <= static_cast<int>(kCollectibleCount); ++n) {
      scene[Piece(n)].SetAlpha(0).SetInput(false);
      scene[Slot(n)].SetInput(false);
    }
  } else {
    scene[fmt::format("spr_screensaver_screen{}", p)].SetAlpha(0);
    scene[fmt::format("spr_screensaver_button_setscreensaver{}", p)].SetAlpha(0).SetInput(false);
  }
  common.SaveProfiles();
}

void Screensaver::OpenScreen() {
  const int p = screensaver_current;
  // The whole screen is deaf until the clip ends, so the half-built board cannot be touched.
  scene[kName].SetInput(false);
  for (int n = 1; n <= static_cast<int>(kCollectibleCount); ++n) scene[Piece(n)].SetAlpha(0);
  for (const char* turntable : kTurntables) scene[turntable].SetAlpha(1).SetVisible(true).SetInput(true);
  scene[OpenButton(p)].SetAlpha(0).SetInput(false);
  // Set before the clip plays, because the LoadPuzzle at its end needs it to lay out the board and
  // not the closed box.
  profile_state.achievements.puzzle_screen.at(p - 1) = true;
  scene[Opening(p)].SetAlpha(1);
  ld.SoundSfx("reserved/aud_extra_puzzle_start");
  ld.AnimPlay(Opening(p), fmt::format("anim_puzzles_{}", p), [this] {
    LoadPuzzle();
    scene[kName].SetInput(true);
  });
  common.SaveProfiles();
}

bool Screensaver::Hits(const std::string& piece, const std::string& target) const {
  // A target without input does not count. This is what keeps a filled slot or a hidden turntable
  // from catching a piece.
  return !common.IsInSubRoom() && scene[target].IsInputEnabled() && scene[piece].Overlaps(target);
}

void Screensaver::PuzzleDrop(const std::string& piece) {
  // The number is what follows the common prefix: "spr_screensaver_puzzle12" gives 12. The prefix
  // must stay the same as in Piece().
  const int n = std::stoi(piece.substr(std::string_view("spr_screensaver_puzzle").size()));
  // The turntables are asked first, so a piece that touches one and its slot together is turned
  // and not placed.
  if (Hits(piece, kTurntables[0])) {
    Rotate(n, -1);
  } else if (Hits(piece, kTurntables[1])) {
    // A piece is tested against its own slot only. Over another slot, or over its own while
    // turned, it just stays loose where it was dropped.
    Rotate(n, 1);
  } else if (Hits(piece, Slot(n)) && turns_.at(n - 1) == 0) {
    Place(n);
  } else {
    ld.SoundSfx("reserved/aud_extra_puzzle_set");
    scene[piece].SetZ(kLooseDepth).SetInputRect(std::nullopt);
  }
  common.SaveProfiles();
}

void Screensaver::Rotate(int n, int step) {
  // One turn at a time for the whole board: a piece dropped on a turntable during another's turn
  // lies there unturned.
  if (puzzle_anim_) return;
  ld.SoundSfx("reserved/aud_extra_puzzle_rotate");
  int& turns = turns_.at(n - 1);
  // Adding 4 keeps the remainder from going negative: 0 with a step of -1 gives 3, and 3 with a
  // step of 1 gives 0.
  turns = (turns + step + 4) % 4;
  const float end = static_cast<float>(turns) * std::numbers::pi_v<float> / 2;
  float start = scene[Piece(n)].Angle();
  // The short way round.
  if (std::abs(start - end) > std::numbers::pi_v<float>)
    start += start > end ? -2 * std::numbers::pi_v<float> : 2 * std::numbers::pi_v<float>;
  puzzle_anim_ = true;
  scene[Piece(n)].SetAngle(start).AnimateTo(Prop::kAng, end, kRotateTime, Ease::kInOut,
                                            [this] { puzzle_anim_ = false; });
}

void Screensaver::Place(int n) {
  ld.SoundSfx("reserved/aud_extra_puzzle_set");
  // The piece snaps to the slot's exact position and sinks below the loose ones, so they can still
  // be dragged over it.
  scene[Piece(n)].SetInput(false).SetPos(scene[Slot(n)].Pos()).SetZ(0);
  scene[Slot(n)].SetInput(false);
  AchievementsRecord& record = profile_state.achievements;
  // Recorded before the count below, which has to include this piece. PuzzleDrop saves the profile
  // afterwards.
  record.puzzle_done.at(n - 1) = true;
  const auto first =
      record.puzzle_done.begin() + (screensaver_current - 1) * static_cast<int>(kCollectibleCount);
  if (std::count(first, first + kCollectibleCount, true) == static_cast<long>(kCollectibleCount))
    DoneScreen();
}

void Screensaver::DoneScreen() {
  const int p = screensaver_current;
  ld.SoundSfx("reserved/aud_mg_win");
  scene[kName].SetInput(false);
  AchievementsRecord& record = profile_state.achievements;
  // Must be set before the fade ends, because the LoadPuzzle there reads it to hide the pieces
  // behind the picture.
  record.done_puzzle_screen.at(p - 1) = true;
  scene[fmt::format("spr_screensaver_frame_{}", p)].SetZ(kFrameDepth);
  // The picture fades in over the placed pieces, which stay visible beneath it until it is opaque.
  // Input comes back only then.
  scene[fmt::format("spr_screensaver_screen{}", p)]
      .SetZ(kPictureDepth)
      .SetAlpha(0)
      .AnimateTo(Prop::kAlpha, 1, kFinishTime, Ease::kLinear, [this, p] {
        LoadPuzzle();
        scene[fmt::format("spr_screensaver_puzzle_frame_{}", p)].SetVisible(false);
        scene[kName].SetInput(true);
      });
  // The turntables go at once and not with the picture; nothing is left to turn.
  for (const char* turntable : kTurntables) scene[turntable].SetAlpha(0).SetInput(false);
  // No achievement answers to this name: every picture finished awards nothing more.
  if (std::ranges::all_of(record.done_puzzle_screen, [](bool done) { return done; })) {
    interface.GetAchievement("sgm_wingame");
  }
  common.SaveProfiles();
}

void Screensaver::ScreensaverNext(int step) {
  common.button_click_sound();
  // Page numbers start at 1 and wrap both ways. With three pictures, left from 1 is (0 - 1 + 3) %
  // 3 + 1 = 3 and right from 3 is (2 + 1 + 3) % 3 + 1 = 1.
  const int next = (screensaver_current - 1 + step + kPictureCount) % kPictureCount + 1;
  scene[kName].SetInput(false);
  scene[Page(screensaver_current)].SetInput(false).SetAlpha(1).AnimateTo(Prop::kAlpha, 0, kPageFade);
  // The incoming page's fade gives the input back. Both fades take the same time, so the old page
  // is gone by then.
  scene[Page(next)].SetInput(true).SetAlpha(0).AnimateTo(Prop::kAlpha, 1, kPageFade, Ease::kLinear,
                                                         [this] { scene[kName].SetInput(true); });
  scene["txt_screensaver_counter"].SetLiteralText(fmt::format("{}/{}", next, kPictureCount));
  screensaver_current = next;
  // Reads screensaver_current, so it has to follow the change of page.
  ShowTurntables();
}

void Screensaver::Setscreensaver() {
  engine.SetCursor(CURSOR_DEFAULT);
  common.button_click_sound();
  // The names must match the rows that RegisterRows adds.
  common.DialogWindowShow("common", engine.config.PlatformKind() == "mac" ? "jigsaw_setscreensaver_walp"
                                                                          : "jigsaw_setscreensaver");
}

// This screen's rows are its own: the hub asks through rows of other names, so neither replaces the other.
void Screensaver::RegisterRows() {
  auto* windows = dynamic_cast<SystemWindows*>(modules.Find<SystemDialogs>());
  // The cast also yields null when no dialog module is there, and the screen then goes without its
  // rows.
  if (!windows) return;
  MessageBoxDialog& box = windows->Get<MessageBoxDialog>();
  // These desktops have no screensaver files: the row says so.
  box.AddRow("jigsaw_setscreensaver", MessageBoxDialog::Notice());
  // The page is read when the player agrees, so the wallpaper is the picture shown at that moment
  // and not at registration.
  box.AddRow("jigsaw_setscreensaver_walp", MessageBoxDialog::Question([this] {
               engine.platform.desktop.SetWallpaper(fmt::format(
                   "assets/levels/menu/rm_screensaver/content/wallpaperscreensaver_{}", screensaver_current));
             }));
}

void Screensaver::Open() {
  ld.SoundHoTheme(true);
  ld.SoundEnv("aud_screen_env");
  RememberWayBack();
}

void Screensaver::PreClose() {
  ld.SoundHoTheme(false);
  // Reports the first picture only, and does so each time the screen is left, finished or not.
  const bool finished = profile_state.achievements.done_puzzle_screen.at(0);
  engine.platform.bridge.SendAnalytics("PuzzleCollected",
                                       {{"puzzle_completed_id", finished ? "1 " : "Not Puzzles Done"}});
}

void Screensaver::Close() {
  // PreOpen creates the outlines anew on every visit, so those of pieces still missing must go
  // now. The rest were deleted by LoadPuzzle, hence the check.
  for (int n = 1; n <= static_cast<int>(kCollectibleCount); ++n) {
    if (const Obj outline = scene[Outline(n)]; outline.Exists()) outline.Delete();
  }
  // Gives back what PreOpen put away; the two calls must name the same widgets.
  ShowHud(kHud, /*shown=*/true);
}

}  // namespace sb
