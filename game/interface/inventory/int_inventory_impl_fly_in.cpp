// The look's fly-in: a taken object turns into its item, which flies to the bar trailing sparks and smoke.

#include "game/hubs.h"
#include "game/interface/inventory/int_inventory.h"
#include "game/interface/inventory/int_inventory_impl.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

// Launch shrinks and straightens the picture in this time too, so it has to equal the flight time
// of 0.3 in the bar's code, or the picture would reach its final size before or after it lands.
constexpr float kMorphTime = 0.3;
constexpr float kEffectFadeTime = 0.3;
constexpr float kSmokeDepth = 0;
constexpr float kMorphDepth = 1000;
constexpr float kFlashDepth = 1001;

// These names are worked out from the fly-in alone, so the later stages find the nodes again
// without keeping references to them.
std::string MorphOf(const FlyIn& fly_in) { return fly_in.scene_object + "_morph"; }
std::string FlashOf(const FlyIn& fly_in) { return "fx_" + GetObjectName(fly_in.scene_object) + "_top"; }
std::string SmokeOf(const FlyIn& fly_in) { return "fx_" + GetObjectName(fly_in.scene_object) + "_bot"; }

std::optional<ObjectKind> KindByPrefix(const std::string& prefix) {
  if (prefix == "inv" || prefix == "spr") return ObjectKind::kSprite;
  if (prefix == "obj") return ObjectKind::kNode;
  if (prefix == "fx") return ObjectKind::kParticles;
  if (prefix == "txt") return ObjectKind::kText;
  if (prefix == "anm") return ObjectKind::kAnimation;
  return std::nullopt;
}

}  // namespace

void IntInventoryImpl::ItemFlyAnim(const FlyIn& fly_in, const std::string& event_id) {
  const Obj morph = MakeMorph(fly_in).SetZ(kMorphDepth).SetScale(0);
  AddEffect(fly_in, FlashOf(fly_in), "assets/levels/common/fx/inv/fx_flash", kFlashDepth);
  SetRunning(scene[fly_in.scene_object], true).AnimateTo(Prop::kAlpha, 0, kMorphTime);
  morph.Animate(kScale, {{kMorphTime, Ease::kLinear, 1, 1}},
                [this, fly_in, event_id] { Launch(fly_in, event_id); });
}

void IntInventoryImpl::Launch(const FlyIn& fly_in, const std::string& event_id) {
  AddEffect(fly_in, SmokeOf(fly_in), "assets/levels/common/fx/inv/fx_smoke", kSmokeDepth);
  // It lands upright and at the size of the item that takes its place.
  scene[MorphOf(fly_in)].Animate(kScale, {{kMorphTime, Ease::kIn, ITEM_SCALE, ITEM_SCALE}});
  scene[fly_in.flying_node].AnimateTo(Prop::kAng, 0, kMorphTime, Ease::kInOut);
  // Runs long after Launch has returned, so it holds its own copies of the fly-in and the event
  // id.
  const auto arrive = [this, fly_in, event_id] {
    scene[SmokeOf(fly_in)].AnimateTo(Prop::kAlpha, 0, kEffectFadeTime, Ease::kInOut);
    scene[MorphOf(fly_in)].AnimateTo(Prop::kAlpha, 0, kEffectFadeTime, Ease::kInOut);
    // The three fades take equally long, so one of them is enough to report the end. The bar
    // deletes the flying node on that report, which is why it must not come before the fades are
    // over.
    scene[FlashOf(fly_in)].AnimateTo(Prop::kAlpha, 0, kEffectFadeTime, Ease::kInOut, End(event_id));
  };
  Base<IntInventory>().StdItemFlyAnimation(fly_in.flying_node, HomeOf(fly_in.item), arrive, fly_in.is_first);
}

void IntInventoryImpl::AddEffect(const FlyIn& fly_in, const std::string& name, const std::string& resource,
                                 float depth) {
  // As a child of the flying node the effect travels with it. The particles are restarted once the
  // resource is in place.
  scene.Create(name, ObjectKind::kParticles, fly_in.flying_node)
      .SetRes(resource)
      .SetZ(depth)
      .RestartParticles();
}

Obj IntInventoryImpl::MakeMorph(const FlyIn& fly_in) {
  // An object such as "spr_garage3_fuse_extendedfly" flies as a copy of the item's first child
  // instead of a single picture. The copy hangs in an empty node, so the scale and the fade can be
  // applied to that node either way.
  if (NamePart(fly_in.scene_object, 4) != "extendedfly") {
    return scene.Create(MorphOf(fly_in), ObjectKind::kSprite, fly_in.flying_node).SetRes(PictureFor(fly_in));
  }
  Obj morph = scene.Create(MorphOf(fly_in), ObjectKind::kNode, fly_in.flying_node);
  CopyFirstChild(fly_in.item, morph.Name());
  return morph;
}

void IntInventoryImpl::CopyFirstChild(const std::string& item, const std::string& parent) {
  std::vector<std::string> children = scene[item].Children();
  std::erase_if(children, [](const std::string& name) { return name.starts_with('~'); });  // Mere artwork.
  // The morph then stays an empty node, but the flight goes on and still reports its end, so the
  // bar's flight count comes out even.
  if (children.empty()) {
    ld.LogTrace("ERROR: int_inventory_impl.ItemFlyAnim Trying to fly not existed child");
    return;
  }
  const std::string& child = children.front();
  const std::optional<ObjectKind> kind = KindByPrefix(GetObjectPrefix(child));
  if (!kind) ld.LogTrace("ERROR in ItemFlyAnim, wrong prefix type, copied as spr");
  // The copy is switched on and made opaque explicitly, since the child may be hidden inside the
  // item at this moment. An unknown prefix is logged and copied as a sprite.
  ld.CopyObj(child, child + "_extendedfly", kind.value_or(ObjectKind::kSprite), parent)
      .SetActive(true)
      .SetVisible(true)
      .SetAlpha(1);
}

// A piece of a set ("spr_garage3_fuse1") flies as that piece, and a layered item as its back.
std::string IntInventoryImpl::PictureFor(const FlyIn& fly_in) const {
  // For "spr_garage3_fuse1" and the item "inv_fuse" this gives "inv_fuse1", which counts as a
  // piece only if it lies inside "inv_fuse". For "spr_garage3_fuse" it gives the item itself, so
  // the item's back is tried first and then the item.
  const std::string piece = "inv_" + NamePart(fly_in.scene_object, 3);
  const bool is_piece = piece != fly_in.item && scene[piece].IsInside(fly_in.item);
  for (const std::string& source : {is_piece ? piece : "", fly_in.item + "_back", fly_in.item}) {
    if (std::string picture = scene[source].Res(); !picture.empty()) return picture;
  }
  ld.LogTrace("ERROR: int_inventory_impl.ItemFlyAnim Trying to fly multiobj or deploy");
  // The last resort is the picture of the scene object, so that something is seen flying.
  return scene[fly_in.scene_object].Res();
}

}  // namespace sb
