#include "levels/levelext/ho_frostext/frost_ext.h"

namespace sb {
namespace {

constexpr float kGlitterSeconds = 1;

}  // namespace

void FrostExt::Init() {
  DefineSearch({.owner = "entrypointext"}, SearchEnding::kAnnounced);
  ItemFound = [this](const std::string& task) { ShowDouble(ObjectOf(task), false); };
}

// The find stays where it was, gone to nothing, and its twin shows in full at once.
void FrostExt::RestoreFind(const FoundRecord& find) {
  scene[find.object].SetAlpha(0).SetInput(false);
  ShowDouble(find.object, true);
}

void FrostExt::ShowDouble(const std::string& object, bool at_once) const {
  scene[object + "_double"].SetVisible(true);
  const Obj glitter = scene[object + "_double_add"];
  if (at_once) {
    glitter.SetAlpha(1);
  } else {
    glitter.AnimateTo(Prop::kAlpha, 1, kGlitterSeconds);
  }
}

}  // namespace sb
