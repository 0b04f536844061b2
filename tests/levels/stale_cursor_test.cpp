#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/core/names.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kTalkOn[] = "obj_int_dialog_character_input";

// What the scene shows under a pointer that rests while the scene changes: the cursor goes with whatever
// was under it and is gone, rather than staying until the pointer crosses something else.
class StaleCursorTest : public StoryTest {
 protected:
  std::string UnderPointer() const { return engine().GetInput().HitTest(engine().GetInput().Pointer()); }
};

// A conversation whose speaker's talk zone is gone once the talk is over: the place is empty, or the speaker
// stays to answer a press with a word of her own.
struct Talk {
  const char* step;
  const char* room;
  const char* after = "";  // What the pointer rests on then.
  const char* film = "";   // The opening film that leads into the talk by itself, where there is one.
};

void PrintTo(const Talk& talk, std::ostream* out) { *out << talk.step; }

class CursorAfterTalk : public StaleCursorTest, public testing::WithParamInterface<Talk> {};

// The pointer rests on the speaker: the talk's bar over it and then what is left there show the plain cursor.
TEST_P(CursorAfterTalk, IsChosenAnewForWhatIsUnderThePointer) {
  const Talk& talk = GetParam();
  Vec2 speaker;
  if (*talk.film != '\0') {
    // The talk follows the film by itself; the pointer waits on the speaker from its start.
    StartAt(talk.film, talk.room);
    SkipVideo();
    speaker = obj(talk.after).BoundsIn().Centre();
    play().Move(speaker);
  } else {
    StartAt(talk.step, talk.room);
    speaker = play().PointOf("gfx_" + NamePart(talk.room, 2) + "_" + talk.step + "_zone");
    play().Move(speaker);
    EXPECT_EQ(engine().Cursor(), CURSOR_TALK);
    play().Click(speaker);
  }
  WaitFor(kTalkOn);
  while (CanClick(kTalkOn)) {
    ASSERT_EQ(UnderPointer(), kTalkOn);
    EXPECT_EQ(engine().Cursor(), CURSOR_DEFAULT) << "over the talk's bar";
    play().Click(speaker);
    play().Wait(1);
  }
  play().Settle();
  ASSERT_EQ(UnderPointer(), GetParam().after);
  EXPECT_EQ(engine().Cursor(), CURSOR_DEFAULT) << "where the speaker stood";
}

INSTANTIATE_TEST_SUITE_P(Speakers, CursorAfterTalk,
                         testing::Values(Talk{"dlg_entrypoint_nick1", "rm_entrypoint"},
                                         Talk{"dlg_busstop1_driver1", "rm_busstop1"},
                                         Talk{"dlg_mayusapartment3_mayu1", "rm_mayusapartment3",
                                              "obj_mayusapartment3_mayu_bbt", "clk_vidapartmententrance"},
                                         Talk{"dlg_reception3_secretary1", "rm_reception3"}),
                         [](const auto& info) { return std::string(info.param.step); });

// The finished pass is taken out through its click zone, which goes with the take, and its close-up closes by
// itself under the resting pointer.
TEST_F(StaleCursorTest, LeavesNoTakeCursorWhereAClosedCloseUpWas) {
  StartAt("get_pass3", "rm_reception3");
  OpenItem("passbase3");
  const Vec2 pass = play().PointOf("gfx_passbase3_pass3");
  play().Move(pass);
  EXPECT_EQ(engine().Cursor(), CURSOR_GET);
  play().Click(pass);
  play().Settle();
  ASSERT_EQ(interface().GetCurrentComplexInv(), "");
  ASSERT_EQ(UnderPointer(), "");
  EXPECT_EQ(engine().Cursor(), CURSOR_DEFAULT);
}

}  // namespace
}  // namespace sb
