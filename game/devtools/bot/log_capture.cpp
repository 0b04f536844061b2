/*
 * Sits between the log and its former sink: each line is checked for errors and warnings, then
 * passed on, and the destructor puts the former sink back. Captures that overlap must therefore
 * end in the reverse order of their start.
 */
#include "game/devtools/bot/log_capture.h"

#include <algorithm>
#include <cctype>

#include "game/core/tracing.h"

namespace sb {
namespace {

bool Mentions(std::string_view line, std::string_view upper_case_word) {
  // Only the line's letters are raised, so the word must come in upper case; "Error" in a line
  // then matches "ERROR".
  const auto same = [](unsigned char a, unsigned char b) { return std::toupper(a) == b; };
  return std::search(line.begin(), line.end(), upper_case_word.begin(), upper_case_word.end(), same) !=
         line.end();
}

void AddOnce(std::vector<std::string>& lines, std::string_view line) {
  if (std::ranges::find(lines, line) == lines.end()) lines.emplace_back(line);
}

SavedValue ListOf(const std::vector<std::string>& lines) {
  SavedValue list;
  for (const std::string& line : lines) list.Append(line);
  return list;
}

}  // namespace

LogCapture::LogCapture(Log& log) : log_(log) {
  // The sink holds `this`, so the capture must stay where it was built.
  outer_sink_ = log.SetSink([this](std::string_view line) {
    AddLog(line);
    if (outer_sink_) outer_sink_(line);
  });
}

LogCapture::~LogCapture() { log_.SetSink(outer_sink_); }

void LogCapture::AddLog(std::string_view line) {
  // A line that mentions both words goes into both lists.
  if (Mentions(line, "ERROR")) AddOnce(errors_, line);
  if (Mentions(line, "WARNING")) AddOnce(warnings_, line);
}

std::string LogCapture::Report() const {
  SavedValue record;
  record.Set("errors", ListOf(errors_));
  record.Set("warnings", ListOf(warnings_));
  return Tracing::ArgsToString({SavedValue("\n\nBotAddedLogs"), record});
}

}  // namespace sb
