#pragma once

#include <optional>
#include <string>

#include "game/script/mini_scene.h"

namespace sb {

// The search in the wound-up toy car. Four toys lie about in halves, some of them in boxes; a press on a
// half and then on its partner mends one. The last box opens only after that, and holds the prize.
class ToyCarScene : public MiniScene {
 public:
  explicit ToyCarScene(const steps::Section& zone);

 private:
  struct Half {
    std::string key;
    std::string object;
  };

  void Build() override;
  void ShowHint() override;
  steps::Names ObjectsOf(const std::string& key) const override;
  void Shown() override;
  void Hidden() override;

  void BuildHalf(const Half& half);
  void BuildBox(const std::string& key);
  void OpenBox(const std::string& key);
  bool IsBoxOpen(const std::string& key) const;

  void Press(const Half& half);
  void Select(const Half& half);
  void Deselect(const Half& half) const;
  void Refuse(const Half& half);
  void Complete(const std::string& key);
  void Update() const;
  int PairsLeft() const;
  steps::Names HintTargets() const;

  std::optional<Half> selected_;
};

}  // namespace sb
