#pragma once

#include <string>
#include <string_view>

#include "engine/base/string_map.h"

namespace sb {

class AssetSource;

// The game's texts by id.
class StringTable {
 public:
  explicit StringTable(const AssetSource& assets) : assets_(assets) {}

  // Adds a baked table such as "assets/strings". A table already loaded is not read again. Every level reads
  // these, so one that is missing or damaged throws SharedAssetFailure.
  void Load(const std::string& path);
  void Set(std::string id, std::string text);

  bool Has(std::string_view id) const { return texts_.contains(id); }
  // The text, or the id itself when there is none.
  std::string Get(std::string_view id) const;

 private:
  const AssetSource& assets_;
  StringMap<std::string> texts_;
  StringMap<bool> loaded_;
};

}  // namespace sb
