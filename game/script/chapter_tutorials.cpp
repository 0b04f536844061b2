/*
 * Marks tutorials done through their event keys, leaving finished ones untouched, so retiring one
 * twice sets its event once.
 */
#include "game/script/chapter_tutorials.h"

#include "game/hubs.h"

namespace sb {

void ChapterTutorials::Retire(const std::string& key) {
  if (!cmn.IsEventDone(key)) cmn.SetEventDone(key);
}

void ChapterTutorials::RetireAll(bool special_too) {
  for (const TutorialRecord& record : records_) {
    if (special_too || !record.special) Retire(record.key);
  }
}

}  // namespace sb
