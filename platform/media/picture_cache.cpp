#include "platform/media/picture_cache.h"

#include <algorithm>
#include <chrono>
#include <span>

namespace sb {
namespace {

// About two milliseconds' worth, so that preloading a place does not make the current one stutter.
constexpr size_t kUploadBytesPerFrame = 4 << 20;
// Keeps the decoders busy from one frame to the next, yet leaves them free soon for a more urgent wish.
constexpr size_t kMostBytesOnTheirWay = 32 << 20;

constexpr int kFaintAlpha = 80;

bool IsFaint(const DrawList& list, const DrawCommand& command) {
  return std::ranges::all_of(std::span(list.indices).subspan(command.first_index, command.index_count),
                             [&](int index) { return list.vertices[index].color.a < kFaintAlpha; });
}

}  // namespace

PictureCache::PictureCache(Canvas& canvas, const std::filesystem::path& asset_root, size_t byte_limit)
    : canvas_(canvas), decoder_(asset_root), textures_(byte_limit) {}

void PictureCache::Preload(const std::vector<PictureRequest>& pictures) {
  const Stamp frame_start = textures_.FrameStart();
  auto place =
      std::ranges::find_if(wishes_, [frame_start](const Wish& wish) { return wish.rank < frame_start; });
  for (const PictureRequest& picture : pictures) {
    pixels_of_[picture.file] = picture.pixels;
    // Ranked now, in the list's order, whether it is at hand, on its way or still to be decoded.
    const Stamp rank = textures_.NextWish();
    if (textures_.Keep(picture.file, rank)) continue;
    if (const auto coming = on_their_way_.find(picture.file); coming != on_their_way_.end()) {
      coming->second.rank = std::max(coming->second.rank, rank);
      continue;
    }
    place = wishes_.insert(place, {picture.file, rank}) + 1;
  }
}

// A wish that memory would not take has left the queue without a decoder: waiting for it would be in vain.
bool PictureCache::AreReady(const std::vector<PictureRequest>& pictures) const {
  return std::ranges::all_of(pictures, [this](const PictureRequest& picture) {
    return textures_.Contains(picture.file) ||
           (!on_their_way_.contains(picture.file) &&
            std::ranges::find(wishes_, picture.file, &Wish::file) == wishes_.end());
  });
}

void PictureCache::ReleaseUnused() {
  wishes_.clear();
  textures_.ReleaseUnused();
}

const std::vector<const PictureCache::Textures*>& PictureCache::BeginFrame(const DrawList& list,
                                                                           Patience patience) {
  waits_.files.clear();
  FindPictures(list, patience);
  AcceptDecoded();
  StartWishes();
  return picture_of_command_;
}

void PictureCache::EndFrame() { textures_.EndFrame(); }

void PictureCache::FindPictures(const DrawList& list, Patience patience) {
  // Asking for all that are missing before waiting for any lets them decode side by side.
  picture_of_command_.clear();
  for (const DrawCommand& command : list.commands) {
    picture_of_command_.push_back(command.picture.empty() ? nullptr : textures_.Find(command.picture));
    if (!command.picture.empty() && !picture_of_command_.back()) {
      // One that nobody asked for ahead still has its size counted while it is decoded.
      pixels_of_.emplace(command.picture, command.pixels);
      Start(std::string(command.picture), PictureDecoder::Need::kNow, textures_.Drawing());
    }
  }
  // Kept as if drawn, since nobody may ask for them again before they show: a clip that clears them for most
  // of its loop would otherwise lose them first whenever the cache makes room.
  for (const StandbyPicture& standby : list.standby) {
    if (textures_.Keep(standby.picture, textures_.Drawing()) || on_their_way_.contains(standby.picture))
      continue;
    pixels_of_.emplace(standby.picture, standby.pixels);
    Start(std::string(standby.picture), PictureDecoder::Need::kLater, textures_.Drawing());
  }
  // Drawing outranks wishing: what this frame only wished for gives way to what it draws, the ends of the
  // lists first. Otherwise a page that nobody could forecast, such as the map, came in beside a full cache.
  textures_.Shrink(bytes_on_their_way_, textures_.Drawing());
  for (size_t i = 0; i < list.commands.size(); ++i) {
    const DrawCommand& command = list.commands[i];
    const Textures*& picture = picture_of_command_[i];
    if (command.picture.empty() || picture) continue;
    picture = textures_.Find(command.picture);
    if (!picture && patience == Patience::kLeaveOutFaint && IsFaint(list, command)) picture = &left_out_;
    if (!picture) picture = &WaitFor(command.picture);
  }
}

size_t PictureCache::ExpectedBytes(const std::string& file) const {
  const auto known = pixels_of_.find(file);
  return known == pixels_of_.end() ? 0 : PictureDecoder::DecodedBytes(known->second);
}

void PictureCache::Start(const std::string& file, PictureDecoder::Need need, Stamp rank) {
  const auto [coming, is_new] = on_their_way_.emplace(file, OnItsWay{ExpectedBytes(file), rank});
  if (is_new) bytes_on_their_way_ += coming->second.bytes;
  coming->second.rank = std::max(coming->second.rank, rank);
  decoder_.Request(file, need);
}

// Whatever comes first is uploaded at once, so that few decoded pictures wait in memory beside their
// textures, and the cache gives up what it holds beyond its limit as they come rather than after the frame.
const PictureCache::Textures& PictureCache::WaitFor(std::string_view file) {
  const auto start = std::chrono::steady_clock::now();
  const Textures* found = nullptr;
  while (!(found = textures_.Find(file))) {
    Upload(decoder_.WaitForAny());
    textures_.Shrink(bytes_on_their_way_, textures_.FrameStart());
  }
  waits_.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ++waits_.pictures;
  waits_.files.emplace_back(file);
  return *found;
}

void PictureCache::AcceptDecoded() {
  for (size_t uploaded = 0; uploaded < kUploadBytesPerFrame;) {
    std::optional<PictureDecoder::Decoded> decoded = decoder_.TakeAny();
    if (!decoded) return;
    for (const auto& part : Upload(std::move(*decoded))) uploaded += part->Bytes();
  }
}

void PictureCache::StartWishes() {
  for (; !wishes_.empty() && bytes_on_their_way_ < kMostBytesOnTheirWay; wishes_.pop_front()) {
    const auto& [file, rank] = wishes_.front();
    if (textures_.Contains(file) || on_their_way_.contains(file)) continue;
    if (textures_.MakeRoom(bytes_on_their_way_ + ExpectedBytes(file), rank))
      Start(file, PictureDecoder::Need::kLater, rank);
  }
}

// Each part of a picture (a level, or a band of a large one) is made a texture in turn, and its bitmap freed
// once it is filled; while it is made, it takes its room twice. The cache makes room for that part beside
// what is on its way, the picture's bitmaps among it, giving up only what nobody has used since the frame
// that asked for the picture (not the rest of its own list). Otherwise the largest pictures, a cut-scene's
// panoramas, took the cache over its limit by their whole size on every upload.
const PictureCache::Textures& PictureCache::Upload(PictureDecoder::Decoded decoded) {
  const auto coming = on_their_way_.find(decoded.file);
  size_t largest_part = 0;
  for (const Bitmap& part : decoded.levels)
    largest_part = std::max(largest_part, part.pixels.size() * sizeof(Rgba));
  textures_.Shrink(bytes_on_their_way_ + largest_part, TextureCache::FrameStartOf(coming->second.rank));
  const bool is_in_bands = !decoded.levels.empty() && decoded.levels.front().band;
  Textures parts;
  for (Bitmap& bitmap : decoded.levels) {
    if (auto texture = canvas_.Upload(std::move(bitmap))) {
      parts.push_back(std::move(texture));
    } else if (is_in_bands) {
      parts.clear();  // A picture with a band missing would show a hole.
      break;
    }
  }
  const OnItsWay came = on_their_way_.extract(coming).mapped();
  bytes_on_their_way_ -= came.bytes;
  if (parts.empty()) unreadable_.push_back(decoded.file);
  return textures_.Add(decoded.file, std::move(parts), came.rank);
}

}  // namespace sb
