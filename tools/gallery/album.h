#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "tools/playtest/driver.h"

namespace sb {

// A folder of named screenshots.
class Album {
 public:
  // Only names that contain `filter` are written.
  Album(Driver& driver, std::filesystem::path folder, std::string filter)
      : driver_(driver), folder_(std::move(folder)), filter_(std::move(filter)) {
    std::filesystem::create_directories(folder_);
  }

  // Replaces an earlier shot of that name.
  void Take(const std::string& name) {
    names_.insert(name);
    if (name.find(filter_) != std::string::npos) driver_.Shot((folder_ / (name + ".png")).string());
  }
  bool Has(const std::string& name) const { return names_.contains(name); }

 private:
  Driver& driver_;
  std::filesystem::path folder_;
  std::string filter_;
  std::set<std::string> names_;
};

}  // namespace sb
