/*
 * Sets up the yard's own steps, from Jonathan's first talk to the video that ends the chapter, and
 * plays his story as a flashback. The steps form a chain: each one lists in `enables` the zones or
 * sprites that the next one needs, and some run the next step by name as well. Init also calls the
 * setup of the five close-ups. The flashback pages follow one another through callbacks, and a
 * single closing callback hands control back to the step that began the story.
 */
#include "levels/level/rm_toystoreyard1/toy_store_yard.h"

#include <memory>
#include <string>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kJonathan[] = "anm_toystoreyard1_static_jonathan";
constexpr char kReactions[] = "anm_toystoreyard1_az_jonathan";
constexpr char kLargeMap[] = "spr_toystoreyard1_routetocenter_big";
constexpr char kNextChapterRoom[] = "rm_townsquare2";

// Must agree with the jonathanstory videos listed in kFacts. A further page also needs its voice,
// named aud_vid_toystoreyard1_flashback_, the page number and _voc.
constexpr int kStoryPages = 4;
constexpr float kMapFade = 0.2f;

}  // namespace

void ToyStoreYard::Init() {
  InitJonathan();
  InitChapterEnd();
  InitForgedGates();
  InitChildrensTown();
  InitDecoratedTree();
  InitLamppost();
  InitShowcase();
}

void ToyStoreYard::PreOpen() {
  // Both names are those of steps declared in InitChapterEnd: handing over the box, and the video
  // that follows it. Renaming either step means changing it here too.
  BlackOutUntilVideo("use_box", "clk_outro1");
  StartAmbience();
  scene[kJonathan].SetPlaying(true);
}

void ToyStoreYard::Open() {
  FirstVisit();
  Do({Tutorial("map1")});
  // Only the root's input is switched off here. The steps of the children's town are declared by
  // InitChildrensTown whatever the progress type.
  if (cmn.ActiveProgressType() == ProgressType::kExp) {
    scene["obj_childrenstown1_interactive_root"].SetInput(false);
  }
}

void ToyStoreYard::InitJonathan() {
  const Section yard = Room();
  yard.Talk({.id = "jonathan1",
             .count = 2,
             .character = {kJonathan},
             .enables = {"gfx_toystoreyard1_hotcocoa_zone"},
             // Shown even to a player who has switched remarks off.
             .then = {[this] { interface.BBTShow("bbt_after_dlg_jonathan1"); }}});
  // The cocoa enables the story's zone and also runs the story at once. The name in Run is the
  // click's own name, jonathanstory, with clk_ before it, and the story in turn follows
  // use_hotcocoa.
  yard.Use({.item = "hotcocoa",
            .clip = {kReactions, "use_cacao", "aud_use_caco_toystoreyard1"},
            .enables = {"gfx_toystoreyard1_clk_jonathanstory_zone"},
            .then = {Run("clk_jonathanstory")}});
  // The map's tutorial is offered first.
  yard.Click({.name = "jonathanstory",
              .energy = Energy::kNone,
              .follows = {"use_hotcocoa"},
              .show = {[this](const Callback& next) { TellStory(next); }},
              .enables = {"gfx_toystoreyard1_dlg_toystoreyard1_jonathan2_zone"}});

  // The photo is offered at the first of the two phrases and collected at the second. Its sprite
  // is enabled as well, for the take declared below.
  yard.Talk({.id = "jonathan2",
             .count = 2,
             .character = {kJonathan},
             .handovers = {{.items = {"elfgirlphoto"}, .offered_at = 1, .collected_at = 2}},
             .end = {Loop(kJonathan, "static_jon_seat")},
             .enables = {"spr_toystoreyard1_elfgirlphoto", "gfx_toystoreyard1_bunny_zone"}});
  yard.Take({.item = "elfgirlphoto", .energy = Energy::kNone});
  yard.Use({.item = "bunny",
            .clip = {kReactions, "az_jonathan"},
            .enables = {"gfx_toystoreyard1_dlg_toystoreyard1_jonathan3_zone"},
            .then = {Run("dlg_toystoreyard1_jonathan3")}});

  // The route is offered at phrase 2. The large map fades in at phrase 3 and out at phrase 4,
  // where the route is also collected, so the fifth and last phrase is spoken without the map. A
  // change in the number of phrases must move these indexes with it.
  yard.Talk(
      {.id = "jonathan3",
       .count = 5,
       .character = {kJonathan},
       .handovers = {{.items = {"routetocenter"}, .offered_at = 2}},
       .at_phrase = {{3, {Fade(kLargeMap, 1, kMapFade, Ease::kInOut)}},
                     {4, {Fade(kLargeMap, 0, kMapFade, Ease::kInOut), Run("get_routetocenter_collect")}}},
       .end = {Loop(kJonathan, "static_jon_seat")},
       .enables = {"spr_toystoreyard1_routetocenter", "gfx_toystoreyard1_routetocenter_zone",
                   "gfx_toystoreyard1_box_zone"}});
  yard.Take({.item = "routetocenter", .energy = Energy::kNone});
  // The route that Jonathan has just given is used up here to open the passage to the main street.
  yard.Use({.item = "routetocenter",
            .clip = {"anm_toystoreyard1_az_road", "az_road"},
            .logic = {OpenPassage("grm_toystoreyard1_mainstreet1")}});
}

void ToyStoreYard::InitChapterEnd() {
  const Section yard = Room();
  // The box runs the ending by name and the ending follows use_box, so the two declarations depend
  // on each other's names.
  yard.Use({.item = "box", .enables = {"gfx_toystoreyard1_clk_outro1_zone"}, .then = {Run("clk_outro1")}});
  // The chapter's end comes before anything else that the yard offers.
  yard.Video({.name = "outro1",
              .video = "vid_toystoreyard1_vid_outro1lvl",
              .sound = "aud_vid_outro1",
              .voice = "aud_vid_outro1_voc",
              .follows = {"use_box"},
              .catches_up_first = true,
              .then = {[this] { LeaveForNextChapter(); }}});
}

// The step that shows the story goes on until on_end is called, so each way out of the flashback
// has to pass through `close`.
void ToyStoreYard::TellStory(const Callback& on_end) {
  // `close` is given both to the flashback as its end function and to the chain of pages, so it
  // can be called twice. Its copies share one flag through the pointer; a plain bool would be
  // copied with each of them, and on_end could run twice.
  const Callback close = [this, on_end, closed = std::make_shared<bool>(false)] {
    if (std::exchange(*closed, true)) return;
    // The flag is already set at this point, so a call back into `close` during the hiding returns
    // at once.
    ld.FlashbackHide();
    on_end();
  };
  ld.FlashbackInit({.obj_root = "obj_toystoreyard1_flashback_jonathanstory_root",
                    .func_end = close,
                    .vid_prefix = "vid_toystoreyard1_vid_flashback_jonathanstory_",
                    .str_prefix = "str_toystoreyard1_vid_flashback_jonathanstory_"});
  common_impl.Lock(false);
  ShowStoryPage(1, close);
  ld.SoundTheme("aud_flashback_mus", /*loop=*/true);
}

// Each page passes the next number on when it ends: 1, 2, 3, 4, and then 5, which is past
// kStoryPages and calls on_end in place of showing a page.
void ToyStoreYard::ShowStoryPage(int page, const Callback& on_end) {
  if (page > kStoryPages) return on_end();
  ld.SoundSfx(kSoundOff);
  ld.FlashbackShow(page, [this, page, on_end] { ShowStoryPage(page + 1, on_end); });
  ld.SoundVoice("aud_vid_toystoreyard1_flashback_" + std::to_string(page) + "_voc");
}

void ToyStoreYard::LeaveForNextChapter() { MoveOnTo(kNextChapterRoom, Leaving::kBlackedOut); }

}  // namespace sb
