/*
 * Keeps texts in one map, filled from baked tables and by single calls; a later text replaces an
 * earlier one of the same id, whichever way it came.
 */
#include "engine/text/string_table.h"

#include "engine/assets/asset_library.h"
#include "engine/platform/asset_source.h"

namespace sb {

void StringTable::Load(const std::string& path) {
  // The insertion itself tells whether the path is new.
  if (!loaded_.emplace(path, true).second) return;
  const AssetLibrary library([this](const std::string& file) { return assets_.Read(file); });
  for (auto& [id, text] : library.RequireStrings(path)) Set(id, std::move(text));
}

void StringTable::Set(std::string id, std::string text) { texts_[std::move(id)] = std::move(text); }

std::string StringTable::Get(std::string_view id) const {
  const auto found = texts_.find(id);
  return found == texts_.end() ? std::string(id) : found->second;
}

}  // namespace sb
