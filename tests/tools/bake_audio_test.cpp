/*
 * Bakes a small throwaway tree of audio sources and checks what the baker renders, writes, removes
 * and reports, then tests score arranging and the limiter more directly. Each fixture test works
 * in a folder named after it, filled by the constructor and removed by the destructor. The tests
 * rewrite a source, bake again and compare the counts or the bytes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "tools/bake_audio/arranger.h"
#include "tools/bake_audio/bake.h"
#include "tools/bake_audio/library.h"
#include "tools/bake_audio/wave.h"

namespace sb::bake_audio {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The audio baker over a small library of sources that the test writes.
class BakeAudioTest : public ::testing::Test {
 protected:
  BakeAudioTest() {
    // Clears what an interrupted run may have left, as an old cache would change the counts.
    // `root_` is declared last but is already set when this body runs.
    fs::remove_all(root_);
    Write("palette/kit.txt", "knock wood f=200\n");
    Write("sounds.txt", "reserved/aud_a knock\naud_b noise len=0.1\n");
    Write("music/orchestra.txt", "instrument flute program=73\nfigure root B\n");
  }
  ~BakeAudioTest() override { fs::remove_all(root_); }

  void Write(const std::string& name, const std::string& text) {
    fs::create_directories((root_ / name).parent_path());
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the next bake reads it.
    std::ofstream(root_ / name) << text;
  }

  std::string Read(const std::string& name) {
    std::ifstream in(root_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // How many sounds were rendered, written and removed. No score is played, so any file will do
  // for the sound font.
  std::vector<size_t> Run(const std::string& output = "out", const std::string& cache = "cache") {
    const BakeReport report =
        Bake({root_, root_ / output, root_ / cache, root_ / "music/orchestra.txt", "1"});
    return {report.rendered, report.written, report.removed};
  }

  // The test's name keeps tests that run side by side out of each other's files.
  const fs::path root_ =
      fs::absolute("bake_audio_test") / ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(BakeAudioTest, TouchesOnlyWhatChanged) {
  EXPECT_THAT(Run(), ElementsAre(2, 2, 0));
  // Only a comment and spacing differ, so the recipe is the same and nothing is rendered.
  Write("palette/kit.txt", "# A comment changes nothing.\nknock   wood f=200\n");
  EXPECT_THAT(Run(), ElementsAre(0, 0, 0));

  const std::string before = Read("out/reserved/aud_a.ogg");
  Write("palette/kit.txt", "knock wood f=300\n");
  // Only aud_a is made from the knock, so aud_b is left alone.
  EXPECT_THAT(Run(), ElementsAre(1, 1, 0));
  EXPECT_NE(Read("out/reserved/aud_a.ogg"), before);

  fs::remove(root_ / "out/aud_b.ogg");
  Write("sounds.txt", "aud_b noise len=0.1\n");
  // The missing aud_b is written again from the cache without rendering, and aud_a, no longer
  // listed, is the one file removed.
  EXPECT_THAT(Run(), ElementsAre(0, 1, 1));
  EXPECT_FALSE(fs::exists(root_ / "out/reserved/aud_a.ogg"));
}

TEST_F(BakeAudioTest, GivesTheSameBytesWithOrWithoutTheCache) {
  Run();
  EXPECT_THAT(Run("warm"), ElementsAre(0, 2, 0));
  // An empty cache forces both sounds to be rendered anew, so the equal bytes below show that even
  // the noise comes out the same each time.
  EXPECT_THAT(Run("cold", "other_cache"), ElementsAre(2, 2, 0));
  EXPECT_THAT(Read("out/aud_b.ogg"), HasSubstr("OggS"));
  EXPECT_EQ(Read("warm/aud_b.ogg"), Read("out/aud_b.ogg"));
  EXPECT_EQ(Read("cold/aud_b.ogg"), Read("out/aud_b.ogg"));
}

TEST_F(BakeAudioTest, NamesTheFileAndLineOfAFault) {
  const std::string heading = "key C\nbar 4\nonce 9\nA.chords C\n";
  const std::array<std::array<std::string, 3>, 9> faults = {{
      {"sounds.txt", "\naud_a knack\n", "sounds.txt:2: no recipe"},
      {"sounds.txt", "aud_a knock\n  knock gian=3\n", "sounds.txt:2: unknown setting 'gian'"},
      {"sounds.txt", "aud_a knock\naud_a knock\n", "sounds.txt:2: 'aud_a' is defined twice"},
      {"sounds.txt", "aud_a knock +\n", "sounds.txt:1: a layer is missing"},
      {"sounds.txt", "../aud_a knock\n", "sounds.txt:1: '../aud_a' is not a valid name"},
      {"sounds.txt", "aud_a wood f=30000\n", "sounds.txt:1: this layer makes no sound"},
      {"palette/kit.txt", "knock knock\n", "kit.txt:1: 'knock' is made of itself"},
      {"music/x.score", heading + "A.tune c3\n", "x.score:5: bar 1 is too short"},
      {"music/x.score", heading + "play A root:kazoo\n", "x.score:5: unknown instrument"},
  }};
  for (const auto& [file, text, message] : faults) {
    // The old text is put back after each case, so that one fault cannot show up in the next.
    const std::string sound_text = Read(file);
    Write(file, text);
    EXPECT_THAT([&] { Run(); }, ::testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    Write(file, sound_text);
  }
}

TEST_F(BakeAudioTest, PlaysAScoreInItsKeyAndFollowsItsChords) {
  Write("music/x.score",
        "key F\nbar 4\nloop 4\nA.chords F | Bb C7/E\nA.tune B =B ^c z | C, f'/ g/ A2\n"
        "play A tune:flute root:flute up=1\n");
  const Library library(root_);
  std::vector<std::vector<int>> keys;
  for (const Track& track : Arrange(*library.FindScore("music/x"))) {
    keys.emplace_back();
    // The score is played with up=1, so taking 1 off gives the keys as written.
    for (const Stroke& stroke : track.strokes) keys.back().push_back(stroke.key - 1);
    EXPECT_DOUBLE_EQ(track.strokes.back().end, 4);
  }
  // The key of F lowers the plain B to 70, "=B" is 71 and "^c" 73, and the rest "z" adds no key.
  // In the second bar "C," is 48 and "f'" 89. The roots are F 41, B flat 46 and, for C7/E, the E
  // below, 40. The tracks may come in either order.
  EXPECT_THAT(keys, ::testing::UnorderedElementsAre(ElementsAre(70, 71, 73, 48, 89, 79, 69),
                                                    ElementsAre(41, 46, 40)));
}

// A click at the start of a quiet effect: only the click may be turned down, and smoothly.
TEST(BakeAudioLimit, TurnsDownThePeakAloneAndWithoutAStep) {
  constexpr double kCeiling = 0.5;
  Wave wave(ToFrames(0.5));
  for (size_t i = 0; i < wave.size(); ++i) {
    // The sine peaks at 0.3, under the ceiling of 0.5, so it needs no turning down by itself.
    const auto level = static_cast<float>(0.3 * std::sin(static_cast<double>(i) * 0.05));
    wave[i] = {level, -level};
  }
  const Wave before = wave;
  const size_t click = ToFrames(0.1);
  // A peak of 2 has to be turned down to a quarter to fit under 0.5.
  wave[click] = {2, -2};
  wave[click + 1] = {-1.5F, 1.5F};

  Limit(wave, kCeiling);
  EXPECT_LE(Peak(wave), kCeiling + 1e-6);
  EXPECT_GT(Peak(wave), kCeiling * 0.9);  // The click is held at the ceiling, not below it.
  // Up to 0.01 s before the click the samples must be exactly as they were, so the gain may start
  // to fall only within that last stretch.
  for (size_t i = 0; i + ToFrames(0.01) < click; ++i) EXPECT_EQ(wave[i].left, before[i].left) << i;
  // By 0.3 s after the click the gain must be back to nearly 1.
  for (size_t i = click + ToFrames(0.3); i < wave.size(); ++i) {
    EXPECT_NEAR(wave[i].left, before[i].left, 1e-3) << i;
  }
  // The sine's own steps are about 0.015; a jump in gain would make one far larger.
  for (size_t i = 1; i < wave.size(); ++i) {
    // These three steps lead into the click, through it and out of it, and are large by design.
    if (i != click && i != click + 1 && i != click + 2) {
      EXPECT_LT(std::abs(wave[i].left - wave[i - 1].left), 0.02) << i;
    }
  }
}

}  // namespace
}  // namespace sb::bake_audio
