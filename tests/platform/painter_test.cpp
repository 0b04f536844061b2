/*
 * Checks the painter by reading back the pixels it draws. A test fills a draw list through AddQuad
 * and AddText, Paint draws it on a software canvas at a chosen screen size, and the frame is
 * compared with worked-out colours, with another way of drawing the same thing, or with measured
 * text. The picture files are written to a temporary folder, which the painter reads as its
 * assets. Two tests also compare against a real window, where a display exists.
 */
#include "platform/media/painter.h"

#include <gmock/gmock.h>

#include "platform/files/folders.h"
#include "platform/media/software_canvas.h"
#include "platform/sdl/sdl_display.h"

namespace sb {
namespace {

using testing::ElementsAre;

// Reaches 171 past each side of a field 1024 wide (171 + 1024 + 171 = 1366), so it would cover the
// side bars if the painter did not keep them clear.
constexpr Rect kWholeField{-171, 0, 1366, 768};
constexpr int kPictureSide = 64;

// The painter over pictures that the tests draw as checkerboards.
class PainterTest : public testing::Test {
 protected:
  // Squares of `square` pixels, white and `color` by turns.
  void MakePicture(const std::string& file, Rgba color, int square = kPictureSide) {
    Bitmap picture(kPictureSide, kPictureSide, color);
    for (int y = 0; y < kPictureSide; ++y) {
      for (int x = 0; x < kPictureSide; ++x) {
        // With the default square, as wide as the picture, both quotients stay 0 and the picture
        // is one plain colour.
        if ((x / square + y / square) % 2) picture.At(x, y) = {};
      }
    }
    ASSERT_TRUE(SavePng(picture, assets_.path() / file));
  }

  void AddQuad(Rect rect, Rgba tint, DrawCommand command = {}, const Transform& transform = {}) {
    // The command must note where its indices start before they are added. The corners likewise
    // count from the vertices present before this quad: a second quad starts at index 6 and uses
    // vertices 4, 5, 6 and 4, 6, 7. The two triangles share the diagonal from the first corner to
    // the third.
    command.first_index = static_cast<int>(list_.indices.size());
    command.index_count = 6;
    list_.commands.push_back(command);
    for (const int corner : {0, 1, 2, 0, 2, 3})
      list_.indices.push_back(static_cast<int>(list_.vertices.size()) + corner);
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      list_.vertices.push_back({transform.Apply({rect.x + uv.x * rect.w, rect.y + uv.y * rect.h}), tint, uv});
    }
  }

  void AddText(const TextRun& run) {
    // The command is added before its run, so the present number of runs is the index that the run
    // will get.
    list_.commands.push_back({.text_run = static_cast<int>(list_.text_runs.size())});
    list_.text_runs.push_back(run);
  }

  Bitmap Paint(Vec2 screen = kFieldSize) {
    painter_.Paint(list_, Viewport(screen, kFieldSize.x));
    return canvas_.ReadPixels();
  }

  static std::array<int, 3> Rgb(const Bitmap& frame, int x, int y) {
    return {frame.At(x, y).r, frame.At(x, y).g, frame.At(x, y).b};
  }

  // At four bytes a pixel a picture takes 16,384 bytes and its first half 4,096, so four pictures
  // come to at least 81,920 and do not fit.
  static constexpr size_t kByteLimit = 80'000;  // Three pictures with their halves.
  // The folder, fonts and canvas stand before the painter that is built on them, and so outlive
  // it.
  TemporaryFolder assets_;
  FontBook fonts_{FindAssetRoot()};
  SoftwareCanvas canvas_;
  Painter painter_{canvas_, fonts_, assets_.path(), kByteLimit};
  DrawList list_;
};

TEST_F(PainterTest, BlendsAddsClipsAndLeavesBarsBesideTheField) {
  AddQuad(kWholeField, {100, 0, 0, 255});
  AddQuad({0, 0, 100, 100}, {0, 200, 0, 128});
  AddQuad({200, 0, 100, 100}, {0, 0, 200, 128}, {.additive = true, .clip = Rect{200, 0, 50, 768}});
  // The screen is 200 wider than the field, which leaves a bar of 100 on each side: field x 50 is
  // pixel 150.
  const Bitmap frame = Paint({1224, 768});
  EXPECT_THAT(Rgb(frame, 99, 400), ElementsAre(0, 0, 0));
  EXPECT_THAT(Rgb(frame, 100, 400), ElementsAre(100, 0, 0));
  // At alpha 128 about half of each colour counts: red 100 falls to 50, and green 200 gives 100.
  // Drawn by both triangles, the pixel would come to about 25 and 150.
  EXPECT_THAT(Rgb(frame, 150, 50), ElementsAre(50, 100, 0)) << "on the edge that both triangles share";
  // Adding keeps the red below and puts half of the blue 200 on top. The clip ends at field x 250,
  // so pixel 349 is the last inside it and 350 the first outside.
  EXPECT_THAT(Rgb(frame, 349, 50), ElementsAre(100, 0, 100));
  EXPECT_THAT(Rgb(frame, 350, 50), ElementsAre(100, 0, 0));
}

TEST_F(PainterTest, AFinePatternShownSmallAveragesOut) {
  MakePicture("checks.png", {0, 0, 0, 255}, 2);
  AddQuad({0, 0, 10, 10}, {}, {.picture = "checks.png"});
  const Bitmap frame = Paint();
  // Each pixel covers 6.4 texels across squares of 2, so black and white must blend to about 128.
  // Picking single texels would give 0 or 255.
  for (int x = 0; x < 10; ++x) EXPECT_NEAR(frame.At(x, 3).r, 128, 2);
}

TEST_F(PainterTest, KeepsPicturesWithinTheLimitAndLoadsThemAgain) {
  // Six pictures do not fit at once, so the first has to make room and be read again when 10 comes
  // round at the end.
  for (const int shade : {10, 20, 30, 40, 50, 60, 10}) {
    const std::string file = std::to_string(shade) + ".png";
    MakePicture(file, {static_cast<uint8_t>(shade), 0, 0, 255});
    list_.Clear();
    AddQuad(kWholeField, {}, {.picture = file});
    // Drawn last and over the whole field, so the shade read below also shows that an unreadable
    // picture leaves what is under it alone.
    AddQuad(kWholeField, {}, {.picture = "absent.png"});
    EXPECT_EQ(Paint({64, 48}).At(5, 5).r, shade);
    EXPECT_LE(painter_.Pictures().Bytes(), kByteLimit);
  }
  EXPECT_THAT(painter_.Pictures().Unreadable(), ElementsAre("absent.png"));
}

// The game logs each picture that it cannot read once, by its file, since it is drawn black.
TEST_F(PainterTest, TellsEachUnreadablePictureOnce) {
  MakePicture("good.png", {10, 0, 0, 255});
  for (const char* picture : {"good.png", "absent.png", "gone.png"}) {
    AddQuad(kWholeField, {}, {.picture = picture});
  }
  Paint({64, 48});
  EXPECT_THAT(painter_.Pictures().TakeUnreadable(), testing::UnorderedElementsAre("absent.png", "gone.png"));
  // The list still asks for both missing files, so they would be told again if taking them also
  // made the painter forget them.
  Paint({64, 48});
  EXPECT_THAT(painter_.Pictures().TakeUnreadable(), testing::IsEmpty());
}

// Pictures larger than a band come in bands, each its own texture; drawn, they make one picture. Its rows run
// through every shade, so that a band drawn a row out of place, or a cut drawn from the wrong band, shows.
class BandedPictureTest : public PainterTest {
 protected:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 2100;  // Three bands, cut at rows 700 and 1400.

  static Rgba Shade(int x, int y) {
    // Green starts over every 256 rows, so blue tells those stretches apart: row 700 has green 188
    // and blue 80. Blue wraps as well from row 1792 on, but to 24 and 64, which no earlier stretch
    // has.
    return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(y / 256 * 40), 255};
  }
};

TEST_F(BandedPictureTest, IsDrawnWholeAndInPlace) {
  Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) picture.At(x, y) = Shade(x, y);
  }
  ASSERT_TRUE(SavePng(picture, assets_.path() / "tall.png"));
  // Pixel for texel across each cut, then half a row off, so that each pixel mixes the two rows around it.
  for (const float shift : {500.f, 1200.f, 699.5f}) {
    list_.Clear();
    // Shift 500 shows rows 500 to 1267 and shift 1200 rows 1200 to 1967, each run crossing one
    // cut. Shift 699.5 makes the top pixel row mix rows 699 and 700, on either side of the first
    // cut.
    AddQuad({0, -shift, kWidth, kHeight}, {255, 255, 255, 255}, {.picture = "tall.png"});
    const Bitmap frame = Paint();
    int wrong = 0;
    for (int y = 0; y < frame.height; ++y) {
      // For a whole shift both rows are the same and the mean is that row's own shade.
      const int upper = y + static_cast<int>(std::floor(shift));
      const int lower = y + static_cast<int>(std::ceil(shift));
      for (int x = 0; x < frame.width; x += 7) {
        const Rgba a = Shade(x, upper), b = Shade(x, lower);
        const std::array<int, 3> drawn = Rgb(frame, x, y);
        const std::array<int, 3> mean{(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2};
        // The mean drops its half, so a difference of 1 is only rounding.
        for (size_t i = 0; i < 3; ++i) wrong += std::abs(drawn[i] - mean[i]) > 1;
      }
    }
    EXPECT_EQ(wrong, 0) << "drawn from row " << shift;
  }
}

// Turned and shrunk, half see-through over black: a pixel drawn twice along a cut would be lighter, one left
// out black. The same quad with a small picture of the same colour is the measure, in a screenshot without a
// window and in the window.
TEST_F(BandedPictureTest, LeavesNoSeamWhereBandsMeet) {
  constexpr Rgba kColor{90, 160, 40, 128};
  ASSERT_TRUE(SavePng(Bitmap(kWidth, kHeight, {255, 255, 255, 255}), assets_.path() / "tall.png"));
  ASSERT_TRUE(
      SavePng(Bitmap(kPictureSide, kPictureSide, {255, 255, 255, 255}), assets_.path() / "small.png"));
  // Both pictures go through this same turn, so their edges fall on the same pixels and any
  // difference comes from the bands.
  const Transform turned = Transform::Of({420, 10}, {0.31, 0.33}, 0.4f);
  std::optional<SdlDisplay> window;
  // Without a display the window stays empty, and the loop below checks only the screenshot.
  if (SDL_getenv("DISPLAY")) window.emplace(fonts_, assets_.path());
  const auto paint = [&](const char* file, bool in_window) {
    list_.Clear();
    AddQuad({0, 0, kWidth, kHeight}, kColor, {.picture = file}, turned);
    if (!in_window) return Paint();
    EXPECT_TRUE(window->SaveScreenshot(list_, kFieldSize.x, assets_.path() / "window.png"));
    return DecodeBitmap(assets_.path() / "window.png").value();
  };
  for (const bool in_window : {false, true}) {
    if (in_window && !window) continue;
    const Bitmap banded = paint("tall.png", in_window);
    const Bitmap whole = paint("small.png", in_window);
    int differing = 0;
    for (int y = 0; y < whole.height; ++y) {
      // Compared exactly, over the whole frame, as even one row of pixels drawn twice or left out
      // is a seam.
      for (int x = 0; x < whole.width; ++x) differing += Rgb(banded, x, y) != Rgb(whole, x, y);
    }
    EXPECT_EQ(differing, 0) << (in_window ? "in the window" : "without one");
    // The point is scaled to the frame, since a window need not have the field's size. The colour
    // is the tint at alpha 128 over black: 90 gives 45, 160 gives 80 and 40 gives 20. This also
    // shows that the two frames do not match merely by being empty.
    EXPECT_THAT(Rgb(banded, banded.width * 700 / 1024, banded.height * 270 / 768), ElementsAre(45, 80, 20))
        << "inside the quad";
  }
}

TEST_F(PainterTest, TextFillsTheBoxThatWasMeasuredAtEveryScale) {
  // An H at each end puts upright strokes close to both edges of the measured width.
  constexpr std::string_view kText = "Hidden away: Привет, 10/12 H";
  AddText({.text = kText, .size = 24, .transform = {.e = 100, .f = 100}});
  for (const float scale : {0.7f, 1.f, 2.3f}) {
    const Bitmap frame = Paint(kFieldSize * scale);
    // Starts beyond any pixel, so that the first bright one sets the corner; the two corners then
    // close around the ink.
    Vec2 low{1e6, 1e6}, high;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        if (frame.At(x, y).r < 64) continue;
        // Dividing by the scale brings pixels back to field units, so one set of expected numbers
        // serves all three sizes.
        low = {std::min(low.x, x / scale), std::min(low.y, y / scale)};
        high = {std::max(high.x, x / scale), std::max(high.y, y / scale)};
      }
    }
    EXPECT_NEAR(low.x, 100, 2) << scale;
    EXPECT_NEAR(high.x, 100 + fonts_.Width("", 24, kText), 4) << scale;
    // The ink is expected to centre on the middle of the line, whose top lies at 100.
    EXPECT_NEAR((low.y + high.y) / 2, 100 + fonts_.LineHeight("", 24) / 2, 2) << scale;
  }
}

TEST_F(PainterTest, TheWindowShowsWhatAScreenshotWithoutOneShows) {
  if (!SDL_getenv("DISPLAY")) GTEST_SKIP() << "needs a display; .ci/window_check runs it under Xvfb";
  MakePicture("checks.png", {200, 40, 40, 255}, 8);
  AddQuad(kWholeField, {40, 60, 120, 255});
  AddQuad({0, 0, 400, 300}, {255, 255, 128, 200}, {.picture = "checks.png"},
          Transform::Of({100, 300}, {1, 1}, 0.4f));
  AddQuad({300, 200, 500, 400}, {0, 160, 0, 128}, {.additive = true, .clip = Rect{350, 0, 300, 500}});
  AddText({.text = "Snowbound",
           .size = 90,
           .transform = {.e = 300, .f = 600},
           .outline_size = 3,
           .outline_color = {0, 0, 0, 255}});

  SdlDisplay window(fonts_, assets_.path());
  for (const float gamma : {0.5f, 0.1f, 1.f}) {
    window.SetGamma(gamma);
    // Both have to take the same gamma, or the frames would differ throughout.
    painter_.SetGamma(gamma);
    ASSERT_TRUE(window.SaveScreenshot(list_, kFieldSize.x, assets_.path() / "window.png"));
    const Bitmap shown = DecodeBitmap(assets_.path() / "window.png").value();
    // Painted at the size the window really got, so that the two frames can be compared pixel by
    // pixel.
    const Bitmap expected = Paint(window.ScreenSize());
    ASSERT_EQ(shown.pixels.size(), expected.pixels.size());
    size_t differing = 0;
    for (size_t i = 0; i < shown.pixels.size(); ++i) {
      const Rgba a = shown.pixels[i], b = expected.pixels[i];
      // A pixel counts only if a channel is off by more than 6, and fewer than one in a thousand
      // may be: at 1024 by 768, fewer than 786.
      differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 6;
    }
    EXPECT_LT(differing, shown.pixels.size() / 1000) << "at gamma " << gamma;
  }
}

}  // namespace
}  // namespace sb
