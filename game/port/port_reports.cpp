/*
 * Reports cut-scenes and the completion of the whole game to the analytics, and gives the debug
 * log readable forms of saved values and scene objects. The cut-scene end report consumes the skip
 * flag set while the film ran. Completion is judged from the achievements and finished stories in
 * the profile, which also remembers that the event was sent. Some small lookups for texts and
 * stored objects serve other code, such as the panel layout.
 */
#include "game/port/port_reports.h"

#include <algorithm>

#include "engine/platform/phone_bridge.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr const char* kAllContentAchievements[] = {
    "ho_complete_task_3", "ho_complete_task_5",  "ho_complete_task_10", "ho_less_1min",
    "ho_more_10min",      "ho_without_hint_all", "mg_without_skip_all", "coll_all",
    "puzz_all",           "mg_less_1min"};

std::string ValueText(const SavedValue& value) {
  // The quotes tell a text from a number that reads the same.
  return value.GetKind() == SavedValue::Kind::kText ? "'" + value.Text() + "'"
                                                    : Tracing::ArgsToString({value});
}

bool IsTable(const SavedValue& value) {
  return value.GetKind() == SavedValue::Kind::kList || value.GetKind() == SavedValue::Kind::kRecord;
}

}  // namespace

void PortReports::ReportCutSceneStart(const std::string& name) {
  if (!port.inDevices()) return;
  // Without a name, the film is named after the current room: a room whose object name is "cellar"
  // reports "dlg_cellar_".
  const std::string shown = name.empty() ? "dlg_" + GetObjectName(room.GetCurrent()) + "_" : name;
  engine.platform.bridge.SendAnalytics("StartCutScene", {{"name", shown}});
}

void PortReports::ReportCutSceneEnd(const std::string& name) {
  if (!port.inDevices()) return;
  engine.platform.bridge.SendAnalytics("EndCutScene", {{"name", name}, {"skip", skip_click ? "yes" : "no"}});
  // Cleared after sending, or the next film would be reported as skipped too.
  skip_click = false;
}

// True needs all the listed achievements and both stories finished. `part` is recorded before the
// stories are checked, so the call that finishes the last one can already succeed; an empty `part`
// only asks.
bool PortReports::IsAllProgressDone(const std::string& part) {
  const auto& earned = profile_state.achievements.flag;
  bool done = std::ranges::all_of(kAllContentAchievements,
                                  [&](const char* name) { return earned.contains(name) && earned.at(name); });

  auto& parts = profile_state.complete_all_progress;
  if (!part.empty()) parts.try_emplace(part, CompletedPart{.done = true});
  for (const char* story : {"main_game", "bonus_game"}) {
    if (parts.contains(story) && parts.at(story).done) continue;
    engine.log.Trace(std::string("not prg type complete ") + story);
    // The loop goes on, so the log names every unfinished story.
    done = false;
  }

  // The exchange runs only when `done` is true, so an early question doesn't use up the single
  // event. Later calls still return true but send nothing.
  if (done && !std::exchange(profile_state.complete_all_progress_send_event, true)) {
    engine.platform.bridge.SendAnalytics("EndContent", {});
    engine.log.Trace("All content is complete.");
  }
  return done;
}

std::string PortReports::TableToString(const SavedValue& table, int depth, const std::string& line_end,
                                       const std::string& indent) {
  // `append` calls this for every value, so a plain one adds no lines below its own.
  if (!IsTable(table)) return "";
  std::string prefix;
  for (int level = 0; level < depth; ++level) prefix += indent;

  std::string text = depth == 0 ? line_end : "";
  const auto append = [&](const std::string& key, const SavedValue& value) {
    // A nested table shows as "key = table", with its contents on the following lines one indent
    // deeper.
    text += prefix + key + " = " + (IsTable(value) ? "table" : ValueText(value)) + line_end;
    text += TableToString(value, depth + 1, line_end, indent);
  };
  int position = 0;
  // List items are numbered from 1 and come before the named fields.
  for (const SavedValue& item : table.Items()) append(std::to_string(++position), item);
  for (const SavedValue::Field& field : table.Fields()) append(field.name, field.value);
  return text;
}

std::string PortReports::string_check(const std::vector<std::string>& text_ids) const {
  for (const std::string& id : text_ids) {
    if (engine.strings.Has(id)) return id;
  }
  return text_ids.empty() ? "" : text_ids.front();
}

bool PortReports::topParentIsStorage(const std::string& object) const {
  // An object inside the room hub counts as stored even when it is under the screen root. A
  // missing object doesn't, so `Measuring` leaves it alone.
  return scene[object].Exists() && (!scene[object].IsInside(kScreenRoot) || scene[object].IsInside(room.hub));
}

void PortReports::check_parent_parametrs(const std::string& object) const {
  const Obj parent = scene[scene[object].Parent()];
  if (!parent.Exists()) return;
  // Recursing before logging prints the outermost ancestor first; `object` itself isn't printed.
  check_parent_parametrs(parent.Name());
  common.LogTrace(parent.Name(), "active", parent.Active(), "input", parent.Input(), "visible",
                  parent.Visible(), "alpha", static_cast<double>(parent.Alpha()));
}

void PortReports::DebugEndTimer() const { engine.log.Trace("DebugEndTimer"); }

// A story's closing film reports its part here: one line in the log, then the all-content record.
bool ContentReport::LogEvents_IsAllProgressDone(const std::string& part) {
  engine.log.Trace("The " + part + " part of the game is complete.");
  return port.IsAllProgressDone(part);
}

}  // namespace sb
