#include "game/port/gate_lights.h"

#include <algorithm>
#include <span>

#include "game/core/names.h"
#include "game/hubs.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr std::string_view kFocusSuffix = "_focus";
constexpr float kShortestPulse = 1.5f;
constexpr float kLightOffTime = 0.1f;
constexpr bool kLit = true;
constexpr bool kDark = false;  // Until the location's step opens the way, if one does.

struct Exit {
  const char* place;
  const char* destination;
  bool lit;
};

// The exits of places that are not built yet; a built place states its own.
// clang-format off
constexpr Exit kMainStoryExits[] = {
    {"ho_fabrics2", "tailorshop2", kLit},
    {"ho_forgottenstuff2", "townsquare2", kLit},
    {"ho_indarkness3", "mayusapartment3", kLit},
    {"ho_secretdoor2", "kiosk2", kLit},
    {"ho_startfax3", "reception3", kLit},
    {"mg_intercomlock3", "outsideentrance3", kLit},
    {"mg_makesandwich3", "kitchen3", kLit},
    {"mg_parrot3", "reception3", kLit},
    {"rm_kiosk2", "townpark2", kLit},
    {"rm_mayusapartment3", "outsideentrance3", kLit},
    {"rm_samsbedroom3", "mayusapartment3", kLit},
    {"rm_sewingstreet2", "snowyalley2", kLit},
    {"rm_snowyalley2", "townsquare2", kLit},
    {"rm_tailorshop2", "sewingstreet2", kLit},
    {"rm_townpark2", "townsquare2", kLit},
    {"rm_mayusapartment3", "samsbedroom3", kDark},
    {"rm_outsideentrance3", "mayusapartment3", kDark},
    {"rm_outsideentrance3", "townsquare2", kDark},
    {"rm_reception3", "jacobshouse3", kDark},
    {"rm_reception3", "samsbedroom3", kDark},
    {"rm_samsbedroom3", "reception3", kDark},
    {"rm_sewingstreet2", "tailorshop2", kDark},
    {"rm_snowyalley2", "sewingstreet2", kDark},
    {"rm_townpark2", "kiosk2", kDark},
    {"rm_townsquare2", "outsideentrance3", kDark},
    {"rm_townsquare2", "townpark2", kDark},
    {"rm_townsquare2", "snowyalley2", kDark},
    {"rm_townsquare2", "entrypoint", kDark},
};

constexpr Exit kBonusChapterExits[] = {
    {"ho_basementext", "outsidehouseext", kLit},
    {"ho_frostext", "entrypointext", kLit},
    {"ho_grisellostoryext", "caveext", kLit},
    {"ho_sophisticatedlockext", "outsideparkext", kLit},
    {"mg_ancientriddleext", "mayorsofficeext", kLit},
    {"mg_attackext", "catstownparkext", kLit},
    {"mg_embroideryext", "juscelinashouseext", kLit},
    {"mg_placinggiftsext", "catstownparkext", kLit},
    {"rm_catstownparkext", "outsideparkext", kLit},
    {"rm_caveext", "catstownparkext", kLit},
    {"rm_juscelinashouseext", "outsidehouseext", kLit},
    {"rm_mayorsofficeext", "entrypointext", kLit},
    {"rm_outsidehouseext", "outsideparkext", kLit},
    {"rm_outsideparkext", "mayorsofficeext", kLit},
    {"rm_tailorshouseext", "outsidehouseext", kLit},
    {"rm_catstownparkext", "caveext", kDark},
    {"rm_entrypointext", "mayorsofficeext", kDark},
    {"rm_mayorsofficeext", "outsideparkext", kDark},
    {"rm_outsidehouseext", "tailorshouseext", kDark},
    {"rm_outsidehouseext", "juscelinashouseext", kDark},
    {"rm_outsideparkext", "outsidehouseext", kDark},
    {"rm_outsideparkext", "catstownparkext", kDark},
};
// clang-format on

GateLightEntry EntryOf(const std::string& place, const std::string& destination, bool lit) {
  const std::string gate = "grm_" + GetObjectName(place) + "_" + destination;
  return {place, gate + std::string(kFocusSuffix), lit};
}

bool IsBonusPlace(const std::string& place) { return place.ends_with("ext"); }

// The registered places' own exits, then the listed ones of places that state none.
std::vector<GateLightEntry> ListOf(const PlaceFactsBook& places, bool bonus, std::span<const Exit> unbuilt) {
  std::vector<GateLightEntry> list;
  for (const NamedPlaceFacts& place : places) {
    if (IsBonusPlace(place.place) != bonus) continue;
    for (const PlaceFacts::ExitLight& exit : place.facts.exits)
      list.push_back(EntryOf(place.place, exit.destination, exit.lit));
  }
  for (const Exit& exit : unbuilt) {
    const auto stated = [&exit](const NamedPlaceFacts& place) { return place.place == exit.place; };
    if (std::ranges::none_of(places, stated)) list.push_back(EntryOf(exit.place, exit.destination, exit.lit));
  }
  return list;
}

// The lists name exits that a level need not have.
void ClearHover(const Obj& object) {
  if (object.Exists()) object.SetHandler(Event::kEnter, {}).SetHandler(Event::kLeave, {});
}

}  // namespace

std::vector<GateLightEntry>& GateLights::GetCurListGates() {
  if (!list_gates_) {
    const PlaceFactsBook& places = modules.Facts();
    list_gates_ = {ListOf(places, false, kMainStoryExits), ListOf(places, true, kBonusChapterExits), {}};
  }
  const std::string& chapter = profile_state.Current().common.chapter;
  if (chapter.ends_with('2') || chapter.ends_with('t')) return (*list_gates_)[1];
  return chapter.ends_with('3') ? (*list_gates_)[2] : (*list_gates_)[0];
}

void GateLights::GrmLightOn(const std::string& room_name) {
  for (const GateLightEntry& entry : GetCurListGates()) {
    if (entry.place != room_name) continue;
    if (entry.lit && scene[entry.focus].Exists()) {
      SetRunning(scene[entry.focus], true);
      StartPulse(entry.focus);
    }
    ClearHover(scene[entry.focus.substr(0, entry.focus.size() - kFocusSuffix.size())]);
  }
}

void GateLights::GrmEventLightOn(const std::string& focus) {
  for (GateLightEntry& entry : GetCurListGates()) {
    if (entry.focus == focus && !std::exchange(entry.lit, true)) StartPulse(focus);
  }
}

void GateLights::GrmEventLightOff(const std::string& focus) {
  for (GateLightEntry& entry : GetCurListGates()) {
    if (entry.focus != focus) continue;
    entry.lit = false;
    ClearHover(scene[focus]);
    scene[focus].AnimateTo(Prop::kAlpha, 0, kLightOffTime);
  }
}

// Each highlight fades in, holds, fades out and rests at a pace of its own.
void GateLights::StartPulse(const std::string& focus) {
  const float pace = kShortestPulse + engine.random.Real();
  ClearHover(scene[focus]);
  scene[focus].AnimateLoop(Prop::kAlpha, {{0, Ease::kLinear, 0},
                                          {pace * 0.5, Ease::kLinear, 1},
                                          {pace, Ease::kLinear, 1},
                                          {pace * 1.5, Ease::kLinear, 0},
                                          {pace * 1.8, Ease::kLinear, 0}});
}

}  // namespace sb
