#include "levels/level/rm_entrypoint/entry_point.h"

#include "engine/platform/phone_bridge.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kFirstVisit[] = "opn_entrypoint";
constexpr char kIntro[] = "vid_entrypoint_vid_intro";
constexpr float kIntroFade = 0.5f;

// Positions in the analytics' funnel of a new player's first minutes.
constexpr int kIntroStarted = 13;
constexpr int kIntroOver = 14;
constexpr int kTaxiLeft = 46;

}  // namespace

using namespace steps;

void EntryPoint::PreOpen() {
  if (ld.CheckRequirements(kFirstVisit)) {
    StartAmbience();
  } else {
    PlayIntro();
  }
}

// The first visit is marked by the intro's end, so quitting during the intro plays it again.
void EntryPoint::Open() {
  Do({When({"get_routetocenter"},
           {Unless({"use_routetocenter"}, {SetInput("obj_entrypoint_nick_wrong_map", true)})})});
  for (const char* tutorial :
       {"question", "dialog", "zz", "deploy", "hint", "hosparkles", "navigation", "task"}) {
    Do({Tutorial(tutorial)});
  }
  TraceStrayItemInput("level_inv_hub");
}

void EntryPoint::PreClose() { ld.SoundEnv(kSoundOff); }

void EntryPoint::Close() { ReportTutorialStep("start_second_location", kTaxiLeft); }

// Unlike other cut-scenes it lies in the room, so that it fades in with it and the cab is never seen first.
void EntryPoint::PlayIntro() {
  ld.SetWidgetsVisible(WidgetPreset::kDialogVideoShow, false, /*fast=*/true);
  scene[kIntro].AttachTo(kName);
  interface.DialogVideoShow("", {.block_input = true, .skip_func = [this] { EndIntro(); }});
  ReportTutorialStep("prehistory_play", kIntroStarted);
  ld.StartTimer(0, [this] {
    scene[kIntro].PlayVideo([this] { EndIntro(); });
    ld.SoundVoice("aud_vid_intro1_voc");
    ld.SoundVid("aud_vid_intro");
  });
}

void EntryPoint::EndIntro() {
  cmn.SetEventDone(kFirstVisit);
  cmn.CallEventHandler(kFirstVisit);
  interface.DialogVideoHide();
  ReportTutorialStep("prehistory_skip", kIntroOver);

  scene[kIntro].SetPlaying(false);
  Do({Locked({Fade(kIntro, 0, kIntroFade, Ease::kIn)}), Delete(kIntro), Remark(kFirstVisit),
      Tutorial("question")});
  ld.SetWidgetsVisible(WidgetPreset::kDialogVideoHide, true);
  StartAmbience();
}

void EntryPoint::ReportTutorialStep(const std::string& id, int number) {
  engine.platform.bridge.SendAnalytics("Tutorial",
                                       {{"step_id", id}, {"step_number", std::to_string(number)}});
}

}  // namespace sb
