#include "levels/level/rm_entrypoint/entry_point.h"

#include "engine/platform/phone_bridge.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kIntro[] = "vid_entrypoint_vid_intro";
constexpr float kIntroFade = 0.5f;

// Positions in the analytics' funnel of a new player's first minutes.
constexpr int kIntroStarted = 13;
constexpr int kIntroOver = 14;
constexpr int kTaxiLeft = 46;

}  // namespace

using namespace steps;

void EntryPoint::PreOpen() {
  OpenWithFilm({.video = kIntro,
                .sound = "aud_vid_intro",
                .voice = "aud_vid_intro1_voc",
                .fade = kIntroFade,
                .started = [this] { ReportTutorialStep("prehistory_play", kIntroStarted); },
                .ended = [this] { ReportTutorialStep("prehistory_skip", kIntroOver); },
                .after = {Tutorial("question")}});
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

void EntryPoint::ReportTutorialStep(const std::string& id, int number) {
  engine.platform.bridge.SendAnalytics("Tutorial",
                                       {{"step_id", id}, {"step_number", std::to_string(number)}});
}

}  // namespace sb
