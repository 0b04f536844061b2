/*
 * Gives a story room its shared behaviour: ambience, first visit, opening film, remarks on a press
 * and the way out to another room. Most of it turns on the step "opn_<room>": until that is done,
 * an entry plays the opening or completes the visit, and afterwards `FirstVisit` does nothing. An
 * opening film in `OpenWithFilm` marks the step in `EndFilm`, whereas one named through
 * `OpenFirstVisitWith` leaves it to `FirstVisitComplete`. Acts outside any step are performed on
 * the stage of the room's own section.
 */
#include "game/script/location.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/core/names.h"
#include "game/core/step_names.h"
#include "game/hubs.h"
#include "game/script/row_check.h"

namespace sb {
namespace {

// A room switch that is not a cross-fade: half a second out to black and half a second in.
constexpr float kSwitchThroughBlack = 1;
// How often a film that has come on meanwhile is asked whether it is over.
constexpr float kFilmRecheck = 0.25f;

// The bar and the buttons come back once no film is on: a film that the room starts on arrival keeps them
// away until its end.
void ReturnHudAfterFilms(const Context& level, float delay) {
  // Each check that still finds a film sets a new timer, so the wait has no upper limit. The
  // callback holds a copy of the context and does not depend on the caller's reference.
  level.ld.StartTimer(delay, [level] {
    if (level.interface.GetDialogVideoActive()) return ReturnHudAfterFilms(level, kFilmRecheck);
    level.ld.SetWidgetsVisible(WidgetPreset::kDialogVideoHide, true);
  });
}

}  // namespace

std::string Location::Word() const { return GetObjectName(Name()); }

std::string Location::RoomPicture(const std::string& part) const { return "spr_" + Word() + "_zz_" + part; }

std::string Location::Shadow(const std::string& zone, const std::string& item) {
  return ShadowOf("spr_" + zone + "_" + item);
}

std::string Location::SearchGate(const std::string& search) const { return "gho_" + Word() + "_" + search; }

std::string Location::MiniGameGate(const std::string& game) const { return MiniGameGateOf(Word(), game); }

void Location::CloseSearchWhenWon(const std::string& search, steps::ReactionRow after) {
  after.step = WinStepOf(search);
  // Put in front of the caller's own effects, so the gate is disabled before they run. The row is
  // taken by value, and the caller's copy keeps its own step and list.
  after.end.insert(after.end.begin(), steps::Disable(SearchGate(search)));
  Room().React(after);
}

steps::Effect Location::FollowLooks() const {
  return steps::Effect([this](const steps::Stage& /*stage*/) {
    const PlaceFactsBook& book = modules.Facts();
    const auto facts = std::ranges::find(book, Name(), &NamedPlaceFacts::place);
    if (facts == book.end()) return;
    std::string suffix;
    for (const PlaceFacts::LookChange& change : facts->facts.looks) {
      // There is no break on purpose of order: with looks A then B both done, B's suffix wins.
      // With none done the empty suffix is stored, which clears an earlier one.
      if (ld.CheckRequirements(change.step)) suffix = change.suffix;
    }
    ld.SetMinibackPostfixForRoom(Name(), suffix, cmn.ActiveProgressType());
  });
}

steps::Section Location::Room() { return steps::Section::OfRoom(*this, *this, Word(), after_remarks_); }

steps::Section Location::Zone(const std::string& zone, const steps::ZoneTraits& traits) {
  return steps::Section::OfZone(*this, *this, Word(), zone, traits, after_remarks_);
}

void Location::Reset() { ResetSkip(&ZonePuzzle::Reset); }
void Location::Skip() { ResetSkip(&ZonePuzzle::Skip); }

void Location::ResetSkip(void (ZonePuzzle::*command)()) {
  for (const auto& puzzle : puzzles_) {
    // Only the puzzle whose zone is open gets the command; with no such zone open the call does
    // nothing.
    if (common.GetCurrentSubRoom() == "zz_" + puzzle->Word()) (*puzzle.*command)();
  }
}

void Location::Do(const steps::Acts& acts) { steps::Perform(Room().GetStage(), acts); }

void Location::RemarkOnPress(const std::string& object, const std::string& remark) {
  RemarkOnPress(object, {{.remark = remark}});
}

void Location::RemarkOnPress(const std::string& object, const std::vector<RemarkAfter>& remarks) {
  References names = {{.name = object}};
  std::vector<std::pair<steps::Names, std::string>> texts;
  for (const RemarkAfter& each : remarks) {
    names.push_back(steps::RemarkText(each.remark));
    texts.emplace_back(each.after, names.back().name);
  }
  steps::DeclareRow(Room().GetStage(), object, names);
  scene[object].On(Event::kPress, [this, texts = std::move(texts)] {
    // Searches from the back: of three remarks whose first two are due, the third is passed over
    // and the second shown. If none is due, the press shows nothing.
    const auto latest = std::find_if(texts.rbegin(), texts.rend(),
                                     [this](const auto& text) { return ld.CheckRequirements(text.first); });
    if (latest != texts.rend()) ld.ShowBbt(latest->second);
  });
}

void Location::StartAmbience() { ld.SoundEnv("aud_" + Word() + "_env"); }

void Location::BlackOutUntilVideo(const std::string& trigger, const std::string& video_step) {
  const bool pending = ld.CheckRequirements(trigger) && !ld.CheckRequirements(video_step);
  // The colour is set in both cases, because a room blacked out earlier would otherwise stay black
  // after its video was seen.
  scene[Name()].SetColor(pending ? Color{0, 0, 0} : Color{1, 1, 1});
}

bool Location::DarkUntilArrivalFilm(const std::string& video_step) {
  const bool seen = ld.CheckRequirements(video_step);
  scene[Name()].SetColor(seen ? Color{1, 1, 1} : Color{0, 0, 0});
  return seen;
}

steps::Effect Location::Daylight() {
  return [this] { scene[Name()].SetColor(Color{1, 1, 1}); };
}

// Leaving blacked out, as a chapter's end does, the bar and the buttons keep away over the dark, and over the
// film that the next room may open with.
void Location::MoveOnTo(const std::string& room, Leaving look) {
  if (look == Leaving::kBlackedOut) {
    scene[Name()].SetColor(Color{0, 0, 0});
    ld.SetWidgetsVisible(WidgetPreset::kDialogVideoShow, false, /*fast=*/true);
    // The first check comes after 1 + 0.25 = 1.25 seconds, when the switch is over and a film that
    // the next room opens with can already be seen to be on.
    ReturnHudAfterFilms(*this, kSwitchThroughBlack + kFilmRecheck);
  }
  cmn.ActiveProgress().common.currentroom = room;
  common.GotoRoom(room);
}

// The room stays black behind the credits; the saved room is left as it is, so that the credits return to
// the menu and not here.
void Location::EndStory(const std::string& analytics_event, const std::string& finished_part) {
  engine.platform.bridge.SendAnalytics(analytics_event, {});
  common_impl.LogEvents_IsAllProgressDone(finished_part);
  scene[Name()].SetColor(Color{0, 0, 0});
  common.MenuCredits("game");
}

void Location::OpenWithFilm(const OpeningFilm& film) {
  if (ld.CheckRequirements("opn_" + Word())) {
    StartAmbience();
  } else {
    PlayFilm(film);
  }
}

void Location::PlayFilm(const OpeningFilm& film) {
  ld.SetWidgetsVisible(WidgetPreset::kDialogVideoShow, false, /*fast=*/true);
  scene[film.video].AttachTo(Name());
  // A skip and the film's natural end both lead to `EndFilm`. The callbacks copy the film, since
  // the caller's reference may be gone when they run.
  interface.DialogVideoShow("", {.block_input = true, .skip_func = [this, film] { EndFilm(film); }});
  Invoke(film.started);
  ld.StartTimer(0, [this, film] {
    scene[film.video].PlayVideo([this, film] { EndFilm(film); });
    if (!film.voice.empty()) ld.SoundVoice(film.voice);
    ld.SoundVid(film.sound);
  });
}

void Location::EndFilm(const OpeningFilm& film) {
  const std::string step = "opn_" + Word();
  cmn.SetEventDone(step);
  cmn.CallEventHandler(step);
  interface.DialogVideoHide();
  Invoke(film.ended);

  // A skip arrives while the film is still running, so it is stopped before its picture fades.
  scene[film.video].SetPlaying(false);
  steps::Acts acts = {steps::Locked({steps::Fade(film.video, 0, film.fade, Ease::kIn)}),
                      steps::Delete(film.video), steps::Remark(step)};
  acts.insert(acts.end(), film.after.begin(), film.after.end());
  Do(acts);
  ld.SetWidgetsVisible(WidgetPreset::kDialogVideoHide, true);
  StartAmbience();
}

void Location::FirstVisit() {
  if (ld.CheckRequirements("opn_" + Word())) return;
  if (opening_film_.empty()) return CompleteFirstVisit();
  // If the named action is not found the visit stays incomplete, and the next entry tries the
  // opening again.
  if (!RunAction(opening_film_)) engine.log.ReportMissing(Missing::kAction, opening_film_);
}

steps::Act Location::FirstVisitComplete() {
  return [this] { CompleteFirstVisit(); };
}

steps::Act Location::OpeningRemark() {
  return [this] { ld.ShowBbtOpn(Name()); };
}

void Location::CompleteFirstVisit() {
  const std::string step = "opn_" + Word();
  // Makes a second call harmless: the step is raised and the remark shown only by the call that
  // marks it.
  if (ld.CheckRequirements(step)) return;
  cmn.SetEventDone(step);
  cmn.CallEventHandler(step);
  if (!opening_remark_held_) ld.ShowBbtOpn(Name());
}

void Location::TraceStrayItemInput(const std::string& hub) {
  // Goes two levels down, from the hub to its items and on to their parts. Only the parts are
  // tested, not the items themselves.
  for (const std::string& item : scene[hub].Children()) {
    for (const std::string& part : scene[item].Children()) {
      if (scene[part].Input()) engine.log.Trace("Error in inv object " + part + " why input is on?");
    }
  }
}

}  // namespace sb
