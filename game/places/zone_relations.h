#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/context.h"
#include "game/hints/hint_table.h"

namespace sb {

// `ld.SubRoom`: how a zone hangs in its location, and its closing for good. An omitted zone is the open one.
class ZoneRelations : public Service {
 public:
  using Service::Service;

  std::string Current() const;
  std::string Owner(const std::string& zone = "") const;  // Of a nested zone.
  bool IsOwned(const std::string& zone = "") const;
  static bool IsZz(const std::string& name);
  std::string Parent(const std::string& zone = "") const;
  std::string Gate(const std::string& zone = "") const;
  std::string OwnerGate(const std::string& zone = "") const;
  bool IsStarted(const std::string& zone = "") const;
  void Close();

  // When all steps of the step's place are done: a zone loses its gate and closes, a compound item leaves
  // the inventory, a mini-game returns to `room_after` or its location. Nothing closes while the level loads.
  bool Complete(const std::string& step, const std::string& room_after = "");
  bool CompleteCheck(const std::string& step);
  bool CompleteCheck(const std::string& place, HintType type, bool negate = false);

  // Darken a zone with its overlay, or the overlay alone. Both take the zone's name without "zz_".
  void Tint(const std::string& zone, bool on, const std::vector<std::string>& exceptions = {},
            bool refresh = false);
  void OverlayTint(const std::string& zone, bool on, const std::vector<std::string>& exceptions = {});

 private:
  std::string OrCurrent(const std::string& zone) const;

  std::map<std::string, std::vector<std::string>> tint_lists_;
};

}  // namespace sb
