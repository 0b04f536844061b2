#pragma once

#include <array>
#include <string>

#include "game/core/achievements_record.h"
#include "game/services/cursor_kind.h"
#include "levels/menu/collection_screen.h"

namespace sb {

// The jigsaw of the twelve pieces found in the story. Until all are found they lie in a pile beside the
// outlines of the missing ones; then the box opens, the pieces scatter and the player drags each into its
// slot, first turning it upright on one of the two turntables. The finished picture fades in whole.
class Screensaver : public CollectionScreen {
 public:
  static constexpr char kName[] = "rm_screensaver";
  static constexpr int kPictureCount = 1;

  using CollectionScreen::CollectionScreen;

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override;

  void PuzzleDrop(const std::string& piece);
  void OpenScreen();
  void ScreensaverNext(int step);
  void Setscreensaver();

  int QuarterTurns(int piece) const { return turns_.at(piece - 1); }
  int screensaver_current = 1;

 private:
  void LoadPuzzle();
  void ShowTurntables();
  void Rotate(int piece, int step);
  void Place(int piece);
  void DoneScreen();
  bool Hits(const std::string& piece, const std::string& target) const;
  void Hover(const std::string& object, bool over, CursorKind cursor);
  void RegisterRows();

  std::array<int, kCollectibleCount> turns_{};
  bool puzzle_anim_ = false;
  std::string project_name_ = "Screensaver";
};

}  // namespace sb
