#include "levels/levelext/inventory/close_ups/close_ups.h"

#include "game/hubs.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kPruner[] = "anm_brokenprunerext_hh";
constexpr char kBolt[] = "spr_brokenprunerext_bolt_use";
constexpr char kWasher[] = "spr_brokenprunerext_coin_use";
constexpr char kTightened[] = "spr_brokenprunerext_coin_use2";
constexpr char kRepaired[] = "spr_brokenprunerext_prunerext";
const Names kParts = {"use_screwext", "use_coinext"};

std::string OnIcon(const std::string& part) { return "inv_brokenprunerext_state_" + part; }

// A film in its place in the close-up, with its sound. A part's own film leaves the screen afterwards, so
// that it never covers the still picture that the step leaves; the last one stays.
Act Film(const std::string& video, const std::string& sound, bool leaves) {
  return Act(
      [=](const Stage& stage, const Callback& next) {
        stage.scene[video].SetVisible(true);
        stage.ld.Anim.PlayVid(video, "", [stage, video, leaves, next] {
          if (leaves) stage.scene[video].Detach();
          next();
        });
        stage.ld.SoundSfx(sound);
      },
      {{Ref::kVideo, video}, {Ref::kSound, sound}});
}

// Until the other part is in, the pruner shows where this one goes; afterwards a word is enough.
Need Needs(const std::string& part, const std::string& other_use) {
  const std::string remark = "need_" + part;
  return {.instead = {
              If({other_use}, {NeedReaction("", "", remark, "")},
                 {NeedReaction(kPruner, "hh_brokenpruner", remark, "aud_xx_" + part + "_brokenprunerext")})}};
}

}  // namespace

// The pivot bolt and the coin that serves as its washer go in in either order, each filmed; the second
// is followed by a film of the blades closing true, and only then is the pruner whole.
void DefineBrokenPruner(const Section& pruner) {
  const Group repaired{
      .steps = kParts,
      .show = {Hide(kBolt), Hide(kWasher),
               Film("vid_brokenprunerext_use_all", "aud_see_allparts_prunerext_brokenprunerext", false)},
      // The loose halves give way to the mended pruner drawn over them.
      .end = {Show(kTightened), Hide(kBolt), Hide(kWasher), Hide(OnIcon("coin")), Hide(OnIcon("screw")),
              Hide(kPruner)},
      .enables = {kRepaired}};

  pruner.Use({.item = "screwext",
              .need = Needs("screwext", "use_coinext"),
              .show = {Film("vid_brokenprunerext_use_bolt", "aud_use_screwext_brokenprunerext", true)},
              .group = repaired,
              .end = {Show(kBolt), Show(OnIcon("screw"))}});
  pruner.Use({.item = "coinext",
              .need = Needs("coinext", "use_screwext"),
              .show = {Film("vid_brokenprunerext_use_coin", "aud_use_coinext_brokenprunerext", true)},
              .group = repaired,
              .end = {Show(kWasher), Show(OnIcon("coin"))}});
  pruner.Take({.item = "prunerext"});
  // The only opening of the chapter's compound items that costs energy: refused, it waits for the next
  // opening, or for a press on the pruner.
  pruner.Opening({.energy = Energy::kClick});
}

}  // namespace sb
