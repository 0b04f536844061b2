#include "platform/media/picture_decoder.h"

#include <SDL.h>

#include <algorithm>

#include "platform/media/picture_bands.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace sb {
namespace {

constexpr unsigned kMostWorkers = 4;
// Backdrops are never shown much smaller than they were drawn; items and props are. Those that come in bands
// are all of the first kind.
constexpr size_t kMostPixelsToHalve = kMostBandBytes / sizeof(Rgba);
constexpr size_t kMostLevels = 4;

// Left to itself the allocator learns to keep even blocks as large as a backdrop, in a heap for each thread.
// Blocks below the threshold share the heap, where those freed in its middle stay resident until the next
// trim, which comes only with a room change: the smaller halves of items and the small pictures of a
// cut-scene's pages left 10 to 20 MB of such holes while it played. From a picture of 128 by 128 up, every
// block goes back to the system as it is freed.
void ReturnFreedPicturesToTheSystem() {
#ifdef __GLIBC__
  constexpr int kSmallestReturnedBlock = 64 << 10;
  mallopt(M_MMAP_THRESHOLD, kSmallestReturnedBlock);
#endif
}

}  // namespace

PictureDecoder::PictureDecoder(std::filesystem::path asset_root) : asset_root_(std::move(asset_root)) {
  ReturnFreedPicturesToTheSystem();
}

size_t PictureDecoder::DecodedBytes(size_t pixels) {
  return sizeof(Rgba) * (pixels <= kMostPixelsToHalve ? pixels + pixels / 3 : pixels);
}

void PictureDecoder::Request(const std::string& file, Need need) {
  while (workers_.size() < std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostWorkers)) {
    workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
  const std::scoped_lock lock(mutex_);
  if (under_way_.contains(file) || done_.contains(file)) return;
  std::erase_if(waiting_, [&](const Wanted& wanted) { return wanted.file == file; });
  // A frame waits for all it needs; decoding them in its order lets it take each one as it comes.
  const auto place =
      need == Need::kLater ? waiting_.end() : std::ranges::find(waiting_, Need::kLater, &Wanted::need);
  waiting_.insert(place, {file, need});
  changed_.notify_all();
}

PictureDecoder::Decoded PictureDecoder::WaitForAny() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !done_.empty(); });
  auto entry = done_.extract(done_.begin());
  return {std::move(entry.key()), std::move(entry.mapped())};
}

std::optional<PictureDecoder::Decoded> PictureDecoder::TakeAny() {
  const std::scoped_lock lock(mutex_);
  if (done_.empty()) return std::nullopt;
  auto entry = done_.extract(done_.begin());
  return Decoded{std::move(entry.key()), std::move(entry.mapped())};
}

void PictureDecoder::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
    const std::string file = std::move(waiting_.front().file);
    waiting_.pop_front();
    under_way_.insert(file);
    lock.unlock();
    std::vector<Bitmap> levels = Decode(file);
    lock.lock();
    under_way_.erase(file);
    done_[file] = std::move(levels);
    changed_.notify_all();
  }
  SDL_TLSCleanup();  // SDL frees its error texts by itself only on threads that it started.
}

std::vector<Bitmap> PictureDecoder::Decode(const std::string& file) const {
  std::optional<std::vector<Bitmap>> decoded = DecodeInBands(asset_root_ / file);
  if (!decoded) return {};
  std::vector<Bitmap> levels = std::move(*decoded);
  if (levels.size() > 1) return levels;
  while (levels.front().pixels.size() <= kMostPixelsToHalve && levels.size() < kMostLevels) {
    levels.push_back(Halved(levels.back()));
  }
  return levels;
}

}  // namespace sb
