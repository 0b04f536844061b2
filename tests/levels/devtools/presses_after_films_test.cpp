#include <gmock/gmock.h>

#include <set>
#include <string>

#include "game/hubs.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// A room of either chapter that a film leads into. The bot plays from `start`, in `from`, through the film.
struct FilmEntry {
  const Chapter& (*chapter)();
  const char* start;
  const char* from;
  const char* film;  // The last film before the room is the player's: some rooms open with one of their own.
  const char* room;
};

void PrintTo(const FilmEntry& entry, std::ostream* out) { *out << entry.film; }

constexpr FilmEntry kStoryEntries[] = {
    {StoryChapter, "opn_entrypoint", "rm_entrypoint", "opn_entrypoint", "rm_entrypoint"},
    {StoryChapter, "win_route1", "rm_mainstreet1", "clk_afterhoroute1", "rm_busstop1"},
    {StoryChapter, "use_box", "rm_toystoreyard1", "clk_vidbob", "rm_townsquare2"},
    {StoryChapter, "use_ringingbell", "rm_townsquare2", "clk_vidintro3lvl", "rm_outsideentrance3"},
    {StoryChapter, "get_samdiary", "rm_samsbedroom3", "clk_vidgoforsam", "rm_reception3"},
    {StoryChapter, "dlg_reception3_sam1", "rm_reception3", "clk_vidgohome", "rm_jacobshouse3"},
};

constexpr FilmEntry kBonusEntries[] = {
    {BonusChapter, "opn_entrypointext", "rm_entrypointext", "opn_entrypointext", "rm_entrypointext"},
    {BonusChapter, "use_travelerskitext", "rm_mayorsofficeext", "clk_secretpassageext", "rm_outsideparkext"},
    {BonusChapter, "use_detectivesetext", "rm_catstownparkext", "clk_vidushext", "mg_attackext"},
};

constexpr float kSamplingStep = 12;
constexpr int kLaterLooks = 8;
constexpr float kLookInterval = 0.5;

// What an overlay of the interface keeps from the player's pointer: the room's objects that answer a press,
// each with what lies over it. The HUD's buttons and the bar stand where they always stand.
std::set<std::string> CoveredTargets(const Context& level) {
  const Input& input = level.engine.GetInput();
  const Obj interface_root = level.scene[kInterfaceRoot];
  const float margin = (level.engine.ApplicationWidth() - kFieldSize.x) / 2;
  const auto is_hud = [&](const Obj& over) {
    return level.interface.IsOnHudButton(over.Name()) ||
           over.IsInside(level.interface.WidgetName(InterfaceWidget_Inventory)) ||
           over.IsInside(level.interface.WidgetName(InterfaceWidget_BtnLock));
  };
  std::set<std::string> covered;
  for (float y = kSamplingStep / 2; y < kFieldSize.y; y += kSamplingStep) {
    for (float x = -margin + kSamplingStep / 2; x < kFieldSize.x + margin; x += kSamplingStep) {
      const Obj over = level.scene[input.HitTest({x, y})];
      interface_root.SetInput(false);
      const Obj beneath = level.scene[input.HitTest({x, y})];
      interface_root.SetInput(true);
      if (!beneath.Exists() || beneath.Name() == over.Name() || !beneath.GetHandler(Event::kPress)) continue;
      if (!is_hud(over)) covered.insert(beneath.Name() + " under " + over.Name());
    }
  }
  return covered;
}

// Once the room has faded in after its film, nothing but the HUD stands between the pointer and the room.
void ExpectTheRoomFree(Driver& play, const Context& level, const FilmEntry& entry) {
  play.WaitUntil([&] { return !level.interface.IsInputLocked(); }, "the room's fade-in");
  EXPECT_EQ(play.Room(), entry.room);
  EXPECT_THAT(CoveredTargets(level), testing::IsEmpty());
  // Nor does what the room shows the player on arrival, a goal or a remark, stand over its places later.
  for (int look = 1; look <= kLaterLooks; ++look) {
    play.Wait(kLookInterval);
    EXPECT_THAT(CoveredTargets(level), testing::IsEmpty()) << look * kLookInterval << " s later";
  }
}

bool HasEntered(const Driver& play, bool film_done, const FilmEntry& entry) {
  return film_done && play.Room() == entry.room;
}

class FilmEntries : public StoryTest, public testing::WithParamInterface<FilmEntry> {};

TEST_P(FilmEntries, TakeTheFirstPressAfterTheFadeIn) {
  const FilmEntry& entry = GetParam();
  PlayChapter(entry.chapter());
  StartAt(entry.start, entry.from);
  PlayTo(entry.film, {.interrupt = [&] { return HasEntered(play(), Done(entry.film), entry); }});
  ExpectTheRoomFree(play(), level(), entry);
}

std::string RoomOf(const testing::TestParamInfo<FilmEntry>& info) { return info.param.room; }

INSTANTIATE_TEST_SUITE_P(StoryRooms, FilmEntries, testing::ValuesIn(kStoryEntries), RoomOf);
INSTANTIATE_TEST_SUITE_P(BonusRooms, FilmEntries, testing::ValuesIn(kBonusEntries), RoomOf);

}  // namespace
}  // namespace sb
