#include <ostream>
#include <string>

#include "game/hubs.h"
#include "game/interface/dialogs/int_blackbartext.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// A thing that looks as if it could be taken or used, and is not: a press on it, or the item that it seems to
// ask for, answers with a remark instead of silence or a stock refusal.
struct LookAlike {
  const char* name;
  const char* step;  // The saved game is taken up just before it...
  const char* room;  // ... in this room.
  const char* open;  // The zone's gate, the compound item to open, or none.
  const char* item;  // Dropped on the place; none means a press.
  const char* place;
  const char* remark;
};
void PrintTo(const LookAlike& thing, std::ostream* out) { *out << thing.name; }

class LookAlikesTest : public StoryTest, public testing::WithParamInterface<LookAlike> {
 protected:
  bool Says(const std::string& remark) const {
    return modules().Find<IntBlackbartext>()->isalreadyshow && obj("txt_int_blackbartext").Text() == remark;
  }
};

const LookAlike kLookAlikes[] = {
    {"TheTicketOutOfTheMeter", "get_amuletquestion", "rm_townsquare2", "gzz_townsquare2_parkingcolumn2",
     nullptr, "spr_parkingcolumn2_cheque", "bbt_parkingcolumn2_cheque"},
    {"TheBanksDoorBesideTheMeter", "get_longbranch", "rm_townsquare2", nullptr, nullptr,
     "obj_townsquare2_bankdoor_bbt", "bbt_townsquare2_bankdoor"},
    {"TheFirBesideTheMeter", "get_longbranch", "rm_townsquare2", nullptr, nullptr, "obj_townsquare2_fir_bbt",
     "bbt_townsquare2_fir"},
    {"TheTailorsBrassPlate", "get_threads", "rm_sewingstreet2", "gzz_sewingstreet2_tailorshopdoor2", nullptr,
     "obj_tailorshopdoor2_plate_bbt", "bbt_tailorshopdoor2_plate"},
    {"TheWireCuttersOnTheCharredSleeve", "use_wirecutters", "rm_townsquare2", "burntgarland2", "wirecutters",
     "gfx_burntgarland2_clk_burntgarland2_zone", "bbt_wrong_wirecutters_sleeve"},
};

TEST_P(LookAlikesTest, AnswersWithARemark) {
  const LookAlike& thing = GetParam();
  StartAt(thing.step, thing.room);
  if (thing.open && std::string(thing.open).starts_with("gzz_")) {
    Click(thing.open);
  } else if (thing.open) {
    OpenItem(thing.open);
  }
  if (thing.item) {
    Use(thing.item, thing.place);
  } else {
    Click(thing.place);
  }
  EXPECT_TRUE(Says(thing.remark)) << obj("txt_int_blackbartext").Text();
}

INSTANTIATE_TEST_SUITE_P(Chapters, LookAlikesTest, testing::ValuesIn(kLookAlikes),
                         [](const testing::TestParamInfo<LookAlike>& info) { return info.param.name; });

}  // namespace
}  // namespace sb
