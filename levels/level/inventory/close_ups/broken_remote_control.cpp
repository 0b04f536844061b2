/*
 * Builds the steps for mending the remote control: a click opens it, batteries go in, tape is
 * wound on, and the mended item can be taken. The clip at which the remote's animation rests
 * carries the progress: the click leaves it at idle_batteries, which the batteries need, and they
 * leave it at idle_insulatingtape, which the tape needs. The two uses share one group, whose
 * effects finish the job.
 */
#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

// The animations spell controll and the sprites control, some with a 1 after it, so no common
// prefix can stand in for these names.
constexpr char kRemote[] = "anm_brokenremotecontroll_remotecontrol";
constexpr char kBatteries[] = "anm_brokenremotecontroll_betteries";
constexpr char kTape[] = "anm_brokenremotecontroll_insulatingtape";
constexpr char kCap[] = "spr_brokenremotecontrol_cap";
constexpr char kTapedAntenna[] = "spr_brokenremotecontrol_insulatingtape";
constexpr char kMended[] = "spr_brokenremotecontrol1_remotecontrol";

std::string OnIcon(const std::string& part) { return "inv_brokenremotecontrol1_" + part; }

}  // namespace

void DefineBrokenRemoteControl(const Section& remote) {
  // On the icon, the click hides state_cap, the batteries show it again with their own layer, and
  // the tape adds its layer; the end here hides all three and swaps back for back_final.
  const Group switch_on{
      .steps = {"use_batteries", "use_insulatingtape"},
      .show = {Hide(kTape), Hide(kBatteries), Show(kTapedAntenna),
               Sound("aud_use_insulatingtape_brokenremotecontrol1"),
               Play(kRemote, "use_brokenremotecontrol", "aud_clk_brokenremotecontrol1_brokenremotecontrol1")},
      .end = {Rest(kRemote, "use_brokenremotecontrol"), Show(OnIcon("back_final")), Hide(OnIcon("back")),
              Hide(OnIcon("state_insulatingtape")), Hide(OnIcon("state_batteries")),
              Hide(OnIcon("state_cap"))},
      .enables = {kMended}};

  remote.Opening();
  // Its end says nothing: only the close-up's first opening speaks.
  remote.Click({.name = "brokenremotecontrol1",
                .clip = {.animation = kRemote, .name = "click", .rests = false},
                .remark_after = false,
                .end = {Rest(kRemote, "idle_batteries", 0), Hide(OnIcon("state_cap"))},
                .enables = {"gfx_brokenremotecontrol1_batteries_zone",
                            "gfx_brokenremotecontrol1_insulatingtape_zone"}});
  // The two clips carry their own copies of what they move: the dead batteries, the cap and the antenna.
  remote.Use({.item = "batteries",
              .need = {kRemote, "idle_batteries"},
              .begin = {Show(kBatteries), Hide("spr_brokenremotecontrol_broken1"),
                        Hide("spr_brokenremotecontrol_broken2"), Hide(kCap)},
              .clip = {kBatteries, "use_batteries"},
              .show = {Show(kCap)},
              .group = switch_on,
              .end = {Rest(kRemote, "idle_insulatingtape", 0), Hide(kBatteries), Show(kCap),
                      Show(OnIcon("state_batteries")), Show(OnIcon("state_cap"))}});
  remote.Use({.item = "insulatingtape",
              .need = {.animation = kRemote, .clip = "idle_insulatingtape", .only_after = {"use_batteries"}},
              .begin = {Show(kTape), Hide("spr_brokenremotecontrol_antenna")},
              .clip = {kTape, "use_insulatingtape", ""},
              .group = switch_on,
              .end = {Show(kTapedAntenna), Show(OnIcon("state_insulatingtape")), Hide(kTape)}});
  // The item flies from the animation, so the sprite that the group enabled is deleted as the
  // taking begins.
  remote.Take({.item = "remotecontrol", .flies_from = kRemote, .begin = {Delete(kMended)}});
}

}  // namespace sb
