#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "game/places/place_module.h"
#include "game/script/section.h"
#include "game/script/zone_puzzle.h"

namespace sb {

// The base of a story location. A location states its steps in `Init`, section by section, and gets the
// rest from here: its ambience on every entry, and its first-visit step with the optional remark.
class Location : public PlaceModule {
 public:
  using PlaceModule::PlaceModule;

  void PreOpen() override { StartAmbience(); }
  void Open() override { FirstVisit(); }
  // Both go to the mini-game of the open zone, if it has one.
  void Reset() override;
  void Skip() override;

  // Makes a puzzle of one of its zones, and keeps it for the level.
  template <class Puzzle, class... Arguments>
  Puzzle& Host(const steps::Section& zone, Arguments&&... arguments) {
    puzzles_.push_back(std::make_unique<Puzzle>(zone, std::forward<Arguments>(arguments)...));
    return static_cast<Puzzle&>(*puzzles_.back());
  }

 protected:
  // Its name without "rm_".
  std::string Word() const;
  // The room's own small picture of a part of one of its zones, "spr_<room>_zz_<part>":
  // RoomPicture("saltbox1_chain").
  std::string RoomPicture(const std::string& part) const;
  // The shadow that a thing lying in a zone casts, left behind or shown again around its take:
  // "spr_<zone>_<item>_sh".
  static std::string Shadow(const std::string& zone, const std::string& item);
  // The gate into one of the room's hidden-object scenes, "gho_<room>_<search>". A step opens it by naming
  // it in `enables` or `logic`.
  std::string SearchGate(const std::string& search) const;
  // The gate into a search of this room closes for good once the search is won. `after` adds what else the
  // win leaves in the room; its step is filled in.
  void CloseSearchWhenWon(const std::string& search, steps::ReactionRow after = {});
  // The gate into one of the room's mini-games, "gmg_<room>_<game>", opened as a search's gate is. Each room
  // closes it at its own moment: at the win, after a look back at what the win changed, or once the prizes
  // left in the game are taken.
  std::string MiniGameGate(const std::string& game) const;

  // What its chapter's frame has each kind of its steps end with, for the sections asked for after this.
  void EndStepsAs(const steps::AfterRemarks& after) { after_remarks_ = after; }
  steps::Section Room();
  // Defines the zone ("saltbox1") when first asked for, which is when the traits count.
  steps::Section Zone(const std::string& zone, const steps::ZoneTraits& traits = {});

  // For the `logic` of each step that its facts' `looks` name, and of a step that marks one of them done:
  // stores the suffix of the last of them done for its small picture, which the saved game, the play choice
  // and the map show. A step's logic runs as it ends and whenever a saved game is rebuilt.
  steps::Effect FollowLooks() const;

  // Performs acts outside any step, as from a life-cycle call.
  void Do(const steps::Acts& acts);
  // A press on the object shows the remark ("tailorsdoor" shows "bbt_tailorsdoor") for as long as the object
  // takes input: the word for a thing that invites a press and leads nowhere, such as a locked door. The
  // content check asks the scene for the object and the texts for the remark.
  void RemarkOnPress(const std::string& object, const std::string& remark);
  // A remark that follows the story, for a thing whose look the steps change: a press shows the last of the
  // remarks whose steps are all done, so a box that has been opened no longer says that it is shut.
  struct RemarkAfter {
    steps::Names after;
    std::string remark;
  };
  void RemarkOnPress(const std::string& object, const std::vector<RemarkAfter>& remarks);

  void StartAmbience();
  // The film that opens a chapter in its first room. It lies in the room, so that it fades in with it and
  // the room is never seen first. The first visit, "opn_<room>", is marked at the film's end, seen or
  // skipped, so a quit during the film plays it again.
  struct OpeningFilm {
    std::string video;
    std::string sound;
    std::string voice;  // None if empty.
    float fade = 0;     // Seconds the film takes to fade out over the room.
    Callback started;   // Once the film is on screen, before it plays.
    Callback ended;     // Once the film's frame is gone, before it fades.
    steps::Acts after;  // What follows the first visit's remark.
  };
  // For `PreOpen`: the film on the first visit, the ambience on every later one and after the film.
  void OpenWithFilm(const OpeningFilm& film);
  // For `PreOpen`: the room is black while a video that follows `trigger` has yet to be seen to its end.
  void BlackOutUntilVideo(const std::string& trigger, const std::string& video_step);
  // For `PreOpen` of a room whose arrival film is its first sight of it: black from the first arrival until
  // `video_step` is done, seen or skipped, and true once it is. The film's row ends with `Daylight()`.
  bool DarkUntilArrivalFilm(const std::string& video_step);
  steps::Effect Daylight();
  // Carries the story to another room once a film has shown the way there. The room switch saves, so the
  // saved room is set first. Blacked out, this room stays dark behind the film's end on the way out.
  enum class Leaving { kAsItIs, kBlackedOut };
  void MoveOnTo(const std::string& room, Leaving look = Leaving::kAsItIs);
  // A closing film has ended: reports the story part ("main_game", "bonus_game") complete and hands over
  // to the credits.
  void EndStory(const std::string& analytics_event, const std::string& finished_part);
  // Marks and raises "opn_<room>" unless it is done, or plays the room's opening first where it has one.
  void FirstVisit();
  // A room whose first visit opens with a film, and perhaps with a conversation that the film leads into:
  // until "opn_<room>" is done, every entry plays `film` from its start, seen before or not, and the visit
  // is complete only where the opening ends: at `FirstVisitComplete()` in the `closing` of a film that is the
  // whole opening, or in the `then` of a conversation that ends it. So a quit in the middle of it brings the
  // whole opening again. The film's row is `repeatable`.
  void OpenFirstVisitWith(const std::string& film) { opening_film_ = film; }
  // Marks and raises "opn_<room>" and shows the room's remark for it, once.
  steps::Act FirstVisitComplete();
  // A room whose first visit says nothing: its remark for it, "bbt_opn_<room>", comes instead where the
  // step that shows the room ends, through `OpeningRemark()`.
  void HoldOpeningRemark() { opening_remark_held_ = true; }
  steps::Act OpeningRemark();
  // A diagnostic for the opening location: a part of an item in the bar that takes input would swallow
  // the press that should start its drag, so each is named in the log. `hub` is the chapter's item hub.
  void TraceStrayItemInput(const std::string& hub);

 private:
  void ResetSkip(void (ZonePuzzle::*command)());
  void PlayFilm(const OpeningFilm& film);
  void EndFilm(const OpeningFilm& film);

  void CompleteFirstVisit();

  std::vector<std::unique_ptr<ZonePuzzle>> puzzles_;
  std::string opening_film_;  // The step that the first visit opens with; none if empty.
  bool opening_remark_held_ = false;
  steps::AfterRemarks after_remarks_;
};

}  // namespace sb
