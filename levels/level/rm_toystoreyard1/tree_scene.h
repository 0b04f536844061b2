#pragma once

#include <string>

#include "game/script/mini_scene.h"

namespace sb {

// The search for six toys on the decorated tree. Two lie under patches, a bough and the lid of a present,
// which a press moves away for good.
class TreeScene : public MiniScene {
 public:
  explicit TreeScene(const steps::Section& zone);

 private:
  void Build() override;
  void Shown() override;
  void Hidden() override;

  void Unpatch(const std::string& patch);
  void RestorePatches();
  // Removed patches are kept with the main story, whichever walkthrough is being played.
  SavedValue& StoryFields() const;
};

}  // namespace sb
