#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

// One task of a memory-pairs scene.
struct PairTask {
  std::string name;
  std::vector<std::string> hint;  // The object of half 1, then that of half 2.
};

// What a memory-pairs scene states about itself in its `Init`.
struct PairScene {
  std::vector<PairTask> ho_tasks;  // The first six are the pairs.
  Callback wintaskanim_open;       // Opens the final task.
};

// The rules of a memory-pairs scene. Six pairs lie behind closed places that the player opens two at a
// time; halves of one task are a find, any others close again. With `assoc` the halves are two things that
// belong together: nothing swings open, and each has a contour of its own.
class PairsFacade : public Service {
 public:
  using Service::Service;

  static constexpr int kPairCount = 6;

  std::map<std::string, PairScene> pair_scenes;  // By scene name.

  void PanelhopairAdd(float layer);
  void PanelHoPair_Show(const std::string& ho_name, std::vector<PairTask> ho_tasks);
  void PanelHoPair_Hide();
  // Takes the found pairs out of a scene that is entered again.
  void ProcessHoPairStart(const std::string& ho_name, bool assoc = false);
  void PanelHoPairEffect_ResetState(const std::string& ho_name);

  // The press on "obj_<scene>_<task>_close_<half>".
  void ItemHoPairOpen(const std::string& zone, bool assoc = false);
  void PanelHoPairHintShow();

  void ItemHoPairLastOpen();
  void ProcessHoPairComplete();

 private:
  struct PairHalf;
  void ItemHoPairCheck(bool assoc);
  void KeepPair(const PairHalf& first, const PairHalf& second, bool assoc);
  void ClosePair(const PairHalf& first, const PairHalf& second, bool assoc);
  void RemoveFoundPairs(const std::string& ho_name);

  std::vector<PairTask> pair_tasks_;
  std::vector<std::string> open_pair_zones_;  // Up to two.
};

}  // namespace sb
