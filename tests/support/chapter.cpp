/*
 * Describes the main story and the bonus chapter as data, so that one fixture can play either.
 * Each description is built on the first call and then shared; the fixture keeps a pointer to it,
 * so it has to live as long as the process.
 */
#include "tests/support/chapter.h"

#include <algorithm>

#include "levels/level/tutorial_records.h"
#include "levels/level/walkthrough.h"
#include "levels/levelext/places.h"
#include "levels/levelext/walkthrough.h"

namespace sb {
namespace {

// Taken from the records, so the main story's list follows them; the bonus chapter's keys are
// written out below and have to be kept up by hand.
std::vector<std::string> StoryTutorialKeys() {
  std::vector<std::string> keys;
  for (const TutorialRecord& record : StoryTutorials()) keys.push_back(record.key);
  return keys;
}

}  // namespace

const Chapter& StoryChapter() {
  static const Chapter chapter{.level = "level",
                               .progress = ProgressType::kStd,
                               .walkthrough = StoryWalkthrough(),
                               .tutorials = StoryTutorialKeys(),
                               .start_room = "rm_entrypoint",
                               .opening_step = "opn_entrypoint",
                               .play_choice = "dialog_playchoice_std_button_play"};
  return chapter;
}

const Chapter& BonusChapter() {
  // The win listed in `won_before` is put into the new player's record by the fixture's
  // MakePlayer.
  static const Chapter chapter{.level = "levelext",
                               .progress = ProgressType::kExt,
                               .walkthrough = BonusWalkthrough(),
                               .tutorials = {"tutorial_question", "tutorial_mg2"},
                               .won_before = {ProgressType::kStd},
                               .start_room = kBonusStartRoom,
                               .opening_step = "opn_entrypointext",
                               .play_choice = "dialog_playchoice_ext_button_play"};
  return chapter;
}

}  // namespace sb
