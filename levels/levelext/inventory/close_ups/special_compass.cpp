#include "levels/levelext/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kWaiting[] = "anm_specialcompassext_hh_compass";
constexpr char kGems[] = "anm_specialcompassext_use_jem";
constexpr char kJewelled[] = "anm_specialcompassext_hh_compass2";
constexpr char kPowder[] = "anm_specialcompassext_use_magicpowder";
constexpr char kForming[] = "anm_specialcompassext_get_magiccompasext";
constexpr char kCompass[] = "spr_specialcompassext_magiccompasext";
constexpr char kFinish[] = "clk_specialcompassextopn";
// The look that the last two clips leave: the needle settled, a frame past their ends.
constexpr float kSettled = 500;

const Names kParts = {"use_gemstoneext", "use_magicpowderext"};

Effect Alpha(const std::string& object, float alpha) { return Set(object, {{Prop::kAlpha, alpha}}); }

}  // namespace

// The compass takes its gems and its powder in either order and then forms of itself. The forming is a step
// of its own, so that a game saved between the second part and the forming finishes it on the next opening.
void DefineSpecialCompass(const Section& compass) {
  const Acts form_when_both_in = {If(kParts, {Run(kFinish)})};

  compass.Use({.item = "gemstoneext",
               .need = {kWaiting, "hh_compass"},
               .before = {Alpha(kWaiting, 0), Alpha(kGems, 1)},
               .clip = {.animation = kGems, .name = "use_jem", .rests = false},
               .end = {Alpha(kJewelled, 1), Delete(kGems), Delete(kWaiting)},
               .then = form_when_both_in});
  // Once the gems are set, the compass that waits for its powder is the jewelled one.
  const Acts powder_needed = {If({"use_gemstoneext"},
                                 {NeedReaction(kJewelled, "hh_compass2", "need_magicpowderext",
                                               "aud_xx_magicpowderext_specialcompassext2")},
                                 {NeedReaction(kWaiting, "hh_compass", "need_magicpowderext",
                                               "aud_xx_magicpowderext_specialcompassext")})};
  compass.Use({.item = "magicpowderext",
               .need = {.instead = powder_needed},
               .clip = {.animation = kPowder, .name = "use_magicpowder", .rests = false},
               .end = {Rest(kPowder, "use_magicpowder", kSettled)},
               .then = form_when_both_in});
  compass.Take({.item = "magiccompasext"});
  compass.Click({.name = "specialcompassextopn",
                 .energy = Energy::kNone,
                 .follows = kParts,
                 .before = {Alpha(kPowder, 0), Alpha(kJewelled, 0), Alpha(kCompass, 1)},
                 .clip = {.animation = kForming,
                          .name = "get_magiccompasext",
                          .sound = "aud_get_magiccompasext_specialcompassext",
                          .rests = false},
                 .remark_after = true,
                 .end = {Delete(kPowder), Delete(kJewelled), Alpha(kCompass, 1),
                         Rest(kForming, "get_magiccompasext", kSettled)},
                 .enables = {kCompass}});
}

}  // namespace sb
