#include "levels/level/rm_samsbedroom3/sams_bedroom.h"

#include <string>
#include <tuple>

#include "levels/level/rm_samsbedroom3/key_lock.h"
#include "levels/level/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kNextRoom[] = "rm_reception3";
constexpr char kVideo[] = "clk_vidgoforsam";
// The story moves on a moment after the second of the drawer's two things is taken.
constexpr float kVideoDelay = 0.4f;
const Names kDrawerTakes = {"get_samdiary", "get_unwoundcassette"};
constexpr char kRecorderTake[] = "get_portablecassetterecorder3";
// The bedroom is left for good, and the office's parrot needs Sam's cassette recorder. The seam ripper brings
// it along from the desk, but on a phone the recorder asks for energy of its own, and a refusal leaves it
// there; so the story also waits for the recorder before it leaves.
const Names kLeavesWith = {"get_samdiary", "get_unwoundcassette", kRecorderTake};

constexpr char kDrawer[] = "anm_bedsidetable3_box";
constexpr char kSamsKey[] = "anm_bedsidetable3_key";
constexpr char kLockOverlay[] = "obj_bedsidetable3_win_bedsidetable3_zoom";
constexpr char kLockClickPlace[] = "gfx_bedsidetable3_win_bedsidetable3_zone";
constexpr char kDiaryNote[] = "spr_bedsidetable3_diary_note";

constexpr char kDoor[] = "anm_desk3_open_door";
constexpr char kBulb[] = "anm_desk3_bulb";
constexpr char kDeskPiece[] = "spr_desk3_lollipop2";
// Sam's note lies over the lollipop piece until it is read; then the piece lies on top, where a press takes
// it.
constexpr float kPieceOverNote = 5;
constexpr char kAwardBox[] = "anm_awards3_box";
constexpr char kPaw[] = "anm_awards3_paw";
constexpr char kLeg[] = "anm_awards3_leg";

// The film that leaves the bedroom, a moment after the last of what it waits for is taken.
Acts VideoSoon() { return {Wait(kVideoDelay), Run(kVideo)}; }

}  // namespace

void SamsBedroom::Init() {
  EndStepsAs(kTownAndHomeEndings);
  InitVideo();
  InitBedsideTable();
  InitDesk();
  InitAwards();
}

// Sam's office is reached only by the film's end: the room opens no way there of its own.
void SamsBedroom::InitVideo() {
  Room().Video({.name = "vidgoforsam",
                .video = "vid_samsbedroom3_vid_goforsam",
                .sound = "aud_vid_goforsam_samsbedroom3",
                .follows = kLeavesWith,
                .then = {[this] { MoveOnTo(kNextRoom); }}});
}

// The bedside table: the deer dummy on top, and the drawer under Sam's three-key lock.
void SamsBedroom::InitBedsideTable() {
  const Section table = Zone("bedsidetable3");
  auto& keys = Host<KeyLock>(table);
  // With the drawer emptied and the recorder still in the desk, the player is told where it lies.
  const Acts video_after_both = {
      If(kDrawerTakes, {If({kRecorderTake}, VideoSoon(), {Remark("samsbedroom3_recorder_left")})})};

  table.Take({.item = "deerdummy"});
  table.Use({.item = "samkey",
             .need = {kDrawer, "hh_box"},
             .clip = {kSamsKey, "use_key"},
             .logic = {keys.Unlock()},
             .then = {keys.Enter()}});
  keys.Define(
      {.before = {[this] { scene[kLockClickPlace].SetInput(false); }},
       .clip = {kDrawer, "opn_box", "aud_see_open_nightstand_samsbedroom3"},
       // The cassette lies in the open drawer, as the room shows it; it is taken once the diary is read.
       .end = {Show(RoomPicture("bedsidetable3_open")), Show(RoomPicture("bedsidetable3_unwoundcassette")),
               Show("spr_bedsidetable3_unwoundcassette"), Hide(kSamsKey),
               Set(kLockOverlay, {{Prop::kAlpha, 0}})},
       .enables = {kDiaryNote, "gfx_bedsidetable3_clk_bedsidetable3note_zone"},
       .logic = {Disable(kLockClickPlace), SetInput(kLockOverlay, false)}});
  // The diary is read where it lies before it can be taken.
  table.Note({.paper = {.closed = kDiaryNote, .opened = "obj_bedsidetable3_note_big", .released = true},
              .end = {Delete(kDiaryNote)},
              .enables = {"spr_bedsidetable3_samdiary", "spr_bedsidetable3_unwoundcassette"}});
  table.Take({.item = "unwoundcassette", .then = video_after_both});
  table.Take({.item = "samdiary", .then = video_after_both});
}

// The desk: Sam's note, two empty sockets for the santa and the deer that open its door, and a little box
// that lights up with a bulb.
void SamsBedroom::InitDesk() {
  const Section desk = Zone("desk3");
  desk.Note({.paper = {.closed = "obj_desk3_note_mini", .opened = "spr_desk3_note_1", .released = true},
             .end = {Set(kDeskPiece, {{Prop::kPosZ, kPieceOverNote}}), Show(RoomPicture("desk_lollipop2"))},
             .enables = {kDeskPiece, "gfx_desk3_santadummy_zone", "gfx_desk3_deerdummy_zone",
                         "gfx_desk3_bulb_zone"}});
  desk.Take({.item = "lollipop2", .set = "lollipop", .room_picture = RoomPicture("desk_lollipop2")});

  const Group dummies = {
      .steps = {"use_santadummy", "use_deerdummy"},
      .show = {Play(kDoor, "open_door", "aud_see_open_door_samsbedroom3")},
      .end = {Rest(kDoor, "open_door"), Hide(RoomPicture("desk_doorclosed")),
              Show(RoomPicture("desk_dooropend")), Show(RoomPicture("desk_portablecassetterecorder3")),
              Show(RoomPicture("desk_seamripper"))},
      .enables = {"spr_desk3_portablecassetterecorder3", "spr_desk3_seamripper",
                  "spr_desk3_portablecassetterecorder3_sh", "spr_desk3_seamripper_sh"}};
  for (const auto& [item, animation, clip] : {std::tuple{"santadummy", "anm_desk3_santa", "use_santa"},
                                              std::tuple{"deerdummy", "anm_desk3_deer", "use_deer"}}) {
    desk.Use({.item = item,
              .need = {kDoor, "hh_santa_deer"},
              .clip = {animation, clip},
              .group = dummies,
              .end = {Show(RoomPicture(std::string("desk_") + item))}});
  }
  desk.Take({.item = "portablecassetterecorder3",
             .compound = true,
             .room_picture = RoomPicture("desk_portablecassetterecorder3"),
             .then = {If(kLeavesWith, VideoSoon())}});
  desk.Take({.item = "seamripper",
             .room_picture = RoomPicture("desk_seamripper"),
             .then = {If({"get_portablecassetterecorder3"}, {}, {Run("get_portablecassetterecorder3")})}});
  // Pressed without the bulb, the socket first gives up the lollipop piece lying beside it; the bulb brings
  // it along too, since the bedroom is left for good once the drawer's diary is taken.
  const Acts bulb_need = {NeedReaction(kBulb, "hh_bulb", "need_bulb", "aud_xx_bulb_samsbedroom3")};
  desk.Use({.item = "bulb",
            .need = {.instead = {If({"get_lollipop2"}, bulb_need, {Run("get_lollipop2"), bulb_need[0]})}},
            .takes_along = {"lollipop2"},
            .clip = {kBulb, "use_bulb"},
            .end = {Hide(RoomPicture("desk_boxclosed")), Show(RoomPicture("desk_boxopend"))},
            .enables = {"spr_desk3_lollipop4", "spr_desk3_samkey", "spr_desk3_lollipop4_sh",
                        "spr_desk3_samkey_sh"}});
  desk.Take({.item = "lollipop4", .set = "lollipop", .energy = Energy::kNone});
  desk.Take({.item = "samkey",
             .energy = Energy::kUse,
             .then = {If({"get_lollipop4"}, {}, {Run("get_lollipop4")})}});
}

// The award shelf: a lollipop piece, and a wolf-headed box that opens with its lost paw and leg.
void SamsBedroom::InitAwards() {
  const Section shelf = Zone("awards3");
  shelf.Take({.item = "lollipop3", .set = "lollipop"});
  const Group paw_and_leg = {
      .steps = {"use_metalpaw", "use_metalleg"},
      .show = {Hide(kPaw), Hide(kLeg), Play(kAwardBox, "open_box", "aud_see_open_wolfbox_samsbedroom3")},
      // The open box's picture carries the wolf whole, its paw and leg in their sockets, so the close-up's
      // pieces give way to it; in the room the pieces stay where they were put, beside the opened lid.
      .end = {Hide(kPaw), Hide(kLeg), Rest(kAwardBox, "open_box"), Show(RoomPicture("awards3_open"))},
      .enables = {"spr_awards3_powerbutton3", "spr_awards3_bulb"}};
  for (const auto& [item, animation] : {std::tuple{"metalpaw", kPaw}, std::tuple{"metalleg", kLeg}}) {
    shelf.Use({.item = item,
               .need = {animation, std::string("hh_") + item},
               .takes_along = {"lollipop3"},
               .clip = {animation, std::string("use_") + item},
               .group = paw_and_leg,
               .end = {Show(RoomPicture(std::string("awards3_") + item))}});
  }
  shelf.Take({.item = "powerbutton3", .energy = Energy::kNone});
  shelf.Take({.item = "bulb",
              .energy = Energy::kUse,
              .then = {If({"get_powerbutton3"}, {}, {Run("get_powerbutton3")})}});
}

}  // namespace sb
