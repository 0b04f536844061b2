#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback.h"

namespace sb {

struct Node;
struct World;

// Runs time for the nodes that have something under way, so that still ones cost nothing. An update has
// two halves: `Advance` moves everything and notes what ended, `CallBack` reports those ends in the
// order the nodes were created. An end that an earlier callback cancels is never reported.
class Ticker {
 public:
  explicit Ticker(World& world) : world_(world) {}

  void Wake(Node& node);
  // Frozen nodes are put aside, so that parked rooms cost nothing. Whatever might thaw one must call this.
  void RecheckFrozen() { is_recheck_due_ = true; }
  void Defer(Callback callback);

  void Advance(float seconds);
  void CallBack();

 private:
  void ThawIfDue();
  void CallBack(Node& node);
  void AnnounceSubtitle(Node& node);
  void Run(const Callback& callback);

  World& world_;
  std::vector<std::shared_ptr<Node>> awake_;
  std::vector<std::shared_ptr<Node>> frozen_;
  bool is_recheck_due_ = false;
  std::size_t seen_detachments_ = 0;
  std::vector<std::shared_ptr<Node>> due_;
  std::vector<Callback> deferred_;
  std::vector<Callback> due_deferred_;
};

}  // namespace sb
