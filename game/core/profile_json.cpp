// The saved game's format: which member of the player's record goes under which name.

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/saved_bounds.h"
#include "game/core/profile_state.h"
#include "game/core/saved_fields.h"

namespace sb {
namespace {

// Reserved among the step names: `Progress` writes its common record under this key, and reading
// never takes it for a step.
constexpr char kCommonKey[] = "common";
// The type's name follows, which gives each walkthrough a key of its own at the top level of the
// record.
constexpr char kTaskKeyPrefix[] = "task_current_";
constexpr char kReplayKey[] = "MOD_MASTERSCR_GOTO_ROOM";
// `MendRanges` pulls the custom mode's hint and skip values into these bounds: 5 becomes 15 and
// 120 becomes 90.
constexpr int kShortestRecharge = 15;
constexpr int kLongestRecharge = 90;

// No step is started more often than this, however often it is played.
constexpr double kMostStarts = 1e9;

// A flag that is saved as 0 or 1.
struct Bit {
  // A reference, so that reading through a temporary `Bit` sets the member itself. The wrapper
  // must not outlive the record it points into.
  bool& flag;
  bool any_positive_counts = false;
};

// One member of a map by progress type, which may be absent.
template <class T>
struct OfType {
  // Refers to the whole map and not to an entry, so that wrapping an absent type does not create
  // one.
  std::map<ProgressType, T>& map;
  ProgressType type;
};

using ChapterScores = std::map<std::string, ChapterScore>;
using AllProgress = decltype(ProfileState::progress);
using Postfixes = decltype(ProfileState::minibackpostfix);

bool IsWholeNumber(const SavedValue& saved) {
  // The kind is tested first, so text is refused whatever its number would be. 3.0 passes and 3.5
  // does not.
  return saved.GetKind() == SavedValue::Kind::kNumber && saved.Number() == std::trunc(saved.Number());
}

}  // namespace

// Records written by earlier versions lack the members added since; those keep their defaults. What a record
// holds must still be of its member's type.
template <>
inline constexpr bool kAbsentMembersKeepDefaults<ProfileState> = true;
// A specialization has to be declared before the first use that would instantiate the general
// template for its type, so these all stand above the forms and field lists. A type that gains
// members needs its line here if older records are still to load.
template <>
inline constexpr bool kAbsentMembersKeepDefaults<Project> = true;
template <>
inline constexpr bool kAbsentMembersKeepDefaults<CustomMode> = true;
template <>
inline constexpr bool kAbsentMembersKeepDefaults<ProgressEntry> = true;
template <>
inline constexpr bool kAbsentMembersKeepDefaults<ProgressCommon> = true;
template <>
inline constexpr bool kAbsentMembersKeepDefaults<MarkedTask> = true;
template <>
inline constexpr bool kAbsentMembersKeepDefaults<AchievementsRecord> = true;
template <>
inline constexpr bool kAbsentMembersKeepDefaults<TrackerMemory> = true;
template <>
inline constexpr bool kAbsentMembersKeepDefaults<CompletedPart> = true;
template <>
inline constexpr bool kAbsentMembersKeepDefaults<ForcedRestart> = true;
template <>
inline constexpr bool kAbsentMembersKeepDefaults<BotRecord> = true;

template <>
struct SavedForm<Bit> {
  // Writes 1 or 0 and never a count, so a start saved as 3 comes back from the next save as 1.
  static SavedValue Write(const Bit& bit) { return bit.flag ? 1 : 0; }
  // A count of starts was saved once, so any whole number counts as started; a done is 0 or 1.
  static bool Read(const SavedValue& saved, Bit& bit) {
    const bool is_flag = saved.GetKind() == SavedValue::Kind::kFlag;
    const double number = saved.Number();
    // A start of 3 is accepted and means started, while a done of 3 is refused. Both refuse -1 for
    // its range and 0.5 for not being whole.
    const bool in_range =
        bit.any_positive_counts ? number >= 0 && number <= kMostStarts : number == 0 || number == 1;
    // The member is set even when the value is refused; that does no harm, because `FromJson`
    // drops the whole state after a failure.
    bit.flag = number > 0;
    return is_flag || (IsWholeNumber(saved) && in_range);
  }
};

template <class T>
struct SavedForm<OfType<T>> {
  static SavedValue Write(const OfType<T>& member) {
    // `find` is used because the map is const here and because `[]` would add the type. An absent
    // entry is written as an empty value.
    const auto found = member.map.find(member.type);
    return found == member.map.end() ? SavedValue() : ToSaved(found->second);
  }
  static bool Read(const SavedValue& saved, OfType<T>& member) {
    // Read into a local first, so a value of the wrong type leaves the map without a new entry.
    T read{};
    if (!FromSaved(saved, read)) return false;
    member.map[member.type] = std::move(read);
    return true;
  }
};

template <>
struct SavedForm<ProgressType> {
  static SavedValue Write(ProgressType type) { return ToString(type); }
  static bool Read(const SavedValue& saved, ProgressType& type) {
    // The text is looked up before the kind is known, but the result counts only if the value is
    // text. An unknown name is refused, and `type` is left alone.
    const std::optional<ProgressType> named = FindProgressType(saved.Text());
    if (saved.GetKind() != SavedValue::Kind::kText || !named) return false;
    type = *named;
    return true;
  }
};

// A memory pair's find is saved as its bare task.
template <>
struct SavedForm<FoundRecord> {
  static SavedValue Write(const FoundRecord& found) {
    // With a task alone the result is plain text. Once there is an item or an object it is a
    // record with "task" and whichever of the two is filled.
    if (found.item.empty() && found.object.empty()) return found.task;
    FieldWriter field;
    field("task", found.task);
    field.UnlessEmpty("item", found.item);
    field.UnlessEmpty("object", found.object);
    return field.record;
  }
  static bool Read(const SavedValue& saved, FoundRecord& found) {
    // Plain text fills the task and is done; only what fails as text is tried as a record.
    if (FromSaved(saved, found.task)) return true;
    if (saved.GetKind() != SavedValue::Kind::kRecord) return false;
    bool sound = true;
    for (const auto& [name, member] : {std::pair{"task", &found.task}, std::pair{"item", &found.item},
                                       std::pair{"object", &found.object}}) {
      // A missing part keeps its default. `FromSaved` stands before `&&`, so the later parts are
      // read even after a bad one.
      if (const SavedValue& part = saved[name]; !part.IsNothing()) sound = FromSaved(part, *member) && sound;
    }
    // A find must name a task or an object; a record with only an item is refused.
    return sound && (!found.task.empty() || !found.object.empty());
  }
};

// The quoted names are the format on disk. As absent members keep their defaults, a renamed key
// would lose the old value without making the record fail.
void SavedFields(auto& field, MarkedTask& task) { field("done", Bit{task.done}); }

void SavedFields(auto& field, ProgressEntry& entry) {
  field("done", Bit{entry.done});
  field("start", Bit{entry.start, /*any_positive_counts=*/true});
  field.UnlessEmpty("found", entry.found);
  field.UnlessEmpty("unmark", entry.unmark);
  field.UnlessEmpty("group", entry.group);
  field.UnlessEmpty("wintask", entry.wintask);
  field.UnlessEmpty("exitroom", entry.exitroom);
  field("skiptimer", entry.skiptimer);
  field("state", entry.state);
  field.Rest(entry.extra);
}

void SavedFields(auto& field, ProgressCommon& common) {
  field("gamestart", common.gamestart);
  field("gamewin", common.gamewin);
  field("chapter", common.chapter);
  field.UnlessEmpty("currentroom", common.currentroom);
  field("hinttimer", common.hinttimer);
  field.UnlessEmpty("currentmaproom", common.currentmaproom);
  field("time", common.time);
  field.Rest(common.extra);
}

// The common record lies among the steps.
template <>
struct SavedForm<Progress> {
  static SavedValue Write(const Progress& progress) {
    SavedValue record = ToSaved(progress.steps);
    // Set after the steps have become a record, so that the common part joins them as one more
    // field.
    record.Set(kCommonKey, ToSaved(progress.common));
    return record;
  }
  static bool Read(const SavedValue& saved, Progress& progress) {
    if (saved.GetKind() != SavedValue::Kind::kRecord) return false;
    bool sound = FromSaved(saved[kCommonKey], progress.common);
    for (const SavedValue::Field& field : saved.Fields()) {
      if (field.name == kCommonKey) continue;
      // `[]` creates each step under its saved name. One bad step makes the progress unsound, yet
      // the rest are still read.
      sound = FromSaved(field.value, progress.steps[field.name]) && sound;
    }
    return sound;
  }
};

// A chapter's scores are flat: "<name>" and "<name>_rooms".
template <>
struct SavedForm<ChapterScores> {
  static SavedValue Write(const ChapterScores& scores) {
    FieldWriter field;
    for (const auto& [name, score] : scores) {
      // A name "x" gives the two fields "x" and "x_rooms", side by side.
      field(name, score.count);
      field(name + "_rooms", score.rooms);
    }
    return field.record;
  }
  static bool Read(const SavedValue& saved, ChapterScores& scores) {
    bool sound = saved.GetKind() == SavedValue::Kind::kRecord;
    const auto read = [&sound](const SavedValue& part, auto& member) {
      if (!part.IsNothing()) sound = FromSaved(part, member) && sound;
    };
    // Goes through the names already in the map, not those in the file. They come from the
    // constructor of `AchievementsRecord`, so the map must be filled before reading; a saved name
    // that it lacks is ignored, and a name missing from the file keeps its default.
    for (auto& [name, score] : scores) {
      read(saved[name], score.count);
      read(saved[name + "_rooms"], score.rooms);
    }
    return sound;
  }
};

void SavedFields(auto& field, TrackerMemory& memory) {
  field("time", memory.time);
  field("counter", memory.counter);
  field.UnlessEmpty("is_failed", memory.is_failed);
  field.Rest(memory.extra);
}

void SavedFields(auto& field, AchievementsRecord& record) {
  field("flag", record.flag);
  field("counter", record.counter);
  // Both chapter maps take the flat form above, while `counter` and `data` are saved by their own
  // types.
  field("counter_std", record.counter_std);
  field("counter_ext", record.counter_ext);
  field("data", record.data);
  field("done", record.done);
  field("miniature", record.miniature);
  field("puzzle", record.puzzle);
  field("puzzle_done", record.puzzle_done);
  field("puzzle_screen", record.puzzle_screen);
  field("done_puzzle_screen", record.done_puzzle_screen);
  field("morphtrash", record.morphtrash);
  field("show_miniature", record.show_miniature);
  field.UnlessEmpty("card", record.card);
  field.Rest(record.extra);
}

void SavedFields(auto& field, Project& project) {
  field("name", project.name);
  field("version", project.version);
}

void SavedFields(auto& field, CustomMode& mode) {
  field("skip", mode.skip);
  field("hint", mode.hint);
  field("cursor", mode.cursor);
  field("plus_inv", mode.plus_inv);
  field("sparkle_area", mode.sparkle_area);
  field("tutorial", mode.tutorial);
  field("tasks", mode.tasks);
  field("text", mode.text);
  field("hint_value", mode.hint_value);
  field("skip_value", mode.skip_value);
  field.Rest(mode.extra);
}

void SavedFields(auto& field, CompletedPart& part) { field("done", part.done); }

void SavedFields(auto& field, ForcedRestart& restart) {
  field("prg", restart.prg);
  field("count", restart.count);
  field("level", restart.level);
}

void SavedFields(auto& field, BotRecord& bot) { field("force_quit", bot.force_quit); }

template <>
struct SavedForm<AllProgress> {
  static SavedValue Write(const AllProgress& all) {
    FieldWriter field;
    // Entry i of the array belongs to `kProgressTypes[i]`, so the two must keep the same order. On
    // disk each walkthrough goes by its name and not by its position.
    for (std::size_t i = 0; i < all.size(); ++i) field(ToString(kProgressTypes[i]), all[i]);
    return field.record;
  }
  // Every walkthrough has always been saved, so one that is missing was lost.
  static bool Read(const SavedValue& saved, AllProgress& all) {
    bool sound = saved.GetKind() == SavedValue::Kind::kRecord;
    for (std::size_t i = 0; i < all.size(); ++i)
      sound = FromSaved(saved[ToString(kProgressTypes[i])], all[i]) && sound;
    return sound;
  }
};

template <>
struct SavedForm<Postfixes> {
  static SavedValue Write(const Postfixes& postfixes) {
    FieldWriter field;
    for (const auto& [type, by_room] : postfixes) field(ToString(type), by_room);
    return field.record;
  }
  static bool Read(const SavedValue& saved, Postfixes& postfixes) {
    bool sound = saved.GetKind() == SavedValue::Kind::kRecord;
    for (const SavedValue::Field& field : saved.Fields()) {
      // A type name that is not known is skipped here and does not spoil the record, unlike in a
      // member that holds a type itself.
      if (const auto type = FindProgressType(field.name))
        sound = FromSaved(field.value, postfixes[*type]) && sound;
    }
    return sound;
  }
};

void SavedFields(auto& field, ProfileState& state) {
  field("project", state.project);
  field("gamemode", state.gamemode);
  field("gamemode_custom", state.gamemode_custom);
  field("inventory_autohide", state.inventory_autohide);
  field("currentprogress", state.currentprogress);
  // The exception to the rule that absent members keep their defaults: a record without its
  // progress is not accepted.
  field.Required("progress", state.progress);
  field("investigation", state.investigation);
  for (const ProgressType type : kProgressTypes) {
    // Wrapped by type, so a walkthrough without a current task gets no entry in the map just by
    // being saved.
    field(kTaskKeyPrefix + ToString(type), OfType<std::string>{state.task_current, type});
  }
  field.UnlessEmpty("minibackpostfix", state.minibackpostfix);
  field.UnlessEmpty("memory_order", state.memory_order);
  field.UnlessEmpty("bbt", state.bbt);
  field.UnlessEmpty("wrongapply", state.wrongapply);
  field.UnlessEmpty("hint_counter", state.hint_counter);
  field("strategy_guide_page", state.strategy_guide_page);
  field.UnlessEmpty("deploy_show", state.deploy_show);
  field.UnlessEmpty("deploy_show_obj", state.deploy_show_obj);
  field("bonusunlock", state.bonusunlock);
  field("extraunlock", state.extraunlock);
  field("achievements", state.achievements);
  field.UnlessEmpty("is_scr", state.is_scr);
  field.UnlessEmpty(kReplayKey, state.MOD_MASTERSCR_GOTO_ROOM);
  field("extra_ho_current", state.extra_ho_current);
  field("extra_mg_current", state.extra_mg_current);
  field("expeditionexp_rooms_current", state.expeditionexp_rooms_current);
  field.UnlessEmpty("complete_all_progress", state.complete_all_progress);
  field.UnlessEmpty("complete_all_progress_send_event", state.complete_all_progress_send_event);
  field("bot", state.bot);
  field.Rest(state.extra);
}

namespace {

bool IsInRange(const ProfileState& state) {
  // Relies on kCasual being the lowest mode and kCustom the highest, so a new mode has to lie
  // between them. A mode outside is refused and not mended, since no nearest value would be the
  // player's choice.
  return state.gamemode >= GameMode::kCasual && state.gamemode <= GameMode::kCustom;
}

// Values that the game may have written a little outside their range, or that it sets by itself.
void MendRanges(ProfileState& state) {
  for (int* seconds : {&state.gamemode_custom.hint_value, &state.gamemode_custom.skip_value}) {
    *seconds = std::clamp(*seconds, kShortestRecharge, kLongestRecharge);
  }
  for (const ProgressType type : kProgressTypes) {
    // The chapter follows from the type, so whatever was saved for it is overwritten.
    state.Of(type).common.chapter = ChapterOf(type);
    for (auto& [step, entry] : state.Of(type).steps) {
      // A skip timer that is absent stays absent. One of 1.02 becomes 1, and one of -0.1 becomes
      // 0.
      if (entry.skiptimer) entry.skiptimer = std::clamp(*entry.skiptimer, 0.f, 1.f);
    }
  }
}

}  // namespace

std::optional<ProfileState> ProfileState::FromJson(std::string_view json) {
  // Tested before parsing, so an oversized record costs no work. The same bound makes
  // `WriteRecord` report a failure.
  if (json.size() > kLargestRecordBytes) return std::nullopt;
  const std::optional<SavedValue> saved = SavedValue::FromJson(json);
  if (!saved || saved->GetKind() != SavedValue::Kind::kRecord) return std::nullopt;
  // Starts from a fully built default state, because absent members keep what is here and the
  // chapter scores are read by the names the constructor put in.
  ProfileState state;
  // All or nothing: one member of the wrong type rejects the record, and the half-filled state is
  // discarded. Mending comes after, for values whose type is right.
  if (!FromSaved(*saved, state) || !IsInRange(state)) return std::nullopt;
  MendRanges(state);
  return state;
}

// Does not test the length of the result; the caller that saves it does.
std::string ProfileState::ToJson() const { return ToSaved(*this).ToJson(); }

}  // namespace sb
