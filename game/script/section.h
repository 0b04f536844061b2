#pragma once

#include <string>

#include "game/script/acts.h"
#include "game/script/effects.h"
#include "game/script/step_rows.h"

namespace sb::steps {

struct Step;

struct ZoneTraits {
  bool round = false;
  std::string owner;      // The zone that it opens inside, without "zz_".
  bool ambience = false;  // Plays "aud_zz_<zone>_env" while it is open.
};

// The step table of one place: a room's own view, a zone, a compound item's close-up or a mini-game.
// Each row writes the step's hint, subscribes its handlers, publishes its action and binds the presses on
// its scene objects. A section is a handle: it may be dropped, and asked for again.
//
//   auto box = Zone("saltbox1");
//   box.Use({.item = "scoop",
//            .need = {"anm_saltbox1_salt", "hh_salt"},
//            .clip = {"anm_saltbox1_salt", "use_scoop"},
//            .end = {Hide(RoomPicture("saltbox1_salt"))},
//            .enables = {"spr_saltbox1_suctioncup"}});
class Section {
 public:
  // All names are given without their kind prefix. `after` is what its chapter's frame has each kind of
  // step end with.
  static Section OfRoom(const Context& context, Module& owner, const std::string& room,
                        const AfterRemarks& after = {});
  static Section OfZone(const Context& context, Module& owner, const std::string& room,
                        const std::string& zone, const ZoneTraits& traits = {},
                        const AfterRemarks& after = {});
  static Section OfCloseUp(const Context& context, Module& owner, const std::string& item,
                           const AfterRemarks& after = {});
  static Section OfMiniGame(const Context& context, Module& owner, const std::string& host_room,
                            const std::string& mini_game, const AfterRemarks& after = {});

  void Take(const TakeRow& row) const;
  void Use(const UseRow& row) const;
  void Click(const ClickRow& row) const;
  // A puzzle's win. A puzzle that was only started is replayed too, so its effects wait until it is done.
  void Win(const ClickRow& row) const;
  void Video(const VideoRow& row) const;
  void Note(const NoteRow& row) const;
  void Talk(const TalkRow& row) const;
  // A close-up's step "clk_<item>opn", which runs when it is first opened.
  void Opening(ClickRow row = {}) const;

  // A paper that belongs to no step.
  void Readable(const Paper& paper, const Callback& on_put_down = {}) const;
  void React(const ReactionRow& row) const;

  // After the place's own life-cycle call, on every visit.
  void OnPreOpen(const Acts& acts) const;
  void OnOpen(const Acts& acts) const;
  void OnPreClose(const Acts& acts) const;
  void OnClose(const Acts& acts) const;
  // Before the place's own `Open`, on every visit.
  void BeforeOpen(const Acts& acts) const;

  // Its name without the kind prefix.
  const std::string& Word() const { return place_.word; }
  // For plain code that wants to `Apply` effects or `Perform` acts.
  const Stage& GetStage() const { return stage_; }

 private:
  struct Place {
    std::string word;        // <place> in object names.
    std::string sound_word;  // <room> in sound names.
    std::string object;      // Its scene root.
    std::string bound_to;    // The room that must be on screen for its look to change.
    std::string hint_room;
    std::string gate;  // Empty for a room's own view.
    bool is_close_up = false;
    std::string room_pictures;  // "spr_<room>_zz_<zone>_" in a zone: the stem of the room's pictures of it.
    AfterRemarks after_remarks;
  };

  Section(const Context& context, Module& owner, Place place);
  Step Begin(const std::string& name, const std::string& spent_object, bool spent_is_optional = false,
             bool finishes_place = true) const;
  template <class Row>
  void Fill(Step& step, const Row& row) const;
  Step ClickStep(const std::string& name, const ClickRow& row) const;
  void LeadIntoTalk(Step& step, const std::string& talk) const;
  void Follow(const Step& step, const Names& triggers, bool catches_up_first) const;
  // Registers the step, and catches up every step that its `then` runs.
  void Publish(Step step) const;
  void AddNeed(const UseRow& row, const std::string& action) const;
  Paper Named(Paper paper) const;

  Stage stage_;
  Place place_;
};

}  // namespace sb::steps
