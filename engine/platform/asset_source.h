#pragma once

#include <optional>
#include <string>

namespace sb {

// Reads baked files. Paths begin with "assets/".
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  virtual bool Exists(const std::string& path) const = 0;
  virtual std::optional<std::string> Read(const std::string& path) const = 0;
};

}  // namespace sb
