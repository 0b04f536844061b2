#include "bench/saves/saved_games.h"

#include <gtest/gtest.h>

#include "game/core/story_shortcuts.h"
#include "levels/make_game.h"
#include "tools/playtest/begin_chapter.h"

namespace sb {
namespace {

// The benchmarks measure a chapter only from saves that the game takes up: a game of that chapter, which
// goes on in the room that it names. Saves that the game set aside would leave it in the menu, and every
// figure would be of nothing.
TEST(BenchSavesTest, EachChapterGoesOnInItsRoom) {
  for (const ChapterSteps& chapter : BenchChapters()) {
    SCOPED_TRACE(chapter.name);
    const TemporaryFolder saves;
    ASSERT_NO_THROW(WriteChapterFirstVisits(saves.path(), chapter, chapter.start_room));
    Driver play(MakeGame, {.data_dir = saves.path()});
    play.Settle();
    ASSERT_TRUE(ResumeStory(LevelOf(play)));
    SettleAfterSwitch(play);
    EXPECT_FALSE(LevelOf(play).common.is_inmenunow);
    EXPECT_EQ(play.Room(), chapter.start_room);
  }
}

}  // namespace
}  // namespace sb
