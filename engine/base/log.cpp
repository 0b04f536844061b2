/*
 * Passes lines to the sink and keeps a capped list of distinct problems, which Trace, Error and
 * ReportMissing fill through Remember. Only ReportMissing lets Remember's answer decide whether
 * the sink hears the line.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sb {
namespace {

constexpr std::array<std::string_view, 4> kProblemPrefixes = {"ERROR", "Error", "FATAL", "WARNING"};
// Indexed by the value of Missing, so the order must match the enum.
constexpr std::array<std::string_view, 7> kMissingNames = {"object", "clip",   "picture", "text",
                                                           "sound",  "module", "action"};
// Keeps a fault that recurs with ever new names from growing the list for as long as the game runs.
constexpr std::size_t kMostProblems = 1000;

}  // namespace

Log::Sink Log::SetSink(Sink sink) { return std::exchange(sink_, std::move(sink)); }

void Log::Trace(std::string_view line) {
  if (std::ranges::any_of(kProblemPrefixes, [line](auto prefix) { return line.starts_with(prefix); })) {
    Remember(line);
  }
  if (sink_) sink_(line);
}

void Log::Error(std::string_view line) {
  Remember(line);
  if (sink_) sink_(line);
}

void Log::ReportMissing(Missing kind, std::string_view name) {
  const std::string line =
      "missing " + std::string(kMissingNames[static_cast<std::size_t>(kind)]) + ": " + std::string(name);
  // A name that is asked for on every frame reaches the sink at most once, until ClearProblems
  // forgets it.
  if (Remember(line) && sink_) sink_(line);
}

bool Log::Remember(std::string_view problem) {
  if (problems_.size() >= kMostProblems || std::ranges::find(problems_, problem) != problems_.end())
    return false;
  problems_.emplace_back(problem);
  return true;
}

}  // namespace sb
