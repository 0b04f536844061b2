// The saved game's format: which member of the player's record goes under which name.

#include <algorithm>

#include "game/core/profile_state.h"
#include "game/core/saved_fields.h"

namespace sb {
namespace {

constexpr char kCommonKey[] = "common";
constexpr char kTaskKeyPrefix[] = "task_current_";
constexpr char kReplayKey[] = "MOD_MASTERSCR_GOTO_ROOM";
constexpr int kShortestRecharge = 15;
constexpr int kLongestRecharge = 90;

// A flag that is saved as 0 or 1.
struct Bit {
  bool& flag;
  bool any_positive_counts = false;
};

// One member of a map by progress type, which may be absent.
template <class T>
struct OfType {
  std::map<ProgressType, T>& map;
  ProgressType type;
};

using ChapterScores = std::map<std::string, ChapterScore>;
using AllProgress = decltype(ProfileState::progress);
using Postfixes = decltype(ProfileState::minibackpostfix);

}  // namespace

template <>
struct SavedForm<Bit> {
  static SavedValue Write(const Bit& bit) { return bit.flag ? 1 : 0; }
  static bool Read(const SavedValue& saved, Bit& bit) {
    bit.flag = bit.any_positive_counts ? saved.Number() > 0 : saved.Number() == 1;
    return true;
  }
};

template <class T>
struct SavedForm<OfType<T>> {
  static SavedValue Write(const OfType<T>& member) {
    const auto found = member.map.find(member.type);
    return found == member.map.end() ? SavedValue() : ToSaved(found->second);
  }
  static bool Read(const SavedValue& saved, OfType<T>& member) {
    if (T read{}; FromSaved(saved, read) || !read.empty()) member.map[member.type] = std::move(read);
    return true;
  }
};

template <>
struct SavedForm<ProgressType> {
  static SavedValue Write(ProgressType type) { return ToString(type); }
  static bool Read(const SavedValue& saved, ProgressType& type) {
    type = FindProgressType(saved.Text()).value_or(type);
    return true;
  }
};

// A memory pair's find is saved as its bare task.
template <>
struct SavedForm<FoundRecord> {
  static SavedValue Write(const FoundRecord& found) {
    if (found.item.empty() && found.object.empty()) return found.task;
    FieldWriter field;
    field("task", found.task);
    field.UnlessEmpty("item", found.item);
    field.UnlessEmpty("object", found.object);
    return field.record;
  }
  static bool Read(const SavedValue& saved, FoundRecord& found) {
    if (FromSaved(saved, found.task)) return true;
    found = {saved["task"].Text(), saved["item"].Text(), saved["object"].Text()};
    return !found.task.empty() || !found.object.empty();
  }
};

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
    record.Set(kCommonKey, ToSaved(progress.common));
    return record;
  }
  static bool Read(const SavedValue& saved, Progress& progress) {
    FromSaved(saved[kCommonKey], progress.common);
    FromSaved(saved, progress.steps);
    progress.steps.erase(kCommonKey);
    return true;
  }
};

// A chapter's scores are flat: "<name>" and "<name>_rooms".
template <>
struct SavedForm<ChapterScores> {
  static SavedValue Write(const ChapterScores& scores) {
    FieldWriter field;
    for (const auto& [name, score] : scores) {
      field(name, score.count);
      field(name + "_rooms", score.rooms);
    }
    return field.record;
  }
  static bool Read(const SavedValue& saved, ChapterScores& scores) {
    for (auto& [name, score] : scores) {
      FromSaved(saved[name], score.count);
      FromSaved(saved[name + "_rooms"], score.rooms);
    }
    return true;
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
    for (std::size_t i = 0; i < all.size(); ++i) field(ToString(kProgressTypes[i]), all[i]);
    return field.record;
  }
  static bool Read(const SavedValue& saved, AllProgress& all) {
    for (std::size_t i = 0; i < all.size(); ++i) FromSaved(saved[ToString(kProgressTypes[i])], all[i]);
    return true;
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
    for (const SavedValue::Field& field : saved.Fields()) {
      if (const auto type = FindProgressType(field.name)) FromSaved(field.value, postfixes[*type]);
    }
    return true;
  }
};

void SavedFields(auto& field, ProfileState& state) {
  field("project", state.project);
  field("gamemode", state.gamemode);
  field("gamemode_custom", state.gamemode_custom);
  field("inventory_autohide", state.inventory_autohide);
  field("currentprogress", state.currentprogress);
  field("progress", state.progress);
  field("investigation", state.investigation);
  for (const ProgressType type : kProgressTypes) {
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

// Values of the right type that the game still could not play with.
void MendRanges(ProfileState& state) {
  if (state.gamemode < GameMode::kCasual || state.gamemode > GameMode::kCustom)
    state.gamemode = GameMode::kCasual;
  for (int* seconds : {&state.gamemode_custom.hint_value, &state.gamemode_custom.skip_value}) {
    *seconds = std::clamp(*seconds, kShortestRecharge, kLongestRecharge);
  }
  for (const ProgressType type : kProgressTypes) {
    state.Of(type).common.chapter = ChapterOf(type);
    for (auto& [step, entry] : state.Of(type).steps) {
      if (entry.skiptimer) entry.skiptimer = std::clamp(*entry.skiptimer, 0.f, 1.f);
    }
  }
}

}  // namespace

std::optional<ProfileState> ProfileState::FromJson(std::string_view json) {
  const std::optional<SavedValue> saved = SavedValue::FromJson(json);
  if (!saved || saved->GetKind() != SavedValue::Kind::kRecord) return std::nullopt;
  ProfileState state;
  FromSaved(*saved, state);
  MendRanges(state);
  return state;
}

std::string ProfileState::ToJson() const { return ToSaved(*this).ToJson(); }

}  // namespace sb
