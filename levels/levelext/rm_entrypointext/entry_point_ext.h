#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The town square a year on, where the bonus chapter begins: the town's gifts have vanished overnight. The
// chapter's film plays on the first visit; a townswoman in the square tells what happened and hands over
// the first half of a magnet, and the square's mailbox, ice sculpture, drain and wall lead on to the frost
// and to the mayor's office.
class EntryPointExt : public Location {
 public:
  static constexpr char kName[] = "rm_entrypointext";
  static inline const PlaceFacts kFacts = {.map = {4, ""},
                                           .opening_remark_asks_for = "dlg_entrypointext_townswomanext1",
                                           .exits = {{.destination = "mayorsofficeext", .lit = false}},
                                           .videos = {{"vid_entrypointext_vid_intro"}},
                                           // The townswoman gone home.
                                           .looks = {{"dlg_entrypointext_townswomanext1", "2"}}};

  using Location::Location;

  void Init() override;
  void PreOpen() override;
  void Open() override;

 private:
  void InitSquare();
  void InitMailbox();
  void InitIceSculpture();
  void InitDrain();
  void InitWall();
  void InitHostedScenes();
};

}  // namespace sb
