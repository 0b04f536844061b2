#pragma once

#include "engine/platform/asset_source.h"
#include "platform/files/file_system.h"

namespace sb {

// The baked files on disk. `root` is the folder that holds "assets/".
class AssetFolder : public AssetSource {
 public:
  explicit AssetFolder(Path root) : root_(std::move(root)) {}

  bool Exists(const std::string& path) const override;
  std::optional<std::string> Read(const std::string& path) const override;

  const Path& Root() const { return root_; }

 private:
  Path root_;
};

}  // namespace sb
