#include "levels/levelext/rm_juscelinashouseext/juscelinas_house_ext.h"

#include <string>

#include "game/hubs.h"
#include "levels/levelext/rm_juscelinashouseext/angel_puzzle.h"
#include "levels/levelext/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kJuscelina[] = "anm_juscelinashouseext_static_juscelina";
constexpr char kEvidenceClip[] = "anm_juscelinashouseext_az";
constexpr char kTalk3Zone[] = "gfx_juscelinashouseext_dlg_juscelinashouseext_juscelinaext3_zone";

constexpr char kDoors[] = "anm_rockingchairext_doors";
constexpr char kBallSocket[] = "anm_rockingchairext_bronzeball";
constexpr char kAngelPlaced[] = "anm_rockingchairext_use_angel_2";
constexpr char kHalo[] = "anm_rockingchairext_use_halo";
constexpr char kPuzzleZone[] = "gfx_rockingchairext_win_rockingchairext_zone";

constexpr char kSewingBoxLid[] = "anm_sewingboxext_use_coil";
constexpr char kFloss[] = "anm_sewingboxext_use_floss";
constexpr char kEmbroidery[] = "embroideryext";

constexpr char kFairyBox[] = "anm_roundtableext_box";
constexpr char kFairyVideo[] = "vid_roundtableext_use_fairy";
constexpr char kFairySound[] = "aud_use_elfgirlext_juscelinashouseext";
constexpr char kNote1[] = "spr_roundtableext_note1";
constexpr char kNote2[] = "spr_roundtableext_note2";

// The little fairy dances on the music box's lid; the use ends with the film.
Act PlayFairy() {
  return Act(
      [](const Stage& stage, const Callback& next) {
        stage.scene[kFairyBox].PoseClip("opn_box_static", 0);
        stage.scene[kFairyVideo].SetVisible(true).SetAlpha(1).PlayVideo(next);
        stage.ld.SoundVid(kFairySound);
      },
      {{Ref::kVideo, kFairyVideo},
       {Ref::kAnimation, kFairyBox, "opn_box_static"},
       {Ref::kSound, kFairySound}});
}

}  // namespace

void JuscelinasHouseExt::Init() {
  EndStepsAs(kBonusPlaceEndings);
  InitRoom();
  InitRockingChair();
  InitSewingBox();
  InitRoundTable();
}

// She will hardly speak to the player until the evidence shows that someone else took the gifts; then
// she brings out the gnome that she found broken on her doorstep.
void JuscelinasHouseExt::InitRoom() {
  const Section house = Room();
  house.Talk({.id = "juscelinaext2",
              .count = 2,
              .character = {kJuscelina},
              .enables = {"gfx_juscelinashouseext_evidenceext_zone"}});
  house.Use({.item = "evidenceext",
             // Nothing moves: the sound comes with the press, the remark a frame later.
             .need = {.instead = {Sound("aud_xx_evidenceext_juscelinashouseext"), Wait(0),
                                  Remark("need_evidenceext")}},
             .clip = {kEvidenceClip, "use_evidence"},
             .enables = {kTalk3Zone},
             .then = {Run("dlg_juscelinashouseext_juscelinaext3")}});
  house.Talk({.id = "juscelinaext3",
              .count = 4,
              .character = {kJuscelina},
              .handovers = {{.items = {"brokengnomeext"}, .offered_at = 3, .collected_at = 4}},
              .completes = {"get_brokengnomeext"}});
  house.Take({.item = "brokengnomeext", .compound = true, .energy = Energy::kNone});
}

// The chest on the chair opens when its two angels stand as the sampler shows them; the copper ball from
// the embroidery box fits the socket in the chair's arm, which lets down a little drawer.
void JuscelinasHouseExt::InitRockingChair() {
  const Section chair = Zone("rockingchairext");
  auto& angels = Host<AngelPuzzle>(chair);
  const Effects angels_move = {
      When({"use_angelext", "use_nimbusext"},
           {Unless({"win_rockingchairext"},
                   {SetInput(AngelPuzzle::AngelNode(1), true), SetInput(AngelPuzzle::AngelNode(2), true)})}),
      angels.Unlock()};

  chair.Take({.item = "coilext"});
  chair.Use({.item = "angelext",
             .need = {kDoors, "hh_doors"},
             .clip = {kAngelPlaced, "use_angel_2"},
             .end = {Hide(kAngelPlaced), Show(AngelPuzzle::AngelNode(2)),
                     Show(RoomPicture("rockigchair_use_angelext"))},
             .logic = angels_move,
             .then = {angels.Enter()}});
  chair.Use({.item = "nimbusext",
             .need = {kDoors, "hh_doors"},
             .clip = {kHalo, "use_halo"},
             .end = {Hide(kHalo), Show("spr_rockingchairext_angel1_halo"),
                     Show(RoomPicture("rockigchair_use_haloext"))},
             .logic = angels_move,
             .then = {angels.Enter()}});
  angels.Define({.before = {Delete(kPuzzleZone), SetInput(AngelPuzzle::AngelNode(1), false),
                            SetInput(AngelPuzzle::AngelNode(2), false)},
                 .clip = {kDoors, "opn_doors", ""},
                 .end = {Hide(RoomPicture("rockigchair_door"))},
                 .enables = {"spr_rockingchairext_cutterext", "spr_rockingchairext_heartbaseext"},
                 .logic = {Delete(kPuzzleZone), SetInput(AngelPuzzle::AngelNode(1), false),
                           SetInput(AngelPuzzle::AngelNode(2), false)},
                 .then = {[&angels] { angels.Save(); }}});
  chair.Take({.item = "cutterext"});
  chair.Take({.item = "heartbaseext", .compound = true});
  chair.Use({.item = "copperballext",
             .need = {kBallSocket, "hh_box"},
             .clip = {kBallSocket, "use_bronzeball"},
             .end = {Show(RoomPicture("rockigchair_use_bronzeballext")),
                     Show(RoomPicture("rockigchair_closed_bronzeball"))},
             .enables = {"spr_rockingchairext_buttonext", "spr_rockingchairext_gemstoneext2"}});
  chair.Take({.item = "buttonext"});
  chair.Take({.item = "gemstoneext2", .set = "gemstoneext"});
}

// The coil springs the sewing box's stuck lid; the three skeins of thread let the embroidery be finished.
void JuscelinasHouseExt::InitSewingBox() {
  const Section box = Zone("sewingboxext");
  box.Use({.item = "coilext",
           .need = {kSewingBoxLid, "hh_box"},
           .clip = {kSewingBoxLid, "use_coil"},
           .end = {Hide(RoomPicture("sewingbox_box_cap_closed")), Show(RoomPicture("sewingbox_use_coilext")),
                   Unless({"get_elfgirlext"}, {Show(RoomPicture("sewingbox_elfgirlext"))}),
                   Unless({"get_polishingdiscext"}, {Show(RoomPicture("sewingbox_polishingdiscext"))})},
           .enables = {"spr_sewingboxext_elfgirlext", "spr_sewingboxext_polishingdiscext"},
           .logic = {Unless({"get_elfgirlext"}, {Show(Shadow("sewingboxext", "elfgirlext"))}),
                     Unless({"get_polishingdiscext"}, {Show(Shadow("sewingboxext", "polishingdiscext"))})}});
  box.Take({.item = "elfgirlext", .room_picture = RoomPicture("sewingbox_elfgirlext")});
  box.Take({.item = "polishingdiscext", .room_picture = RoomPicture("sewingbox_polishingdiscext")});
  box.Use({.item = "moulinetext",
           .need = {kFloss, "hh_floss"},
           .clip = {kFloss, "use_floss"},
           .end = {Show(RoomPicture("sewingbox_use_moulinetext")), Show(RoomPicture("sewingbox_mg_start"))},
           .enables = {MiniGameGate(kEmbroidery)}});

  // The finished embroidery lies in the box from then on, with its two prizes until they are taken; the
  // game takes its own gate away.
  Room().React({.step = "win_embroideryext",
                .end = {Show(RoomPicture("sewingbox_mg_end")), Hide(RoomPicture("sewingbox_mg_start")),
                        Unless({"get_copperballext"}, {Show(RoomPicture("sewingbox_copperballext"))}),
                        Unless({"get_gemstoneext1"}, {Show(RoomPicture("sewingbox_gemstoneext1"))})}});
}

// The fairy figure belongs in the music box on the table; while it dances the box's false bottom opens on
// two notes, and the second names the tailor.
void JuscelinasHouseExt::InitRoundTable() {
  const Section table = Zone("roundtableext");
  table.Take(
      {.item = "moulinetext1", .set = "moulinetext", .room_picture = RoomPicture("roundtable_moulinetext1")});
  table.Use({.item = "elfgirlext",
             .need = {kFairyBox, "hh_box"},
             .show = {PlayFairy()},
             .end = {Delete(kFairyVideo), Rest(kFairyBox, "opn_box_boxlidopen_static"),
                     Hide(RoomPicture("roundtable_box_closed")), Show(RoomPicture("roundtable_use_fairy"))},
             .enables = {"gfx_roundtableext_clk_roundtablenoteext_zone", kNote1}});

  // Each note's step is done by a press on it where it lies, or by reading it and putting it down.
  const auto unfold = [](const std::string& note) {
    return Effects{Hide(note + "_folded"), Show(note + "_open")};
  };
  table.Readable({.closed = kNote1, .remark = "roundtableext_note1"},
                 [this] { RunUnlessDone("clk_roundtablenoteext"); });
  table.Click({.name = "roundtablenoteext",
               .end = unfold(kNote1),
               .enables = {"gfx_roundtableext_clk_roundtablenote2ext_zone", kNote2}});
  // The second, which names the tailor, runs its step at every reading, energy and all.
  table.Readable({.closed = kNote2, .remark = "roundtableext_note2"},
                 [this] { RunAction("clk_roundtablenote2ext"); });
  table.Click({.name = "roundtablenote2ext",
               .repeatable = true,
               .end = unfold(kNote2),
               .enables = {"spr_roundtableext_goldenglueext", "spr_roundtableext_tailorphotoext"}});
  table.Take({.item = "goldenglueext"});
  table.Take({.item = "tailorphotoext"});
}

void JuscelinasHouseExt::RunUnlessDone(const std::string& step) {
  if (!ld.CheckRequirements(step)) RunAction(step);
}

}  // namespace sb
