#include "platform/media/picture_cache.h"

#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <thread>

#include "platform/files/folders.h"
#include "platform/media/picture_bands.h"
#include "platform/media/qoi.h"
#include "platform/media/sdl_handles.h"
#include "platform/media/software_canvas.h"

namespace sb {
namespace {

constexpr int kSide = 64;

// A cache with room for three of the pictures "a" to "e".
class PictureCacheTest : public testing::Test {
 protected:
  PictureCacheTest() {
    for (const char* file : {"a", "b", "c", "d", "e"})
      SavePng(Bitmap(kSide, kSide, {}), assets_.path() / file);
  }

  void Preload(const std::vector<std::string>& files) {
    for (const std::string& file : files) cache_.Preload({{file, kSide * kSide}});
  }

  // Answers how many pictures the frame waited for.
  int Draw(const std::vector<std::string>& files) {
    DrawList list;
    for (const std::string& file : files) list.commands.push_back({.picture = file});
    const int before = cache_.GetWaits().pictures;
    cache_.BeginFrame(list);
    cache_.EndFrame();
    EXPECT_LE(cache_.Bytes(), kByteLimit);
    return cache_.GetWaits().pictures - before;
  }

  // Answers how many pictures the frame waited for.
  int Draw(const std::vector<std::string>& files, const std::vector<std::string>& standing_by) {
    DrawList list;
    for (const std::string& file : files) list.commands.push_back({.picture = file});
    for (const std::string& file : standing_by) list.standby.push_back({file, kSide * kSide});
    const int before = cache_.GetWaits().pictures;
    cache_.BeginFrame(list);
    cache_.EndFrame();
    return cache_.GetWaits().pictures - before;
  }

  // A frame of a fade-in that has only begun, which leaves out what it lacks rather than wait for it: what
  // the cache holds during that frame.
  size_t BytesWhileDrawingFaint(const std::vector<std::string>& files) {
    DrawList faint;
    faint.vertices.assign(3, Vertex{.color = {.a = 0}});
    faint.indices = {0, 1, 2};
    for (const std::string& file : files)
      faint.commands.push_back({.picture = file, .pixels = kSide * kSide, .index_count = 3});
    cache_.BeginFrame(faint, Patience::kLeaveOutFaint);
    const size_t bytes = cache_.Bytes();
    cache_.EndFrame();
    return bytes;
  }

  void DrawUntilPreloaded(const std::vector<std::string>& files) {
    for (Draw(files); cache_.IsPreloading(); Draw(files)) std::this_thread::yield();
  }

  static constexpr size_t kByteLimit = 80'000;
  TemporaryFolder assets_;
  SoftwareCanvas canvas_;
  PictureCache cache_{canvas_, assets_.path(), kByteLimit};
};

TEST_F(PictureCacheTest, TooLongAListDisplacesNeitherTheScreenNorItsOwnBeginning) {
  EXPECT_EQ(Draw({"a"}), 1);
  Preload({"b", "c", "d", "e"});
  DrawUntilPreloaded({"a"});
  EXPECT_EQ(Draw({"a", "b", "c"}), 0);
  EXPECT_EQ(Draw({"e"}), 1);
}

TEST_F(PictureCacheTest, APreloadDisplacesWhatHasLeftTheScreen) {
  Draw({"a", "b", "c"});
  Preload({"d", "e"});
  DrawUntilPreloaded({"c"});
  EXPECT_EQ(Draw({"c", "d", "e"}), 0);
}

// A room's own zones come before the places it leads into, whichever name sorts first.
class ShrinkingCacheTest : public PictureCacheTest,
                           public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ShrinkingCacheTest, DropsTheEndOfTheLatestListFirst) {
  const auto [first, second] = GetParam();
  Draw({"a"});
  Preload({"b", "c"});
  DrawUntilPreloaded({"a"});
  Preload({first, second});
  Draw({"a"});
  EXPECT_EQ(Draw({"a", "d"}), 1);
  EXPECT_EQ(Draw({first}), 0);
  EXPECT_EQ(Draw({second}), 1);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, ShrinkingCacheTest,
                         testing::Values(std::pair{"b", "c"}, std::pair{"c", "b"}));

// A picture that a clip keeps clear most of the time is never drawn and asked for by nobody, yet it shows at
// any moment: the cache gets it and keeps it as if it were drawn.
TEST_F(PictureCacheTest, APictureStandingByIsDecodedAheadAndKeptAsIfDrawn) {
  EXPECT_EQ(Draw({"a"}, {"b"}), 1);
  for (Draw({"a"}, {"b"}); cache_.IsPreloading(); Draw({"a"}, {"b"})) std::this_thread::yield();
  Draw({"a", "c"}, {"b"});
  Preload({"d"});
  for (Draw({"c"}, {"b"}); cache_.IsPreloading(); Draw({"c"}, {"b"})) std::this_thread::yield();
  EXPECT_EQ(Draw({"b", "c"}), 0) << "the preload displaced only what had left the screen";
  EXPECT_EQ(Draw({"a"}), 1);
}

// Decoded pictures never lie beside a full cache, even those that nobody asked for ahead: here a fade-in
// that has only begun, whose pictures the frame leaves out and does not wait for. They are files that turn
// out unreadable, so that what the cache holds is only what it kept of the others, however soon they come.
TEST_F(PictureCacheTest, AFrameMakesRoomForPicturesNobodyAskedForBeforeTheyAreDecoded) {
  Draw({"a", "b", "c"});
  EXPECT_LE(
      BytesWhileDrawingFaint({"missing 1", "missing 2"}) + 2 * PictureDecoder::DecodedBytes(kSide * kSide),
      kByteLimit);
}

// A page that nobody could forecast (the map) drawn while the places' lists still ask for all the cache
// holds: what the frame only wished for makes room for it, the end of the list first, and what it draws
// stays.
TEST_F(PictureCacheTest, WishesOfTheSameFrameGiveWayToPicturesItDraws) {
  Draw({"a"});
  Preload({"b", "c"});
  DrawUntilPreloaded({"a"});
  Preload({"b", "c"});
  EXPECT_LE(BytesWhileDrawingFaint({"a", "missing"}) + PictureDecoder::DecodedBytes(kSide * kSide),
            kByteLimit);
  EXPECT_EQ(Draw({"a"}), 0);
  EXPECT_EQ(Draw({"b"}), 0);
  EXPECT_EQ(Draw({"c"}), 1);
}

// Counts the bytes of its textures that are alive, and the most that were alive together with the bitmaps of
// the picture that it was making into textures: a band's and those of the bands below it, still to come.
class CountingCanvas : public SoftwareCanvas {
 public:
  std::unique_ptr<Texture> Upload(Bitmap bitmap) override {
    const size_t row_bytes = static_cast<size_t>(bitmap.Pitch());
    const size_t still_bitmaps =
        bitmap.band ? row_bytes * (bitmap.band->picture_rows - bitmap.band->top) : row_bytes * bitmap.height;
    auto texture = std::make_unique<Counted>(bitmap, live_bytes_);
    most_bytes_ = std::max(most_bytes_, live_bytes_ + still_bitmaps);
    return texture;
  }
  size_t LiveBytes() const { return live_bytes_; }
  size_t MostBytes() const { return most_bytes_; }
  void ForgetMost() { most_bytes_ = 0; }

 private:
  struct Counted : Texture {
    Counted(const Bitmap& bitmap, size_t& live) : Texture(bitmap), live_(live) { live_ += Bytes(); }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    ~Counted() override { live_ -= Bytes(); }
    size_t& live_;
  };
  size_t live_bytes_ = 0;
  size_t most_bytes_ = 0;
};

// A picture too large to be halved, uploaded into a full cache: its bitmap and its texture live side by side
// for a moment, and both fit within the limit.
TEST(PictureCache, MakesRoomForABitmapBesideItsTexture) {
  constexpr int kLargeSide = 1100;
  constexpr size_t kPixels = size_t{kLargeSide} * kLargeSide;
  const TemporaryFolder assets;
  for (const char* file : {"a", "b", "c", "d"})
    SavePng(Bitmap(kLargeSide, kLargeSide, {}), assets.path() / file);
  CountingCanvas canvas;
  const size_t limit = 3 * PictureDecoder::DecodedBytes(kPixels);
  PictureCache cache(canvas, assets.path(), limit);
  const auto draw = [&cache](const std::vector<std::string>& files) {
    DrawList list;
    for (const std::string& file : files) list.commands.push_back({.picture = file, .pixels = kPixels});
    cache.BeginFrame(list);
    cache.EndFrame();
  };
  draw({"a", "b", "c"});
  canvas.ForgetMost();  // What one frame draws is kept even beyond the limit.
  draw({"d"});
  EXPECT_LE(canvas.MostBytes(), limit);
}

// A large picture comes in bands, each made a texture while the rest wait as bitmaps: the cache makes room
// for one band beside them, not for the whole picture again, and so keeps more of what it holds. Each band's
// texture goes with its picture.
TEST(PictureCache, MakesRoomForOneBandOfALargePictureBesideItsBitmaps) {
  constexpr int kLargeSide = 1100;  // Two bands.
  constexpr size_t kPixels = size_t{kLargeSide} * kLargeSide;
  constexpr size_t kBandBytes = (kLargeSide / 2 + 1) * kLargeSide * sizeof(Rgba);
  constexpr size_t kSlack = 200'000;  // The rows that the bands share.
  const TemporaryFolder assets;
  for (const char* file : {"a", "b", "c", "d"})
    SavePng(Bitmap(kLargeSide, kLargeSide, {}), assets.path() / file);
  CountingCanvas canvas;
  const size_t limit = 3 * PictureDecoder::DecodedBytes(kPixels) + kBandBytes + kSlack;
  PictureCache cache(canvas, assets.path(), limit);
  const auto waits_to_draw = [&cache](const std::vector<std::string>& files) {
    DrawList list;
    for (const std::string& file : files) list.commands.push_back({.picture = file, .pixels = kPixels});
    const int before = cache.GetWaits().pictures;
    cache.BeginFrame(list);
    cache.EndFrame();
    return cache.GetWaits().pictures - before;
  };
  for (const char* file : {"a", "b", "c"}) waits_to_draw({file});
  canvas.ForgetMost();
  EXPECT_EQ(waits_to_draw({"d"}), 1);
  EXPECT_LE(canvas.MostBytes(), limit);
  EXPECT_EQ(waits_to_draw({"b", "c", "d"}), 0) << "only the oldest made room";
  EXPECT_EQ(canvas.LiveBytes(), cache.Bytes());
}

// A game that runs for hours waits again and again: the names of what was waited for are only the latest
// frame's, while the count goes on over the whole game.
TEST_F(PictureCacheTest, TheWaitsNameOnlyWhatTheLatestFrameWaitedFor) {
  Draw({"a", "b"});
  Draw({"c"});
  Draw({"c"});
  EXPECT_EQ(Draw({"d"}), 1);
  EXPECT_EQ(cache_.GetWaits().files, std::vector<std::string>{"d"});
  // "b" may have been decoded while the frame waited for "a"; "a", "c" and "d" were waited for.
  EXPECT_GE(cache_.GetWaits().pictures, 3);
}

// A place being entered waits for what it asked for, and for nothing that will never come.
TEST_F(PictureCacheTest, PicturesAreReadyOnceDecodedOrWhenNoneAreComing) {
  const auto ready = [this](const std::vector<std::string>& files) {
    std::vector<PictureRequest> requests;
    for (const std::string& file : files) requests.push_back({file, kSide * kSide});
    return cache_.AreReady(requests);
  };
  EXPECT_TRUE(ready({"a"})) << "nobody asked for it";
  Draw({"a"});
  Preload({"b", "c", "d", "e"});
  EXPECT_FALSE(ready({"a", "b"})) << "on its way";
  DrawUntilPreloaded({"a"});
  EXPECT_TRUE(ready({"a", "b", "c"}));
  EXPECT_TRUE(ready({"e"})) << "memory had no room for it";
}

TEST(Qoi, ReadsBakedPicturesAsSdlDoesAndRefusesThemCutShort) {
  constexpr std::uintmax_t kLargestFile = 20'000;
  int pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(FindAssetRoot() / "assets/pictures")) {
    if (entry.path().extension() != ".qoi" || entry.file_size() > kLargestFile) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    EXPECT_FALSE(DecodeQoi(bytes.substr(0, bytes.size() - 9)));

    const Bitmap ours = DecodeQoi(bytes).value();
    const SurfaceHandle theirs = DecodeSurface(entry.path());
    ASSERT_EQ(ours.width, theirs->w);
    ASSERT_EQ(ours.height, theirs->h);
    const std::span expected(static_cast<const Rgba*>(theirs->pixels), ours.pixels.size());
    EXPECT_TRUE(std::ranges::equal(ours.pixels, expected, [](Rgba a, Rgba b) {
      return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(Premultiplied(b));
    })) << entry.path();
    if (++pictures == 100) break;
  }
  EXPECT_GT(pictures, 0);
}

// The largest baked picture of each format, decoded in bands, is the same picture as decoded whole, and each
// band holds its neighbours' rows beside its own.
TEST(DecodeInBands, GivesTheWholePictureWithEachCutsRowsOnBothSides) {
  for (const char* format : {".qoi", ".jpg"}) {
    std::filesystem::path largest;
    std::uintmax_t largest_size = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FindAssetRoot() / "assets/pictures")) {
      if (entry.path().extension() == format && entry.file_size() > largest_size)
        std::tie(largest, largest_size) = std::pair(entry.path(), entry.file_size());
    }
    ASSERT_FALSE(largest.empty()) << format;
    const Bitmap whole = DecodeBitmap(largest).value();
    const std::vector<Bitmap> bands = DecodeInBands(largest).value();
    ASSERT_GT(bands.size(), 1u) << largest;
    int worst = 0;
    for (const Bitmap& band : bands) {
      ASSERT_EQ(band.width, whole.width);
      for (int y = band.band->top; y < band.band->bottom; ++y) {
        for (int x = 0; x < whole.width; ++x) {
          const Rgba a = band.At(x, y - band.band->top), b = whole.At(x, y);
          worst = std::max(
              {worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        }
      }
    }
    EXPECT_LE(worst, 0) << largest;
    EXPECT_EQ(bands.back().band->end_row, whole.height);
  }
  const TemporaryFolder folder;
  std::ofstream(folder.path() / "damaged.jpg") << "\xff\xd8\xff\xe0 no picture follows";
  EXPECT_FALSE(DecodeInBands(folder.path() / "damaged.jpg"));
}

}  // namespace
}  // namespace sb
