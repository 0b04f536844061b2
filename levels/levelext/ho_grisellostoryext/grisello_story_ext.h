#pragma once

#include <string>

#include "game/core/place_facts.h"
#include "game/script/search_frame.h"

namespace sb {

// Grisello tells his story in the cave, page by page, as a picture book that turns itself. Each page has a
// few things to find in its picture, some partly behind a piece of the page's scene drawn over them (that
// piece comes and goes with its page and takes no press), and a text in place of the word list where their
// words are coloured; finding the last of a page turns to the next. The sixth page's last find ends the story
// with the completion dialog and the chef's amulet, and no fanfare.
class GriselloStoryExt : public SearchFrame {
 public:
  static constexpr char kName[] = "ho_grisellostoryext";
  static inline const PlaceFacts kFacts = {.exits = {{"caveext"}}};
  static constexpr int kPages = 6;

  using SearchFrame::SearchFrame;

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override;

  // Only the current page's objects take input.
  void SetInput();
  void ChangeLevel();
  bool CheckCompleteTask(const std::string& task) const { return HasFind(task); }
  void TextRefresh();
  void startvoice();

 private:
  void BeginRecord() override;
  bool OwnStateIsSound() const override;
  void ResetOwnState() override;

  int SavedPage() const;
  void SavePage(int page) const;
  std::string Video(int page) const;
  void TurnWithin(int page);
  void TurnToLast();
  void FinishTurn();
  void FadeFront(int page, float alpha, float seconds);

  int level = 1;  // The page on screen.
};

}  // namespace sb
