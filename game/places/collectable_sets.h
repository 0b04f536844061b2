#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/context.h"

namespace sb {

// A chapter's items that are put together from pieces found in several places. The set "valve" is the item
// "inv_valve", with the take steps "get_valve<n>", the piece icons "inv_valve<n>" and the counter
// "anm_valve". It can be dragged only when every piece is in. Nothing is saved but the steps: their replay
// rebuilds the icon.
class CollectableSets : public Service {
 public:
  // Each set by name, with its number of pieces.
  using PieceCounts = std::vector<std::pair<std::string, int>>;

  CollectableSets(const Context& context, PieceCounts pieces)
      : Service(context), pieces_(std::move(pieces)) {}

  // A piece has landed in the bar.
  void PieceArrived(const std::string& set, const std::string& step);

  // Decides whether the item can be dragged, and what its popup says.
  void ProcessDragChecker(const std::string& item, const std::string& step,
                          const std::vector<std::string>& steps);
  // Whether all steps but that one are done.
  bool ProcessUseChecker(const std::string& step, const std::vector<std::string>& steps) const;

 private:
  bool IsComplete(const std::string& item, const std::string& step,
                  const std::vector<std::string>& steps) const;
  std::vector<std::string> TakeStepsOf(const std::string& set) const;

  PieceCounts pieces_;

  // By item, the hover handler it had when it was first found complete.
  std::map<std::string, Handler> hover_when_completed_;
};

}  // namespace sb
