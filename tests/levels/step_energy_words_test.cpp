#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "game/interface/inventory/compound_items.h"
#include "game/places/inventory_module.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/purse.h"

namespace sb {
namespace {

// The energy word of every step of a chapter's walkthrough that its kind does not give: a take asks
// "get", a use "use", a click "clk", the first entry into a hidden-object scene "openho", and a
// conversation, a puzzle's win and a first visit nothing ("").
using Words = std::map<std::string, std::string>;

const Words kStoryWords = {
    // The first chapter: takes handed over or taken along, the films and the chapter's end, and the steps
    // that
    // ask another word than their kind's.
    {"get_valve1", ""},
    {"get_hotcocoa", ""},
    {"get_elfgirlphoto", ""},
    {"get_routetocenter", ""},
    {"get_wires", ""},
    {"get_windingkey", ""},
    {"get_invoiceoriginal", ""},
    {"get_awl", ""},
    {"clk_jonathanstory", ""},
    {"clk_outro1", ""},
    {"use_yellowstep", "get"},
    {"clk_saltbox1note", "use"},
    {"get_powderbox", "use"},
    {"get_cylinderhat", "use"},
    {"get_glasscutter", "use"},
    {"get_brokenremotecontrol1", "use"},
    {"clk_childrenstown1int", "clk"},
    {"clk_lockeddoor1int", "clk"},
    {"clk_aftermgrepaircar1", "clk"},
    // The second chapter.
    {"get_amuletumbrella", ""},
    {"get_magnet", ""},
    {"get_oldbell", ""},
    {"get_nailscissors", ""},
    {"get_sandpaper", ""},
    {"get_santacostume", ""},
    {"get_dirtycauldron2", ""},
    {"get_keychain", ""},
    {"clk_donationstand2note", "use"},
    // Read, the cabinet's note does its step free; its action asks a use's energy.
    {"clk_greencabinet2note", "use"},
    {"clk_snowplow2note", "clk"},
    {"clk_burntgarland2opn", "clk"},
    {"clk_damagedpainting2opn", "clk"},
    {"clk_burntgarland2", ""},
    {"clk_animstudiopath", ""},
    {"clk_animclosed", ""},
    {"clk_outro2", ""},
    {"clk_vidsuit", "clk"},
    // The third chapter.
    {"get_santadummy", ""},
    {"get_powerbutton3", ""},
    {"get_lollipop4", ""},
    {"get_glue3", ""},
    {"get_toytaxi", ""},
    {"get_recipe3", ""},
    {"get_bulb", "use"},
    {"get_samkey", "use"},
    {"clk_animshortedout", ""},
    {"clk_outro3", ""},
    {"clk_afterhounusuallock3", "clk"},
};

const Words kBonusWords = {
    {"get_magnetpartext1", ""},
    {"get_oilext", ""},
    {"get_strangenoteext", ""},
    {"get_brokengnomeext", ""},
    {"get_blackkeyext", ""},
    {"get_residentsgiftsext5", ""},
    {"get_warmwaterext", ""},
    {"get_mosaicpiecesext", ""},
    {"get_dungeonmapext", "use"},
    {"get_mouldext", "use"},
    {"get_showelext", "use"},
    // The pump asks a take's energy for the flag it brings up before its own use's, whatever the first
    // answer.
    {"use_pumpext", "get"},
    {"clk_afterhofrostext", "clk"},
    {"clk_brokenprunerextopn", "clk"},
    {"clk_mantelpiecenoteext", ""},
    {"clk_passageopensext", ""},
    {"clk_travelerslampnoteext", ""},
    {"clk_secretpassageext", ""},
    {"clk_incompletedetectivesetextopncase", ""},
    {"clk_open_after_dlg_juscelina1", ""},
    {"clk_tailorshousezoomext", ""},
    {"clk_releaseext", ""},
    {"clk_griselloreformsext", ""},
    {"clk_outroext", ""},
};

// The word that the step's kind and place give.
std::string WordOfKind(const std::string& step, const HintEntry* row, const Modules& modules) {
  const std::string kind = step.substr(0, step.find('_'));
  if (kind == "opn") return modules.Find("ho_" + step.substr(kind.size() + 1)) ? "openho" : "";
  // What is done inside a mini-game asks nothing, and so does what a compound item's close-up gives.
  if (row && row->zz.starts_with("mg_")) return "";
  const bool in_close_up = row && (row->zz.starts_with("inv_") || row->room == kCompoundItemRoom);
  if (in_close_up && kind == "get") return "";
  if (kind == "clk") {
    // Films, what follows a scene, a close-up's opening and a puzzle's end play by themselves.
    for (const char* free : {"clk_vid", "clk_after"}) {
      if (step.starts_with(free)) return "";
    }
    if (step.ends_with("opn") || step.ends_with("int") || step.ends_with("intext")) return "";
  }
  return kind == "get" || kind == "use" || kind == "clk" ? kind : "";
}

// Each step of both chapters' walkthroughs, asked as the player asks it, by its action or by the way into its
// scene, on a phone that refuses every action: a refused step changes nothing, so one saved game holds them
// all.
class StepEnergyWordsTest : public BonusTest {
 protected:
  StepEnergyWordsTest() {
    purse.full = false;
    options.bridge = &purse;
  }

  // The word that the step asks first, or "" when it asks none.
  std::string Asked(const std::string& step) {
    purse.asked.clear();
    Progress& progress = ChapterProgress();
    const bool was_done = progress.steps[step].done;
    progress.steps[step].done = false;
    Ask(step);
    progress.steps[step].done = was_done;
    return purse.asked.empty() ? "" : purse.asked.front();
  }

  void Ask(const std::string& step) {
    if (step.starts_with("opn_")) {
      const std::string scene = "ho_" + step.substr(std::string_view("opn_").size());
      if (modules().Find(scene)) common().GotoRoom(scene);
      return;
    }
    const auto row = common_impl().hint.find(step);
    const HintEntry* entry = row == common_impl().hint.end() ? nullptr : &row->second;
    for (Module* owner :
         {entry ? modules().Find(entry->room) : nullptr, entry ? modules().Find(entry->zz) : nullptr,
          static_cast<Module*>(ld().GetInventoryModule())}) {
      if (owner && owner->HasAction(step)) {
        owner->RunAction(step, {.sender = entry && entry->inv_obj.empty() ? ""
                                          : entry                         ? entry->inv_obj
                                                                          : ""});
        return;
      }
    }
  }

  void ExpectWords(const Chapter& chapter, const Words& words) {
    PlayChapter(chapter);
    StartAt(chapter.walkthrough.back(), chapter.start_room);
    std::string mismatches;
    for (const std::string& step : chapter.walkthrough) {
      const auto given = words.find(step);
      const auto row = common_impl().hint.find(step);
      const std::string expected =
          given != words.end()
              ? given->second
              : WordOfKind(step, row == common_impl().hint.end() ? nullptr : &row->second, modules());
      if (const std::string asked = Asked(step); asked != expected)
        mismatches += "\n" + step + " asks \"" + asked + "\", not \"" + expected + "\"";
    }
    EXPECT_EQ(mismatches, "");
    // Steps asked away from their places leave remarks in the log that a player never meets.
    TakeProblems();
  }

  Purse purse;
};

TEST_F(StepEnergyWordsTest, TheStoryAsksEachStepsOwnWord) { ExpectWords(StoryChapter(), kStoryWords); }

TEST_F(StepEnergyWordsTest, TheBonusChapterAsksEachStepsOwnWord) { ExpectWords(BonusChapter(), kBonusWords); }

}  // namespace
}  // namespace sb
