#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/script/stage.h"

// The rows of a place's step table. Fields stand in the order in which things happen, and most are
// left out: an empty name is derived by the convention in its comment, where <place> is the zone, item or
// room that the step belongs to. These fields recur:
//
//   begin     effects at the start; the step's own pick, drop or click place is deleted without asking
//   clip      played first, under the general lock, and left on its last frame
//   show      acts after the clip, under the lock
//   end       effects that give the final look, while the place's room is on screen
//   enables   objects that become visible and take input; `logic` is for other such effects. Both run
//             at once wherever the player is, because the hint reads them.
//   then      acts after the lock is released and the optional remark "bbt_after_<step>" is shown
namespace sb::steps {

// The word that the energy gate is asked with.
enum class Energy { kNone, kGet, kUse, kClick };

// The kinds of step of a place whose end shows the optional remark "bbt_after_<step>", where the texts have
// one. A chapter's frame says which kinds speak; in a story chapter they all do.
struct AfterRemarks {
  bool takes = true;
  bool uses = true;
  bool clicks = true;
  bool openings = true;  // The first opening of a close-up.
  bool notes = true;
  bool videos = true;
  bool talks = true;
  bool wins = true;  // Of a puzzle or a small search played in the place itself.

  // A frame in which one kind of step alone speaks.
  static constexpr AfterRemarks Only(bool AfterRemarks::*kind) {
    AfterRemarks after = {false, false, false, false, false, false, false, false};
    after.*kind = true;
    return after;
  }
};

struct Clip {
  std::string animation;
  std::string name;
  std::optional<std::string> sound;  // "aud_<step>_<room>"; for a need "aud_xx_<item>_<room>".
  bool rests = true;                 // False leaves the final pose to `end`.
};

// Steps that finish one thing together. The last of them plays `show` after its own; the rest applies
// once all are done.
struct Group {
  Names steps;
  Acts show;
  Effects end;
  Names enables;
  Effects logic;
};

// "get_<item>". With a clip, a show or a group it runs under the lock like a use; otherwise at once.
struct TakeRow {
  std::string item;
  std::string sprite;            // "spr_<place>_<item>"
  std::string pick_zone;         // "gfx_<place>_<item>"; the scene need not have one.
  std::string flies_from;        // What leaves the scene for the bar, where it is not the sprite.
  std::string set;               // The collectable set ("valve") that it is a piece of.
  std::string gives;             // The inventory item, where it is neither <item> nor the set.
  bool compound = false;         // It opens as a close-up instead of being dragged.
  std::optional<Energy> energy;  // "get"; none in a close-up.
  // The room's small picture of it, deleted with the final look: "spr_<room>_zz_<zone>_<item>" where the
  // scene has one. A picture of another name is given here.
  std::string room_picture;
  // The shadow that it casts where it lies, which goes with it: "<sprite>_sh" where the scene has one. A
  // shadow of another name is given here.
  std::string shadow;
  Names takes_along;  // Things of the same place that come with it in one reach, if the player has not.
  Acts before;        // After the energy gate, before anything else.
  Effects begin;
  Clip clip;
  Acts show;
  bool flies_after_show = false;
  Group group;
  Effects end;
  Names enables;
  Effects logic;
  Acts then;
};

// What a press on a drop place without its item does: an optional clip, then a remark.
struct Need {
  std::string animation;
  std::string clip;
  std::optional<std::string> sound;
  std::string remark;  // "need_<item>"
  Names only_after;
  Acts instead;  // Replaces all of the above.
};

// "use_<item>", or "use_<item>_<where>" for an item that has several uses.
struct UseRow {
  std::string item;
  std::string where;
  std::string drop_place;  // "gfx_<place>_<item>[_<where>]_zone"
  Energy energy = Energy::kUse;
  Need need;
  Names takes_along;  // Items of the same place that it picks up if the player has not.
  // Before its energy gate, whatever that answers: a take that the use brings along, with a check of its own.
  Effects ahead;
  Acts before;
  Effects begin;
  Clip clip;
  Acts show;
  Group group;
  bool done_by_later_step = false;  // A conversation that it starts marks it, through `completes`.
  // The <id> of a conversation of its room that follows at once: its click place is enabled, it starts
  // after `then`, and only its end marks this step done, so that quitting in between leaves both undone.
  std::string leads_into_talk;
  Effects end;
  Names enables;
  Effects logic;
  Acts then;
};

// "clk_<name>": a click, an automatic step or the end of a puzzle. Also "win_<name>".
struct ClickRow {
  std::string name;
  std::string click_place;       // "gfx_<place>_<step>_zone"
  bool pressable = true;         // False when only a puzzle runs it, and the place is just the hint's mark.
  std::optional<Energy> energy;  // "clk"; none for a win.
  // The steps, as a rule a hosted win, that this one follows of itself: once all are done its click place
  // is enabled, and every opening of the place runs it while it is not done, as after leaving or quitting.
  Names follows;
  // Its catch-up runs before the place's own `Open` rather than after it, ahead of what that offers.
  bool catches_up_first = false;
  Callback hint;         // Replaces the hint's pointer.
  Names requires_steps;  // Until they are done, a press only performs `otherwise`.
  Acts otherwise;
  Acts before;
  Effects begin;
  Clip clip;
  Acts show;
  Group group;
  bool done_by_later_step = false;  // As for a use.
  std::string leads_into_talk;      // As for a use.
  Names completes;                  // Other steps that are marked done with it.
  // False for a click that leaves its zone open even as the zone's last row, such as a note that opens
  // for reading: closing the zone first would take the note away unread.
  bool finishes_place = true;
  // Its action runs again once it is done, as that of a note that runs its step at every reading.
  bool repeatable = false;
  // Whether its end shows "bbt_after_<step>", where this one click does not end as its place's clicks do.
  std::optional<bool> remark_after;
  Effects end;
  Names enables;
  Effects logic;
  Acts then;
};

// "clk_<name>": a story video in the video dialog. <film> is the name without a leading "vid".
struct VideoRow {
  std::string name;
  std::string video;                 // "vid_<room>_vid_<film>"
  std::optional<std::string> sound;  // "aud_vid_<film>_<room>"
  std::string voice;
  Energy energy = Energy::kNone;
  Names follows;                  // As for a click.
  bool catches_up_first = false;  // As for a click.
  // Its action runs again once it is done, as a room's opening film does until its first visit is complete.
  bool repeatable = false;
  Effects begin;
  // As the film ends or is skipped, before its dialog closes and the step is marked done: what a room's
  // opening film completes, so that the visit is over by the time the film's end opens the room.
  Acts closing;
  Names completes;
  Effects end;
  Names enables;
  Effects logic;
  Acts then;
};

// A paper that opens for reading. Until it is released, its zone never completes.
struct Paper {
  std::string closed;  // "spr_<place>_note"
  std::string opened;  // <closed>"_big"
  std::string remark;  // "<place>_note"
  bool released = false;
};

// "clk_<place>note": done when its paper is first put down. Its click place opens the paper too.
struct NoteRow {
  Paper paper;
  Energy energy = Energy::kClick;
  Effects end;
  Names enables;
  Effects logic;
  Acts then;
};

// Items that a character holds out at one phrase and lets go at a later one, or at the latest when the
// conversation ends or is skipped. Each also needs its `Take` row, with no energy.
struct Handover {
  Names items;
  int offered_at = 0;
  int collected_at = 0;             // 0 leaves it to the end, or to `Run("get_<first item>_collect")`.
  std::optional<std::string> hand;  // "anm_<room>_<id>_hand"; "" for none.
  std::string clip = "hand_give";
  Names nodes;  // "obj_<room>_<id>_item", then the same with "_2" ...
};

// "dlg_<room>_<id>". If the scene has "anm_<room>_<id>_face", its clip "talk" plays with each phrase.
struct TalkRow {
  std::string id;
  int count = 0;    // One more than the phrases shown: the call with this number closes it.
  Names character;  // Its standing figure, faded out meanwhile.
  Names speakers;   // By phrase, when there are several.
  Effects begin;
  std::vector<Handover> handovers;
  std::map<int, Acts> at_phrase;
  Acts at_close;  // Also on a skip.
  Names completes;
  Effects end;
  Names enables;
  Effects logic;
  Acts then;
};

// What a place does about a step of another module, as a rule the win of a scene that it hosts.
struct ReactionRow {
  std::string step;
  Names also_on;  // Further events that run it, once the step is done.
  Effects end;
  Names enables;
  Effects logic;
};

}  // namespace sb::steps
