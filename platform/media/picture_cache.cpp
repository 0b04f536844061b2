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
  const int64_t frame = textures_.Frame();
  auto place = std::ranges::find_if(wishes_, [frame](const Wish& wish) { return wish.frame < frame; });
  for (const PictureRequest& picture : pictures) {
    pixels_of_[picture.file] = picture.pixels;
    place = wishes_.insert(place, {picture.file, frame}) + 1;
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
    if (!command.picture.empty() && !picture_of_command_.back())
      Start(std::string(command.picture), PictureDecoder::Need::kNow);
  }
  textures_.Shrink(bytes_on_their_way_, textures_.Frame());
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

void PictureCache::Start(const std::string& file, PictureDecoder::Need need) {
  const auto [set_aside, is_new] = on_their_way_.emplace(file, ExpectedBytes(file));
  if (is_new) bytes_on_their_way_ += set_aside->second;
  decoder_.Request(file, need);
}

const PictureCache::Textures& PictureCache::WaitFor(std::string_view file) {
  const auto start = std::chrono::steady_clock::now();
  PictureDecoder::Decoded decoded = decoder_.WaitFor(std::string(file));
  waits_.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ++waits_.pictures;
  return Upload(std::move(decoded));
}

void PictureCache::AcceptDecoded() {
  for (size_t uploaded = 0; uploaded < kUploadBytesPerFrame;) {
    std::optional<PictureDecoder::Decoded> decoded = decoder_.TakeAny();
    if (!decoded) return;
    for (const auto& level : Upload(std::move(*decoded))) uploaded += level->Bytes();
  }
}

void PictureCache::StartWishes() {
  for (; !wishes_.empty() && bytes_on_their_way_ < kMostBytesOnTheirWay; wishes_.pop_front()) {
    const auto& [file, frame] = wishes_.front();
    if (textures_.Find(file) || on_their_way_.contains(file)) continue;
    if (textures_.MakeRoom(bytes_on_their_way_ + ExpectedBytes(file), frame))
      Start(file, PictureDecoder::Need::kLater);
  }
}

const PictureCache::Textures& PictureCache::Upload(PictureDecoder::Decoded decoded) {
  bytes_on_their_way_ -= on_their_way_.extract(decoded.file).mapped();
  Textures levels;
  for (Bitmap& bitmap : decoded.levels) {
    if (auto texture = canvas_.Upload(std::move(bitmap))) levels.push_back(std::move(texture));
  }
  if (levels.empty()) unreadable_.push_back(decoded.file);
  return textures_.Add(decoded.file, std::move(levels));
}

}  // namespace sb
