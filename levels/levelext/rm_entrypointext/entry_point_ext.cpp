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

}  // namespace

void EntryPointExt::Init() {
  InitSquare();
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
               .end = {Hide(kTownswoman)}});
  square.Take({.item = "magnetpartext1", .set = "magnetpartext", .energy = Energy::kNone});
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
