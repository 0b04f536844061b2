#include <gmock/gmock.h>

#include <algorithm>

#include "game/core/names.h"
#include "game/core/profile_state.h"
#include "game/core/saved_fields.h"
#include "game/core/tracing.h"

namespace sb {
namespace {

SavedValue Parse(const std::string& json) { return SavedValue::FromJson(json).value(); }

// Whether `whole` has every field of `part`, with the same value.
bool Includes(const SavedValue& whole, const SavedValue& part) {
  if (part.GetKind() != SavedValue::Kind::kRecord) return whole == part;
  return std::ranges::all_of(part.Fields(),
                             [&](const auto& field) { return Includes(whole[field.name], field.value); });
}

TEST(PlayerRecord, KeepsKnownAndUnknownFieldsThroughALoadAndASave) {
  const std::string json = R"({
    "gamemode": 3, "gamemode_custom": {"hint": false, "hint_value": 20, "fog": true}, "currentprogress": "ext",
    "progress": {"ext": {
      "common": {"gamestart": true, "currentroom": "rm_park", "hinttimer": 0.5, "besttime": 12},
      "win_toys": {"done": 0, "start": 1, "unmark": {"bear": {"done": 1}}, "lid": "open", "skiptimer": 0,
                   "found": [{"task": "car", "object": "spr_toys_car"}, "doll"], "state": {"cells": [1, 2]}}}},
    "task_current_ext": "4", "minibackpostfix": {"std": {"rm_store": "_lit"}}, "strategy_guide_page": 0,
    "achievements": {"flag": {"coll_all": true}, "counter_ext": {"ho_less_3min": 1, "ho_less_3min_rooms": ["ho_toys"]},
                     "data": {"ho_less_1min_miss": {"toys": true}, "ho_less_3min": {"counter": 1}}},
    "bot": {"force_quit": {"prg": "get_key", "count": 2, "level": "level"}}, "from_the_future": [{"a": 1}]})";
  const std::string saved = ProfileState::FromJson(json).value().ToJson();
  EXPECT_TRUE(Includes(Parse(saved), Parse(json))) << saved;
}

TEST(PlayerRecord, TakesDefaultsForWhatIsUnsoundAndKeepsTheRest) {
  const ProfileState record = ProfileState::FromJson(R"({
    "gamemode": 9, "gamemode_custom": {"hint": "no", "skip": false, "hint_value": 1e30}, "currentprogress": "alt",
    "progress": {"ext": 4, "std": {"common": {"chapter": "levelx", "gamewin": true, "currentroom": 7},
      "get_key": {"done": 1, "found": 3}, "use_key": {"done": 2, "start": 2}, "clk_bell": "yes"}},
    "achievements": {"puzzle": [true, "x", true], "flag": []}, "bbt": {"a": 2, "b": "c"}})")
                                  .value();

  EXPECT_EQ(record.gamemode, GameMode::kCasual);
  EXPECT_TRUE(record.gamemode_custom.hint);
  EXPECT_FALSE(record.gamemode_custom.skip);
  EXPECT_EQ(record.gamemode_custom.hint_value, 60);
  EXPECT_EQ(record.Current().common.chapter, "level");
  EXPECT_TRUE(record.Current().common.gamewin);
  EXPECT_TRUE(record.Current().IsDone("get_key"));
  EXPECT_FALSE(record.Current().IsDone("use_key"));
  EXPECT_TRUE(record.Current().Find("use_key")->start);
  EXPECT_TRUE(record.achievements.puzzle[2]);
  EXPECT_EQ(record.achievements.flag.size(), 14u);
  EXPECT_THAT(record.bbt, testing::ElementsAre(testing::Pair("a", 2)));
}

TEST(PlayerRecord, RefusesWhatIsNoRecord) {
  const std::string deep = R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  for (const std::string& text : {std::string(), std::string("[]"), std::string(R"({"gamemode": )"), deep}) {
    EXPECT_FALSE(ProfileState::FromJson(text));
  }
}

struct Wheels {
  std::array<int, 2> turns{1, 1};
  std::vector<bool> lamps;
  bool operator==(const Wheels&) const = default;
};

void SavedFields(auto& field, Wheels& board) {
  field("turns", board.turns);
  field("lamps", board.lamps);
}

TEST(SavedBoard, IsTakenWholeOrNotAtAll) {
  const auto is_valid = [](const Wheels& board) { return board.turns[0] <= 4; };
  const Wheels played{{3, 2}, {true, false}};
  EXPECT_EQ(LoadBoard<Wheels>(Parse(ToSaved(played).ToJson()), is_valid), played);
  for (const char* bad : {"null", R"({"turns": [3, 2]})", R"({"turns": [3], "lamps": []})",
                          R"({"turns": [3, 2.5], "lamps": []})", R"({"turns": [5, 2], "lamps": []})"}) {
    EXPECT_EQ(LoadBoard<Wheels>(Parse(bad), is_valid), Wheels()) << bad;
  }
}

TEST(LogLines, JoinValuesAndDrawGrids) {
  EXPECT_EQ(Tracing::ArgsToString({}), "nil");
  EXPECT_EQ(Tracing::ArgsToString({"one"}), "one");
  EXPECT_EQ(Tracing::ArgsToString({"one", SavedValue(), 0.3f, true}), "one; nil; 0.3; true; ");
  EXPECT_EQ(Tracing::ArgsToString({Parse("[[1, 2], [3, 4]]")}),
            "Вывод квадратного массива:\n1; 2; \n3; 4; \n");
  EXPECT_EQ(Tracing::ArgsToString({Parse(R"({"a": [7]})")}), "\t\n\t\ta :: list\t\t\n\t\t\t1 => 7");
}

TEST(ObjectNames, SplitAtUnderscores) {
  EXPECT_EQ(GetObjectPrefix("gzz_hall_chest"), "gzz");
  EXPECT_EQ(GetObjectName("gzz_hall_chest"), "hall_chest");
  EXPECT_EQ(GetObjectName("cheater"), "");
  EXPECT_EQ(NamePart("gzz_hall_chest", 3), "chest");
  EXPECT_EQ(NamePart("gzz_hall_chest", 4), "");
}

}  // namespace
}  // namespace sb
