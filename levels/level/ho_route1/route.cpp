/*
 * Runs a hidden-object search as a walk along a route, one zone of finds per stop. Arriving at a
 * stop saves it and opens its zone; the last find there closes the zone, and the next stretch is
 * drawn up to the following stop. This repeats until the route's end, which finishes the scene
 * without a dialog. The current stop is held in `stage_`, where 0 means that the walk has not
 * begun.
 */
#include "levels/level/ho_route1/route.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/core/saved_fields.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kWalkSound[] = "aud_see_way_ho_mainstreet1";
constexpr float kWalkSoundFade = 0.25;

struct RouteState {
  int level = 0;
};

void SavedFields(auto& field, RouteState& state) { field("level", state.level); }

// Both ends are legal: 0 is a fresh game, and kRouteEnd a route walked to its end.
bool IsValid(const RouteState& state) { return state.level >= 0 && state.level <= kRouteEnd; }

}  // namespace

void Route::Init() {
  DefineSearch({.owner = "mainstreet1", .tutorial = "newho2"}, SearchEnding::kDirect);
  for (int stage = kRouteStages; stage >= 1; --stage) {
    ZoneRecord& zone = subroom.Define(RouteZone(stage));
    zone.PreOpen = [this, stage] { view_.SetZoneOpened(stage, true); };
    zone.PreClose = [this, stage] { view_.SetZoneOpened(stage, false); };
  }
  ItemFound = [this](const std::string&) {
    view_.ShowCollected();
    if (IsStageFound()) EndStage();
  };
}

void Route::PreOpen() {
  view_.Build();
  SearchFrame::PreOpen();
  stage_ = LoadBoard<RouteState>(Record().state, IsValid).level;
  view_.ShowPath(stage_);
  view_.ShowCollected();
}

void Route::Open() {
  // A game saved between a stage's last find and the next stop has nothing left to click where it stands.
  if (stage_ == 0 || IsStageFound()) {
    NextStage();
  } else if (stage_ == kRouteEnd) {
    EndDirectly();
  }
  SearchFrame::Open();
}

void Route::Close() { interface.TaskPanelShowTextPanel(Word()); }

std::vector<TaskPanelEntry> Route::TaskList() const {
  std::vector<TaskPanelEntry> list;
  for (int stage = 1; stage <= kRouteStages; ++stage) {
    for (const std::string& task : RouteTasks(stage)) {
      interface.TaskPanelTaskAdd(list, task, 1, false, {{RouteGate(stage)}, {ObjectOf(task)}});
    }
  }
  return list;
}

void Route::ShowPanel() {
  SearchFrame::ShowPanel();
  interface.TaskPanelHideTextPanel(Word());
}

bool Route::IsStageFound() const {
  const auto is_found = [this](const std::string& task) { return common_impl.IsFindedTask(Word(), task); };
  // The stage check comes first because the start and the end of the route are no stops with tasks
  // of their own.
  return IsRouteStage(stage_) && std::ranges::all_of(RouteTasks(stage_), is_found);
}

void Route::EndStage() {
  if (!ld.Lock(true)) return;
  const auto close_zone = [this] {
    ld.SubRoom.Close();
    ld.StartTimer(0, [this] {
      // NextStage takes the lock for itself, so this one is given back first.
      ld.Lock(false);
      NextStage();
    });
  };
  if (completion_requested_) {
    close_zone();
  } else {
    ld.StartTimer(0, close_zone);
  }
}

void Route::NextStage() {
  if (!ld.Lock(true)) return;
  // Only memory changes here. A game left during the stretch reloads the previous stop, and Open
  // then starts the same stretch again.
  ++stage_;
  // The sound loops until Arrive stops it.
  ld.SoundSfx(kWalkSound, {.fade = kWalkSoundFade, .loop = true});
  view_.DrawStretch(stage_, [this] { Arrive(); });
}

void Route::Arrive() {
  view_.ShowPath(stage_);
  ld.SoundSfxStop(kWalkSound, kWalkSoundFade);
  Record().state = ToSaved(RouteState{stage_});
  ld.Lock(false);
  if (stage_ == kRouteEnd) return EndDirectly();
  ld.StartTimer(0, [this, gate = RouteGate(stage_)] { ld.Gate_MDown(gate, scene[gate].Pos()); });
}

// The panel asks for this after the twelfth find too, when the last stretch is under way already. The
// route's end wins the scene.
void Route::EndWithoutDialog() {
  // The exchange marks the request even when the method returns here. After the twelfth find the
  // stage is already kRouteStages, so the ending started by ItemFound simply carries on.
  if (std::exchange(completion_requested_, true) || stage_ >= kRouteStages) return;
  ld.SubRoom.Close();
  // Jumping to the last stop lets EndStage and NextStage walk the final stretch as usual. With the
  // request marked, EndStage closes the zone at once instead of on a timer.
  stage_ = kRouteStages;
  view_.ShowPath(stage_);
  EndStage();
}

}  // namespace sb
