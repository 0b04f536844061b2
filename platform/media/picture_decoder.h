#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/media/bitmap.h"

namespace sb {

// Decodes picture files on worker threads, which start with the first request. Its own functions are for one
// thread only.
class PictureDecoder {
 public:
  struct Decoded {
    std::string file;
    // The picture, then ever smaller halves of it; or a large picture's bands, from top to bottom. None when
    // the file could not be read.
    std::vector<Bitmap> levels;
  };
  enum class Need { kNow, kLater };

  explicit PictureDecoder(std::filesystem::path asset_root);

  // About what all levels of a picture come to.
  static size_t DecodedBytes(size_t pixels);

  // Those needed now are decoded before the rest, in the order they were asked for.
  void Request(const std::string& file, Need need);
  // The first that is done, waiting for one where none is; there must be one asked for.
  Decoded WaitForAny();
  std::optional<Decoded> TakeAny();

 private:
  void Work(const std::stop_token& stop);
  std::vector<Bitmap> Decode(const std::string& file) const;

  const std::filesystem::path asset_root_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  struct Wanted {
    std::string file;
    Need need = Need::kLater;
  };

  std::deque<Wanted> waiting_;
  std::set<std::string> under_way_;
  std::map<std::string, std::vector<Bitmap>> done_;
  std::vector<std::jthread> workers_;  // Last, so that they stop before the rest goes.
};

}  // namespace sb
