#pragma once

#include "game/script/location.h"

namespace sb {

// The yard of Jonathan's toy shop: the hub of the first chapter, and the place where it ends. The player
// cheers Jonathan up, learns of his lost shipment, opens the ways to the warehouse and the main street, and
// at last brings him the box.
class ToyStoreYard : public Location {
 public:
  static constexpr char kName[] = "rm_toystoreyard1";

  using Location::Location;

  void Init() override;
  void PreOpen() override;
  void Open() override;

 private:
  // The step table, one section each.
  void InitJonathan();
  void InitChapterEnd();
  void InitForgedGates();
  void InitChildrensTown();
  void InitDecoratedTree();
  void InitLamppost();
  void InitShowcase();

  void TellStory(const Callback& on_end);
  void ShowStoryPage(int page, const Callback& on_end);
  void LeaveForNextChapter();
};

}  // namespace sb
