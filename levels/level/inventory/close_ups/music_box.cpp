/*
 * Sets up the close-up of a music box that takes two snowflakes, plays a tune as a video, opens,
 * and then gives a small key and a tie. Each snowflake has its own animation and icon part, while
 * both uses share one group. That group's show list runs the tune before the opening clip, and its
 * end list sets the open look and swaps the icon's parts.
 */
#include "game/hubs.h"
#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kBox[] = "anm_musicbox1_idle";
constexpr char kRound[] = "anm_musicbox1_use_roundsnowflake";
constexpr char kTriangle[] = "anm_musicbox1_use_triangsnowflake";
constexpr char kSpin[] = "vid_musicbox1_vid_spin";

std::string OnIcon(const std::string& part) { return "inv_musicbox1_state_" + part; }

// The video draws the whole box, so it stands in for it while the tune plays.
Act PlayTune() {
  // The video's end callback keeps only a reference to the scene, which must outlive the playback,
  // and a copy of next. It shows the box again before calling next, because the opening clip that
  // follows in the group plays on that same object.
  return Act([](const Stage& stage, const Callback& next) {
    stage.scene[kBox].SetVisible(false);
    stage.ld.SoundSfx("aud_see_open_musicbox_musicbox1");
    stage.scene[kSpin].AttachTo("inv_complex_musicbox1").PlayVideo([&scene = stage.scene, next] {
      scene[kSpin].Detach();
      scene[kBox].SetVisible(true);
      next();
    });
  });
}

}  // namespace

void DefineMusicBox(const Section& box) {
  // Steps are named "use_" plus the item id, not after the clip: the item "trianglesnowflake"
  // gives "use_trianglesnowflake", though its clip is "use_triangsnowflake".
  const Group open_box{
      .steps = {"use_trianglesnowflake", "use_roundsnowflake"},
      .show = {Show(OnIcon("roundsnowflake")), Show(OnIcon("triangsnowflake")), Hide(kRound), Hide(kTriangle),
               Rest(kBox, "hh_musicbox", 0), PlayTune(), Play(kBox, "open_musicbox")},
      .end = {Rest(kBox, "open_musicbox"), Hide(kRound), Hide(kTriangle), Show(OnIcon("musicbox_open")),
              Show(OnIcon("smallkey")), Show(OnIcon("tie")), Hide(OnIcon("musicbox_closed")),
              Hide(OnIcon("roundsnowflake")), Hide(OnIcon("triangsnowflake"))},
      .enables = {"spr_musicbox1_smallkey", "spr_musicbox1_tie", "gfx_musicbox1_smallkey",
                  "gfx_musicbox1_tie"}};

  box.Opening();
  box.Use({.item = "roundsnowflake",
           .need = {kBox, "hh_musicbox"},
           .clip = {kRound, "use_roundsnowflake"},
           .group = open_box,
           .end = {Show(OnIcon("roundsnowflake"))}});
  box.Use({.item = "trianglesnowflake",
           .need = {kBox, "hh_musicbox"},
           .clip = {kTriangle, "use_triangsnowflake"},
           .group = open_box,
           .end = {Show(OnIcon("triangsnowflake"))}});
  // Each take hides only its own part of the icon, so neither depends on the other having gone
  // first.
  box.Take({.item = "smallkey", .end = {Hide(OnIcon("smallkey"))}});
  box.Take({.item = "tie", .end = {Hide(OnIcon("tie"))}});
}

}  // namespace sb
