#pragma once

#include <string>

#include "game/context.h"
#include "game/core/progress.h"

namespace sb {

// Which steps of the walkthrough in play are started and done. It changes the record in memory only, and
// runs no handler: a step action marks its step, then raises it with `CallEventHandler`.
// Naming a step that has no entry logs an error, changes nothing and answers false.
class ProgressStore : public Service {
 public:
  using Service::Service;

  void SetEventDone(const std::string& step);
  // A hidden-object scene counts as won from its last find, though its handlers wait for its dialog to
  // close; the task list hears of the win then, once, as of any step done.
  void SetSceneWon(const std::string& step) const;
  bool IsEventDone(const std::string& step) const;
  void SetEventStart(const std::string& step);
  bool IsEventStart(const std::string& step) const;

  // `prg.current`, or where that has no value the record's `currentprogress`.
  ProgressType ActiveProgressType() const;
  Progress& ActiveProgress() const;
  // Null, without a complaint, for a step that has no entry. Do not keep it: a reset replaces the entries.
  ProgressEntry* FindEntry(const std::string& step) const;
  // Started and not done, as a puzzle that was left; false for a step without an entry.
  bool IsEventUnderWay(const std::string& step) const;

 private:
  ProgressEntry* RequireEntry(const std::string& step) const;
  void ReportStoryProgress(const std::string& step) const;
  void ReportStepToPhone(const std::string& step) const;
  void RefreshWidgetsAfter(const std::string& event) const;
};

}  // namespace sb
