/*
 * Checks the saved form of a player's record and the helpers near it: SavedValue for JSON,
 * LoadBoard for the state of a puzzle, Tracing for log lines and the splitting of object names.
 * Text goes through SavedValue into a ProfileState and back. The tests hold that path to two
 * rules: fields that are missing or unknown can be lived with, while lost progress or a field of
 * the wrong type makes FromJson return nothing. All of it works on plain values, without a running
 * game.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/core/names.h"
#include "game/core/profile_state.h"
#include "game/core/saved_fields.h"
#include "game/core/tracing.h"

namespace sb {
namespace {

// Throws on text that is not JSON, so it is meant for text known to parse.
SavedValue Parse(const std::string& json) { return SavedValue::FromJson(json).value(); }

// Whether `whole` has every field of `part`, with the same value.
bool Includes(const SavedValue& whole, const SavedValue& part) {
  // Lists and plain values must match as a whole; only records may hold more than `part` asks for,
  // at whatever depth.
  if (part.GetKind() != SavedValue::Kind::kRecord) return whole == part;
  return std::ranges::all_of(part.Fields(),
                             [&](const auto& field) { return Includes(whole[field.name], field.value); });
}

TEST(PlayerRecord, KeepsKnownAndUnknownFieldsThroughALoadAndASave) {
  // Holds both kinds of field: ones the game knows, in shapes it must read, and ones it does not,
  // such as from_the_future and the puzzle's own lid and state. The second kind must come through
  // the save as well.
  const std::string json = R"({
    "gamemode": 3, "gamemode_custom": {"hint": false, "hint_value": 20, "fog": true}, "currentprogress": "ext",
    "progress": {"std": {"common": {}}, "scr": {"common": {}}, "sgm": {"common": {}}, "exp": {"common": {}},
      "ext": {
      "common": {"gamestart": true, "currentroom": "rm_park", "hinttimer": 0.5, "besttime": 12},
      "win_toys": {"done": 0, "start": 1, "unmark": {"bear": {"done": 1}}, "lid": "open", "skiptimer": 0,
                   "found": [{"task": "car", "object": "spr_toys_car"}, "doll"], "state": {"cells": [1, 2]}}}},
    "task_current_ext": "4", "minibackpostfix": {"std": {"rm_store": "_lit"}}, "strategy_guide_page": 0,
    "achievements": {"flag": {"coll_all": true}, "counter_ext": {"ho_less_3min": 1, "ho_less_3min_rooms": ["ho_toys"]},
                     "data": {"ho_less_1min_miss": {"toys": true}, "ho_less_3min": {"counter": 1}}},
    "bot": {"force_quit": {"prg": "get_key", "count": 2, "level": "level"}}, "from_the_future": [{"a": 1}]})";
  const std::string saved = ProfileState::FromJson(json).value().ToJson();
  // A save adds defaults for whatever the text left out, so the two are not equal; the comparison
  // goes one way and asks only that nothing was lost.
  EXPECT_TRUE(Includes(Parse(saved), Parse(json))) << saved;
}

// A record as the game writes it, with a step of the story done and a room to resume in.
std::string SoundRecord() {
  ProfileState record;
  // The damaged cases below search for these very values, such as "done":1, "start":1, "rm_yard"
  // and "bbt":{"a":2}. Changing one here means changing its case too.
  record.Of(ProgressType::kStd).steps["get_key"] = {.done = true, .start = true};
  record.Of(ProgressType::kStd).common.currentroom = "rm_yard";
  record.bbt["a"] = 2;
  return record.ToJson();
}

// Replaces the first `from` in `text`, which must be there.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  // Without this check a case whose text is not found would go on undamaged, and it would be hard
  // to tell why the record was accepted.
  EXPECT_NE(at, std::string::npos) << from;
  // std::string::replace throws when the position is npos, so a miss hands the text back as it
  // came.
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(PlayerRecord, AnEarlierVersionsRecordTakesDefaultsForWhatItLacks) {
  const ProfileState record = ProfileState::FromJson(R"({"progress": {"std": {"common": {"gamewin": true},
      "get_key": {"done": 1}, "use_key": {"start": 2}}, "ext": {"common": {}}, "scr": {"common": {}},
      "sgm": {"common": {}}, "exp": {"common": {}}}, "gamemode_custom": {"skip": false, "hint_value": 1000}})")
                                  .value();
  EXPECT_EQ(record.gamemode, GameMode::kCasual);
  EXPECT_TRUE(record.gamemode_custom.hint);
  EXPECT_FALSE(record.gamemode_custom.skip);
  // A number outside its range is pulled back to the limit, 1000 to 90, and does not cost the
  // player the record.
  EXPECT_EQ(record.gamemode_custom.hint_value, 90);
  EXPECT_EQ(record.Current().common.chapter, "level");
  EXPECT_TRUE(record.Current().common.gamewin);
  EXPECT_TRUE(record.Current().IsDone("get_key"));
  EXPECT_FALSE(record.Current().IsDone("use_key"));
  // A start of 2 counts as started, unlike a done of 2, which gets the record refused in the next
  // test.
  EXPECT_TRUE(record.Current().Find("use_key")->start);
  // The text has no achievements at all, yet the full set of flags must be there.
  EXPECT_EQ(record.achievements.flag.size(), 14u);
}

// Each of these still parses, but is no longer a record the game wrote: it must not pass for a saved game.
TEST(PlayerRecord, ARecordThatHasLostItsShapeIsRefused) {
  const std::string sound = SoundRecord();
  // The undamaged text has to load first; otherwise the refusals below would prove nothing about
  // the damage.
  ASSERT_TRUE(ProfileState::FromJson(sound)) << sound;
  // Where a whole section changes its type, its old contents move under a spare key: "progress":{
  // becomes "progress":"garbage","x":{ and the braces still match. So the text stays good JSON and
  // only the check of its shape can refuse it.
  const std::string damaged[] = {
      "{}",
      Replaced(sound, R"("progress")", R"("progresr")"),
      Replaced(sound, R"("std":{)", R"("stx":{)"),
      Replaced(sound, R"("progress":{)", R"("progress":"garbage","x":{)"),
      Replaced(sound, R"("common":{)", R"("common":7,"y":{)"),
      Replaced(sound, R"("get_key":{)", R"("get_key":"done","z":{)"),
      Replaced(sound, R"("done":1)", R"("done":1e300)"),
      Replaced(sound, R"("done":1)", R"("done":2)"),
      Replaced(sound, R"("done":1)", R"("done":"1")"),
      Replaced(sound, R"("start":1)", R"("start":-1)"),
      Replaced(sound, R"("gamemode":0)", R"("gamemode":9)"),
      Replaced(sound, R"("gamemode":0)", R"("gamemode":"x")"),
      Replaced(sound, R"("currentprogress":"std")", R"("currentprogress":"alt")"),
      Replaced(sound, R"("currentroom":"rm_yard")", R"("currentroom":7)"),
      Replaced(sound, R"("hint":true)", R"("hint":"no")"),
      Replaced(sound, R"("bbt":{"a":2})", R"("bbt":{"a":"b"})"),
      Replaced(sound, R"("miniature":[false,)", R"("miniature":["x",)"),
      Replaced(sound, R"("achievements":{)", R"("achievements":[],"w":{)"),
      Replaced(sound, R"("currentroom":"rm_yard")", R"("currentroom":")" + std::string(100000, 'r') + '"'),
  };
  // One case holds a room name of 100,000 letters, so the message shows just the beginning.
  for (const std::string& text : damaged) EXPECT_FALSE(ProfileState::FromJson(text)) << text.substr(0, 300);
}

// The refused texts mark the edges: a number with a leading zero or past the range of a double,
// half of a surrogate pair, a raw tab inside a string, and bytes that are not valid UTF-8, be it a
// sequence cut short or an encoded surrogate.
TEST(SavedValue, ReadsJsonAsItIsWritten) {
  // The accepted texts show what changes on the way through: fields come out sorted by name, 2e3
  // becomes 2000, the last of two equal names wins, and a null field is dropped from a record
  // while a null in a list keeps its place.
  const struct {
    const char* json;
    const char* read;  // As written again; "" for refused.
  } cases[] = {
      {R"( {"b": [1, -0.5, 2e3, true, null, "x"], "a": {}} )", R"({"a":{},"b":[1,-0.5,2000,true,null,"x"]})"},
      {R"({"a": 1, "a": 2, "n": null})", R"({"a":2})"},
      {R"(["\"\\\/\b\f\n\r\t", "\u00e9\u20ac\ud83c\udf84", "ёлка"])",
       "[\"\\\"\\\\/\\b\\f\\n\\r\\t\",\"\u00e9\u20ac\U0001F384\",\"ёлка\"]"},
      {"[1] 2", ""},
      {"[01]", ""},
      {"[1.]", ""},
      {"[.5]", ""},
      {"[1e400]", ""},
      {"{\"a\" 1}", ""},
      {"[1,]", ""},
      {"[\"\\ud83c\"]", ""},
      {"[\"\\x\"]", ""},
      {"[\"tab\there\"]", ""},
      {"[\"\xC3\"]", ""},
      {"[\"\xED\xA0\x80\"]", ""},
      {"[tru]", ""},
      {"", ""},
  };
  for (const auto& [json, read] : cases) {
    const std::optional<SavedValue> value = SavedValue::FromJson(json);
    EXPECT_EQ(value ? value->ToJson() : "", read) << json;
  }
}

TEST(PlayerRecord, RefusesWhatIsNoRecord) {
  // A reader that calls itself for each bracket would run out of stack on 100,000 of them, so the
  // depth has to be limited before that.
  const std::string deep = R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  // A file of megabytes could only come from damage, and must not keep the game from starting for minutes.
  const std::string huge = R"({"a": [)" + std::string(5 << 20, ' ') + "]}";
  for (const std::string& text :
       {std::string(), std::string("[]"), std::string(R"({"gamemode": )"), deep, huge}) {
    EXPECT_FALSE(ProfileState::FromJson(text));
  }
}

struct Wheels {
  // These starting values are also what a refused load gives back.
  std::array<int, 2> turns{1, 1};
  std::vector<bool> lamps;
  bool operator==(const Wheels&) const = default;
};

// One list of fields serves both ToSaved and LoadBoard. Templates find it through the type of the
// board, so it has to stand in the same namespace as Wheels.
void SavedFields(auto& field, Wheels& board) {
  field("turns", board.turns);
  field("lamps", board.lamps);
}

TEST(SavedBoard, IsTakenWholeOrNotAtAll) {
  // A rule of the board's own, on top of the types: a 5 is a good int but no position of this
  // wheel.
  const auto is_valid = [](const Wheels& board) { return board.turns[0] <= 4; };
  const Wheels played{{3, 2}, {true, false}};
  EXPECT_EQ(LoadBoard<Wheels>(Parse(ToSaved(played).ToJson()), is_valid), played);
  // In turn: no record at all, a field missing, one turn where two belong, a fraction for an int,
  // and a value that is_valid turns down. In four of them some part is good, yet none of it may be
  // kept.
  for (const char* bad : {"null", R"({"turns": [3, 2]})", R"({"turns": [3], "lamps": []})",
                          R"({"turns": [3, 2.5], "lamps": []})", R"({"turns": [5, 2], "lamps": []})"}) {
    EXPECT_EQ(LoadBoard<Wheels>(Parse(bad), is_valid), Wheels()) << bad;
  }
}

TEST(LogLines, JoinValuesAndDrawGrids) {
  EXPECT_EQ(Tracing::ArgsToString({}), "nil");
  EXPECT_EQ(Tracing::ArgsToString({"one"}), "one");
  // Several values each end in "; ", the last one too, while a single value stands bare. The float
  // must read 0.3, not the longer number it becomes as a double.
  EXPECT_EQ(Tracing::ArgsToString({"one", SavedValue(), 0.3f, true}), "one; nil; 0.3; true; ");
  EXPECT_EQ(Tracing::ArgsToString({Parse("[[1, 2], [3, 4]]")}),
            "Вывод квадратного массива:\n1; 2; \n3; 4; \n");
  // A list that is no grid is written item by item, with its kind and with indexes that count from
  // 1.
  EXPECT_EQ(Tracing::ArgsToString({Parse(R"({"a": [7]})")}), "\t\n\t\ta :: list\t\t\n\t\t\t1 => 7");
}

TEST(ObjectNames, SplitAtUnderscores) {
  EXPECT_EQ(GetObjectPrefix("gzz_hall_chest"), "gzz");
  EXPECT_EQ(GetObjectName("gzz_hall_chest"), "hall_chest");
  // Without an underscore there is a prefix at most, so the name is empty.
  EXPECT_EQ(GetObjectName("cheater"), "");
  // Parts count from 1: gzz, hall, chest. A number past the last gives an empty string.
  EXPECT_EQ(NamePart("gzz_hall_chest", 3), "chest");
  EXPECT_EQ(NamePart("gzz_hall_chest", 4), "");
}

}  // namespace
}  // namespace sb
