/*
 * Lights or dims the badges on the wall from the profile's achievement record and answers clicks
 * and hovers on them. PreOpen calls LoadAch, which passes the badges through SetBadge and gathers
 * the won ones in first_list_. Open then walks that list, starts the effect of those not yet
 * marked in the record's done map, and marks them, so the load has to come first. A badge's name
 * is the common key: its place, scene objects, effect and texts are all found from it.
 */
#include "levels/menu/rm_achievements/achievements.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <map>

#include "game/hubs.h"
#include "game/toolkit/handlers.h"

namespace sb {
namespace {

constexpr std::array kFlagBadges{"ho_complete_task_3",  "ho_complete_task_5", "ho_complete_task_10",
                                 "ho_less_1min",        "ho_more_10min",      "ho_without_hint_all",
                                 "mg_without_skip_all", "coll_all",           "puzz_all",
                                 "mg_less_1min"};
// A counter lights the badge of a tier once its value is at least this number; the number is also
// the last part of the badge's name.
constexpr std::array kTiers{1, 3, 5, 10};

constexpr char kWallRoot[] = "obj_achievements_image_root";
constexpr char kEffects[] = "obj_achievements_appear_fxs";
constexpr char kPanel[] = "spr_achievements_achievement_back";
constexpr char kExitButton[] = "spr_achievements_button_main_menu";
constexpr char kDim[] = "_base";
constexpr float kMaxPreviewScale = 0.4f;
constexpr float kPanelGrowTime = 0.5f;
constexpr float kGlowTime = 0.3f;

// Where a badge stands on the wall, and how deep, so that neighbours overlap in one order.
struct Place {
  // Both positions are on the wall; the glow has its own, so that it need not move with the dim
  // picture.
  Vec2 lit;
  Vec2 dim;
  Vec2 glow;
  float depth;
};

// Rows of the wall: each family of achievements on its shelf. "ho_less_3min_1" has no row of its own and
// keeps the place the scene gives it.
const std::map<std::string, Place>& Layout() {
  static const std::map<std::string, Place> layout = [] {
    const std::array<std::array<const char*, 6>, 4> shelves{{
        {"ho_without_hint_1", "ho_without_hint_3", "ho_without_hint_5", "ho_without_hint_10",
         "ho_without_hint_all", "ho_complete_task_3"},
        {"mg_without_skip_1", "mg_without_skip_3", "mg_without_skip_5", "mg_without_skip_10",
         "mg_without_skip_all", "mg_less_1min"},
        {"", "ho_less_3min_3", "ho_less_3min_5", "ho_less_3min_10", "ho_less_1min", "ho_more_10min"},
        {"", "ho_complete_task_5", "ho_complete_task_10", "coll_all", "puzz_all", ""},
    }};
    std::map<std::string, Place> places;
    // Counts down by one for each badge placed, row by row. Empty cells use up no depth, so the 21
    // badges get 22 down to 2 without gaps.
    float depth = 22;
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 6; ++column) {
        const std::string badge = shelves.at(row).at(column);
        if (badge.empty()) continue;
        // Row 1, column 2 ("mg_without_skip_5") lands at 137 + 300 = 437 across and 164 + 116 =
        // 280 down.
        const Vec2 at{137 + 150.f * static_cast<float>(column), 164 + 116.f * static_cast<float>(row)};
        // The one badge whose dim picture sits a unit lower than its lit one.
        const Vec2 dim = badge == "ho_without_hint_all" ? Vec2{at.x, at.y + 1} : at;
        places[badge] = {.lit = at, .dim = dim, .glow = at, .depth = depth--};
      }
    }
    return places;
  }();
  return layout;
}

std::string Badge(const std::string& badge) { return "spr_achievements_" + badge; }
std::string Effect(const std::string& badge) { return "fx_achievements_" + badge; }

}  // namespace

std::vector<std::string> Achievements::Badges() {
  std::vector<std::string> badges(kFlagBadges.begin(), kFlagBadges.end());
  for (const char* counter : kCounterAchievements) {
    for (const int tier : kTiers) badges.push_back(fmt::format("{}_{}", counter, tier));
  }
  return badges;
}

void Achievements::Init() {
  room.Define(kName);
  scene[kExitButton].On(Event::kPress, [this] { GoBack(); });
  BindGlow(kExitButton, "achievements_button_main_menu");
  for (const std::string& badge : Badges()) {
    const Obj object = scene[Badge(badge)];
    // A badge the scene has no object for is passed over here and in SetBadge, so a name may be
    // listed before it is drawn.
    if (!object.Exists()) continue;
    object.On(Event::kPress, [this, badge] { ClkAch(badge); })
        .On(Event::kEnter, [this, badge] { AchMouseEnter(badge); })
        .On(Event::kLeave, [this, badge] { AchMouseLeave(badge); });
  }
  common_impl.SetButtonTextColor({"txt_achievements_button_main_menu"}, 40,
                                 common_impl.ButtonTextOutlineColor());
}

void Achievements::PreOpen() {
  // Known before the fade, so that an exit pressed while the screen fades in still leads back.
  RememberWayBack();
  // The panel starts each visit shrunk to nothing, and this flag lets the first click make it
  // grow.
  achievements_show_ = false;
  scene[kPanel].SetScale(0);
  // The menu level is left alone; in a chapter the interface is put away here and Close brings it
  // back under the same condition.
  if (!common.is_inmenunow) {
    interface.InterfaceSetVisible(false, true);
    interface.InterfaceSetInput(false);
  }
  LoadAch();
  HoldMap(true);
}

void Achievements::LoadAch() {
  const AchievementsRecord& record = profile_state.achievements;
  // Rebuilt on each visit, as Open must see only what the record holds now.
  first_list_.clear();
  for (const std::string badge : kFlagBadges) {
    const auto flag = record.flag.find(badge);
    const bool lit = flag != record.flag.end() && flag->second;
    SetBadge(badge, lit);
    if (lit) first_list_.push_back(badge);
  }
  for (const std::string counter : kCounterAchievements) {
    const auto value = record.counter.find(counter);
    for (const int tier : kTiers) {
      const std::string badge = fmt::format("{}_{}", counter, tier);
      SetBadge(badge, false);
      // Lower tiers stay lit along with higher ones: a value of 5 lights the badges for 1, 3 and 5
      // and leaves 10 dim.
      if (value != record.counter.end() && value->second >= tier) {
        SetBadge(badge, true);
        first_list_.push_back(badge);
      }
    }
  }
  // Done after the badges have been placed, because each effect takes its position from its badge,
  // converted to the coordinates of the effects' own parent.
  for (const std::string& badge : Badges()) {
    const Obj effect = scene[Effect(badge)];
    if (!effect.Exists() || !scene[Badge(badge)].Exists()) continue;
    effect.AttachTo(kEffects).SetPos(scene[Badge(badge)].PosIn(kEffects));
  }
}

void Achievements::SetBadge(const std::string& badge, bool lit) {
  const Obj object = scene[Badge(badge)];
  if (!object.Exists()) return;
  if (const auto place = Layout().find(badge); place != Layout().end()) {
    object.SetPos(lit ? place->second.lit : place->second.dim).SetZ(place->second.depth).AttachTo(kWallRoot);
    // The offset is measured from where the badge now stands, so SetPos must come before it. For
    // the dim "ho_without_hint_all", one unit lower, it is -1 down, which puts the glow back on
    // the same spot of the wall; for the others it is zero.
    scene[Badge(badge) + "_focus"].SetPos(place->second.glow - object.Pos());
  }
  object.SetAlpha(1).SetVisible(true).SetActive(true).SetInput(true);
  std::string picture = object.Res();
  // The suffix is cut off before it may be added again. Otherwise a badge still dim from an
  // earlier load would ask for a picture ending in "_base_base", and a newly won one would stay
  // dim.
  if (picture.ends_with(kDim)) picture.resize(picture.size() - std::string_view(kDim).size());
  object.SetRes(lit ? picture : picture + kDim);
}

void Achievements::Open() {
  RememberWayBack();
  for (const std::string& badge : first_list_) {
    // A badge with no entry yet reads as false and so counts as new; the next line marks it, and
    // later visits find it done.
    const bool is_new = !profile_state.achievements.done[badge];
    profile_state.achievements.done[badge] = true;
    if (const Obj effect = scene[Effect(badge)]; effect.Exists()) {
      // For a badge seen before, this also switches off an effect left on by the previous visit.
      effect.SetActive(is_new).SetVisible(is_new);
      if (is_new) effect.RestartParticles();
    }
  }
  ld.SoundHoTheme(true);
  ld.SoundEnv("aud_screen_env");
}

void Achievements::PreClose() {
  ld.SoundHoTheme(false);
  engine.audio.Stop(SoundFile("aud_ho_mus"), 1);
}

void Achievements::Close() {
  if (!common.is_inmenunow) {
    interface.InterfaceSetVisible(true, true);
    interface.InterfaceSetInput(true);
  }
  ld.SoundTheme(nullptr);
  HoldMap(false);
}

void Achievements::ClkAch(const std::string& badge) {
  // Later clicks of the same visit only change the texts on the panel that is already up.
  if (!achievements_show_) {
    achievements_show_ = true;
    scene[kPanel].SetScale(0).Animate(kScale,
                                      {{kPanelGrowTime, Ease::kLinear, kMaxPreviewScale, kMaxPreviewScale}});
  }
  scene["txt_achievements_name"].SetText("str_achievement_" + badge);
  const Obj description = scene["txt_achievements_description"];
  description.SetText("str_achievement_" + badge + "_description");
  // A collection still being gathered shows how far it has got.
  const AchievementsRecord& record = profile_state.achievements;
  // Replaces the general description only while something is missing. With 7 of 12 miniatures
  // found the text gets the parameters "7" and "12"; with all 12 the function returns early and
  // the description set above stays.
  const auto progress = [&](const auto& list, const char* text) {
    const auto count = std::ranges::count(list, true);
    if (count >= static_cast<long>(list.size())) return;
    description.SetText(text).SetParam(0, std::to_string(count)).SetParam(1, std::to_string(list.size()));
  };
  if (badge == "coll_all") progress(record.miniature, "str_achievement_morphing");
  if (badge == "puzz_all") progress(record.puzzle, "str_achievement_puzzle");
  if (badge == "morph_all") progress(record.morphtrash, "str_achievement_morphtrash");
  common.button_click_sound();
}

void Achievements::AchMouseEnter(const std::string& badge) {
  engine.SetCursor(CURSOR_HAND);
  const Obj glow = scene[Badge(badge) + "_focus"];
  // The time shrinks with the distance left, so the glow keeps one speed when the pointer returns
  // midway: from alpha 0.4 it needs 0.3 * 0.6 = 0.18 seconds.
  glow.AnimateTo(Prop::kAlpha, 1, kGlowTime * (1 - glow.Alpha()));
}

void Achievements::AchMouseLeave(const std::string& badge) {
  engine.SetCursor(CURSOR_DEFAULT);
  const Obj glow = scene[Badge(badge) + "_focus"];
  // The same speed on the way down: from alpha 0.4 it takes 0.12 seconds, and a glow that never
  // rose takes none.
  glow.AnimateTo(Prop::kAlpha, 0, kGlowTime * glow.Alpha());
}

void Achievements::Hide() { GoBack(); }

}  // namespace sb
