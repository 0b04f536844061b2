#include "levels/levelext/rm_entrypointext/entry_point_ext.h"

#include <string>

#include "game/hubs.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kFirstVisit[] = "opn_entrypointext";
constexpr char kIntro[] = "vid_entrypointext_vid_intro";
constexpr char kIntroSound[] = "aud_vid_preintroext";
// The film fades out over the square rather than cutting to it.
constexpr float kIntroFade = 0.5f;

constexpr char kTownswoman[] = "anm_entrypointext_citizen";
constexpr char kFrostGate[] = "gho_entrypointext_frostext";
constexpr char kMailbox[] = "anm_mailboxext2_mailbox";

// The shadow that a take in a zone leaves behind: "spr_<zone>_<item>_sh".
std::string Shadow(const std::string& zone, const std::string& item) {
  return "spr_" + zone + "_" + item + "_sh";
}
// The room's own picture of a thing in one of its zones, named as the scene names it.
std::string SquarePicture(const std::string& part) { return std::string("spr_entrypointext_") + part; }

}  // namespace

void EntryPointExt::Init() {
  InitSquare();
  InitMailbox();
  InitHostedScenes();
}

void EntryPointExt::PreOpen() {
  // A zone's zoom may have left the room scaled or moved.
  scene[kName].SetScale(1.f).SetPos({0, 0});
  if (ld.CheckRequirements(kFirstVisit)) {
    StartAmbience();
  } else {
    PlayIntro();
  }
}

// The first visit is marked by the film's end, so quitting during the film plays it again.
void EntryPointExt::Open() { TraceStrayItemInput(); }

void EntryPointExt::InitSquare() {
  const Section square = Room();
  // She hands over half a magnet, and once she has told her story she goes home; the square's corners
  // are open from then on.
  square.Talk({.id = "townswomanext1",
               .count = 4,
               .character = {kTownswoman},
               .handovers = {{.items = {"magnetpartext1"}, .offered_at = 3, .collected_at = 4}},
               .end = {Hide(kTownswoman)},
               .enables = {"gzz_entrypointext_mailboxext2"}});
  square.Take({.item = "magnetpartext1", .set = "magnetpartext", .energy = Energy::kNone});
}

// The cat postman belongs on the lid, and the lid lifts once he is back; the spoke fishes the hook's claw
// out of the slot.
void EntryPointExt::InitMailbox() {
  const Section mailbox = Zone("mailboxext2");
  mailbox.Take({.item = "chiselext",
                .room_picture = SquarePicture("chiselext"),
                .begin = {Delete(Shadow("mailboxext2", "chiselext"))}});
  mailbox.Use({.item = "catpostmanext",
               .need = {kMailbox, "hh_catpostman"},
               .clip = {kMailbox, "use_catpostman"},
               .end = {Hide(SquarePicture("lid"))},
               .enables = {"spr_mailboxext2_lightbulbext", "gfx_mailboxext2_spokeext_zone"},
               .logic = {Unless({"get_lightbulbext"}, {Show(Shadow("mailboxext2", "lightbulbext"))})}});
  mailbox.Take({.item = "lightbulbext",
                .room_picture = SquarePicture("lightbulbext"),
                .begin = {Delete(Shadow("mailboxext2", "lightbulbext"))}});
  mailbox.Use({.item = "spokeext",
               .need = {kMailbox, "hh_spoke"},
               .clip = {kMailbox, "use_spoke"},
               .end = {Hide(SquarePicture("ovelay_hook")),
                       Unless({"get_hookpartext"}, {Show(SquarePicture("hookpartext"))})},
               .enables = {"spr_mailboxext2_hookpartext"},
               .logic = {Unless({"get_hookpartext"}, {Show(Shadow("mailboxext2", "hookpartext"))})}});
  mailbox.Take({.item = "hookpartext",
                .room_picture = SquarePicture("hookpartext"),
                .begin = {Delete(Shadow("mailboxext2", "hookpartext"))}});
}

void EntryPointExt::InitHostedScenes() {
  const Section square = Room();
  square.React({.step = "win_frostext", .end = {Disable(kFrostGate)}});
}

// Unlike other films it lies in the room, so that it fades in with it and the square is never seen first.
void EntryPointExt::PlayIntro() {
  ld.SetWidgetsVisible(WidgetPreset::kDialogVideoShow, false, /*fast=*/true);
  scene[kIntro].AttachTo(kName);
  interface.DialogVideoShow("", {.block_input = true, .skip_func = [this] { EndIntro(); }});
  ld.StartTimer(0, [this] {
    scene[kIntro].PlayVideo([this] { EndIntro(); });
    ld.SoundVid(kIntroSound);
  });
}

void EntryPointExt::EndIntro() {
  cmn.SetEventDone(kFirstVisit);
  cmn.CallEventHandler(kFirstVisit);
  interface.DialogVideoHide();
  scene[kIntro].SetPlaying(false);
  Do({Locked({Fade(kIntro, 0, kIntroFade, Ease::kIn)}), Delete(kIntro), Remark(kFirstVisit)});
  ld.SetWidgetsVisible(WidgetPreset::kDialogVideoHide, true);
  StartAmbience();
}

// A part of an item that takes input would swallow the press that should start its drag.
void EntryPointExt::TraceStrayItemInput() {
  for (const std::string& item : scene["levelext_inv_hub"].Children()) {
    for (const std::string& part : scene[item].Children()) {
      if (scene[part].Input()) engine.log.Trace("Error in inv object " + part + " why input is on?");
    }
  }
}

}  // namespace sb
