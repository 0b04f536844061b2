#include <gtest/gtest.h>

#include <string>

#include "game/hubs.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// A note in a zone, and something that its reading opens.
struct ZoneNote {
  std::string step;  // "clk_<zone>note"
  std::string room;
  std::string gate;
  std::string note;  // What the player presses to read it.
  std::string opened;
  std::string unlocked;  // Takes a press or an item once the note has been read.
};

void PrintTo(const ZoneNote& note, std::ostream* out) { *out << note.step; }

// A press beside the close-up closes the note and the zone together, and the note has been read all the same.
class NotePutDownWithItsZone : public StoryTest, public testing::WithParamInterface<ZoneNote> {};

TEST_P(NotePutDownWithItsZone, CountsAsRead) {
  const ZoneNote& note = GetParam();
  StartAt(note.step, note.room);
  Click(note.gate);
  EXPECT_FALSE(CanClick(note.unlocked));
  Click(note.note);
  WaitFor(note.opened);
  play().Settle();
  ASSERT_TRUE(IsZoneOpen(common().GetCurrentSubRoom()) && !common().GetCurrentSubRoom().empty());
  Click("obj_int_frame_subroom_left");
  play().Settle();
  EXPECT_FALSE(common().IsInSubRoom());
  EXPECT_TRUE(Done(note.step));
  EXPECT_EQ(ld().NoteOpened, "");

  Click(note.gate);
  play().Settle();
  EXPECT_TRUE(CanClick(note.unlocked));
  EXPECT_EQ(obj(note.opened).Number(Prop::kAlpha), 0);
  Restart();
  EXPECT_TRUE(Done(note.step));
}

INSTANTIATE_TEST_SUITE_P(
    InEachChapter, NotePutDownWithItsZone,
    testing::Values(ZoneNote{"clk_lamppost1note", "rm_toystoreyard1", "gzz_toystoreyard1_lamppost1",
                             "spr_lamppost1_note", "spr_lamppost1_note_big",
                             "gfx_lamppost1_stainedglass_zone"},
                    ZoneNote{"clk_desk2note", "rm_kiosk2", "gzz_kiosk2_desk2", "gfx_desk2_clk_desk2note_zone",
                             "spr_desk2_note_big", "gfx_desk2_oldbell_zone"},
                    ZoneNote{"clk_castironbench3note", "rm_outsideentrance3",
                             "gzz_outsideentrance3_castironbench3", "spr_castironbench3_note",
                             "spr_castironbench3_note_big", "gfx_castironbench3_turntable_zone"},
                    ZoneNote{"clk_coffeetable3note", "rm_mayusapartment3", "gzz_mayusapartment3_coffeetable3",
                             "gfx_coffeetable3_clk_coffeetable3note_zone", "spr_coffeetable3_note_big",
                             "gfx_coffeetable3_fabricpouch_zone"},
                    ZoneNote{"clk_bedsidetable3note", "rm_samsbedroom3", "gzz_samsbedroom3_bedsidetable3",
                             "gfx_bedsidetable3_clk_bedsidetable3note_zone", "obj_bedsidetable3_note_big",
                             "spr_bedsidetable3_samdiary"}));

}  // namespace
}  // namespace sb
