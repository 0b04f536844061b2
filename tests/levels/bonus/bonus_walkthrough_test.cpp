/*
 * Checks the bonus chapter's walkthrough and its task list as plain data, by comparing positions
 * in a list of step names. The fixture builds the list, and its lookups turn a name into an index,
 * so that "comes before" becomes a comparison of two numbers. The first test walks the list once,
 * gathering the items held so far and testing each use step against them. The second takes its
 * rules from the tables of openers and compound items above it, and derives more from the names of
 * the steps that open places. The last one ties the tasks to the same order.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/names.h"
#include "levels/levelext/walkthrough.h"

namespace sb {
namespace {

// Items that come from something other than their own take step.
const std::map<std::string, std::string> kRewards = {
    {"win_mhowallpictureext", "wrenchext"},
    {"win_basementext", "doorknockerext"},
    {"win_grisellostoryext", "amuletchefext"},
};

// The sets, whose pieces are all taken before the set is used.
const std::map<std::string, int> kSets = {
    {"magnetpartext", 2}, {"ancientplateext", 3}, {"evidenceext", 5},
    {"moulinetext", 3},   {"gemstoneext", 4},     {"residentsgiftsext", 5},
};

// Compound items: the take that brings each into the bar, and its opening step, if it has one, which comes
// before the steps inside it.
struct CompoundItem {
  std::string take;
  std::string opening;
  // Each of these is compared with the opening step, or with the take where there is no opening,
  // but not with its neighbours, so their order here is not enforced.
  std::vector<std::string> inside;
};

// Each inside list ends with the take of the item that results: the broken pruner's ends with
// get_prunerext, and from then on the use_prunerext_ steps find their item held.
const std::vector<CompoundItem> kCompoundItems = {
    {"get_brokenhookext", "clk_brokenhookextopn", {"use_ropeext", "use_hookpartext", "get_ropehookext"}},
    {"get_travelerslampext",
     "clk_travelerslampextopn",
     {"clk_travelerslampnoteext", "use_dungeonmapext", "use_wickext", "use_oilext", "use_matchesext",
      "clk_collecttravelerlamp", "get_travelerskitext"}},
    {"get_incompletedetectivesetext",
     "clk_incompletedetectivesetextopn",
     {"clk_incompletedetectivesetextopncase", "use_glovesext", "use_loupeext", "get_detectivesetext"}},
    {"get_brokenprunerext", "clk_brokenprunerextopn", {"use_screwext", "use_coinext", "get_prunerext"}},
    {"get_strangenoteext",
     "clk_strangenoteextopn",
     {"use_candleext", "use_flintext", "clk_candleflint", "get_juscelinespathext"}},
    {"get_brokengnomeext",
     "clk_brokengnomeextopn",
     {"use_goldenglueext", "use_polishingdiscext", "get_grumblergnomeext"}},
    {"get_heartbaseext",
     "clk_heartbaseextopn",
     {"use_crystalext", "use_hammerext", "clk_heartbaseintext1", "clk_heartbaseintext2",
      "clk_heartbaseintext3", "get_crystalheartext"}},
    // The compass has no opening step: it forms of itself once both of its parts are in.
    {"get_specialcompassext",
     "",
     {"use_gemstoneext", "use_magicpowderext", "clk_specialcompassextopn", "get_magiccompasext"}},
    {"get_listofmischiefext",
     "clk_listofmischiefopn",
     {"use_warmwaterext", "use_spongeext", "use_scissorsext", "get_correctionalsetext"}},
};

// What opens the way to a step, where that is not an item: a passage, a gate, a zone or a click place.
const std::vector<std::pair<std::string, std::string>> kOpens = {
    {"win_mhoropehookext", "opn_mayorsofficeext"},
    {"use_lockrollerext", "get_cityfounderext"},
    {"use_architectext", "win_ancientriddleext"},
    {"get_ancientplateext1", "clk_passageopensext"},
    {"clk_passageopensext", "use_travelerskitext"},
    {"use_pointerext", "get_pawprintext"},
    {"use_pawprintext", "get_dungeonmapext"},
    {"clk_secretpassageext", "opn_outsideparkext"},
    {"use_hairpinext", "opn_mhowallpictureext"},
    {"use_gearext", "get_moonfigureext"},
    {"use_moonfigureext", "get_pumpext"},
    {"use_sunfigureext", "get_candleext"},
    {"use_ancientplateext", "opn_sophisticatedlockext"},
    {"win_sophisticatedlockext", "opn_catstownparkext"},
    {"use_flagext", "get_lockcodeext"},
    {"clk_brickwallintext", "get_glovesext"},
    {"use_detectivesetext", "clk_vidushext"},
    {"clk_vidushext", "win_attackext"},
    {"win_attackext", "get_diceext"},
    {"get_diceext", "dlg_catstownparkext_juscelinaext1"},
    {"dlg_catstownparkext_juscelinaext1", "clk_open_after_dlg_juscelina1"},
    {"use_prunerext_caveentranceext", "get_flintext"},
    {"use_prunerext_strangeivyext", "opn_outsidehouseext"},
    {"use_juscelinespathext", "opn_outsidehouseext"},
    {"use_lockplateext", "opn_basementext"},
    {"use_doorknockerext", "opn_juscelinashouseext"},
    {"dlg_juscelinashouseext_juscelinaext2", "use_evidenceext"},
    {"use_evidenceext", "dlg_juscelinashouseext_juscelinaext3"},
    {"use_elfgirlext", "clk_roundtablenoteext"},
    {"clk_roundtablenoteext", "clk_roundtablenote2ext"},
    {"clk_roundtablenote2ext", "get_tailorphotoext"},
    {"use_nimbusext", "win_rockingchairext"},
    {"win_rockingchairext", "get_cutterext"},
    {"clk_tailorswindowintext", "opn_tailorshouseext"},
    {"use_juscelinesphotoext", "get_specialcompassext"},
    {"use_moulinetext", "win_embroideryext"},
    {"use_crystalheartext", "clk_bednoteext"},
    {"clk_bednoteext", "get_whitekeyext"},
    {"use_winterfirefliesext", "win_sewingmachineext"},
    {"use_fairywingext", "get_magicpowderext"},
    {"use_magiccompasext", "opn_caveext"},
    {"use_blackkeyext", "get_mechanismhandleext"},
    {"use_mechanismhandleext", "clk_vidtrapext"},
    {"clk_vidtrapext", "dlg_caveext_griselloext1"},
    {"clk_releaseext", "opn_grisellostoryext"},
    {"use_amuletchefext", "get_frozencauldronext"},
    {"use_correctionalsetext", "clk_griselloreformsext"},
    {"dlg_caveext_griselloext2", "get_mosaicpiecesext"},
    {"win_mosaicext", "get_hacksawext"},
    {"use_hacksawext", "get_juscelinesroseext"},
    {"use_juscelinesroseext", "win_placinggiftsext"},
    {"use_residentsgiftsext", "win_placinggiftsext"},
    {"win_placinggiftsext", "clk_outroext"},
};

// The item a use step spends: "use_prunerext_strangeivyext" uses the pruner.
std::string ItemUsedBy(const std::string& step, const std::set<std::string>& items) {
  // Cuts the name back from its last underscore until it matches an item held. With prunerext
  // held, prunerext_strangeivyext loses its tail and matches. With no match it stops at a name
  // without underscores, which is not in the set, so the caller's check fails.
  std::string item = GetObjectName(step);
  while (!items.contains(item) && item.find('_') != std::string::npos) item.erase(item.rfind('_'));
  return item;
}

// The bonus chapter's walkthrough as a list, without a game.
class BonusWalkthroughTest : public testing::Test {
 protected:
  const std::vector<std::string> steps = BonusWalkthrough();
  // A name that is not listed gives the list's size, an index past each real step. A comparison
  // can therefore pass on a missing later step, which is why presence has to be asked separately
  // through Has.
  std::ptrdiff_t At(const std::string& step) const { return std::ranges::find(steps, step) - steps.begin(); }
  bool Has(const std::string& step) const { return At(step) != std::ssize(steps); }
};

TEST_F(BonusWalkthroughTest, ListsEachStepOnceAndEveryItemBeforeItsUse) {
  std::set<std::string> listed;
  std::set<std::string> held;
  std::map<std::string, int> pieces;
  for (const std::string& step : steps) {
    // The insert reports false for a name already in the set, so a repeated step fails here.
    EXPECT_TRUE(listed.insert(step).second) << step;
    if (kRewards.contains(step)) held.insert(kRewards.at(step));
    if (step.starts_with("get_")) {
      std::string item = GetObjectName(step);
      // A piece is the set's name plus exactly one character, as evidenceext3 is to evidenceext.
      // The length check keeps out the bare set name and longer names that merely begin the same
      // way.
      const auto set = std::ranges::find_if(kSets, [&](const auto& entry) {
        return item.starts_with(entry.first) && item.size() == entry.first.size() + 1;
      });
      // Pieces are counted, not read by number, so they may be taken in any order. Four evidence
      // takes are held under their own names; the fifth brings the count to 5 and is held as
      // evidenceext, the name that use_evidenceext needs. The test for a match comes first, since
      // the end iterator must not be read.
      if (set != kSets.end() && ++pieces[set->first] == set->second) item = set->first;
      held.insert(item);
    }
    if (step.starts_with("use_")) {
      // Nothing is taken out of the held set after a use, so one item can serve several steps, as
      // the pruner does.
      EXPECT_TRUE(held.contains(ItemUsedBy(step, held))) << step;
    }
  }
  EXPECT_EQ(steps.back(), "clk_outroext");
}

TEST_F(BonusWalkthroughTest, EveryStepComesAfterWhatOpensIt) {
  for (const auto& [opener, step] : kOpens) {
    // Stops the test at a name the walkthrough lacks, such as a misspelt table entry. Without it,
    // a missing second step would count as last and the comparison below would pass.
    ASSERT_TRUE(Has(opener) && Has(step)) << opener << " " << step;
    EXPECT_LT(At(opener), At(step)) << opener << " opens " << step;
  }
  for (const CompoundItem& item : kCompoundItems) {
    if (!item.opening.empty()) {
      EXPECT_LT(At(item.take), At(item.opening)) << item.opening;
    }
    // The compass has an empty opening, so its inside steps are measured from
    // get_specialcompassext itself.
    const std::string& first = item.opening.empty() ? item.take : item.opening;
    for (const std::string& inside : item.inside) EXPECT_LT(At(first), At(inside)) << inside;
  }
  // A place's first visit comes before everything else that it holds.
  for (const std::string& first_visit : steps) {
    if (!first_visit.starts_with("opn_")) continue;
    const std::string place = GetObjectName(first_visit);
    for (const std::string& step : steps) {
      // The underscore after the place ends its name, so a place whose name merely begins the same
      // way does not match. For opn_caveext this picks out dlg_caveext_griselloext1 and
      // dlg_caveext_griselloext2.
      if (step.starts_with("dlg_" + place + "_") || step == "win_" + place) {
        EXPECT_LT(At(first_visit), At(step)) << step;
      }
    }
  }
}

TEST_F(BonusWalkthroughTest, TheTasksFollowTheWalkthrough) {
  // Starts below the first index, so a task may begin at step 0.
  std::ptrdiff_t previous = -1;
  for (const LevelTask& task : BonusTasks()) {
    ASSERT_TRUE(Has(task.start)) << task.start;
    // Strictly greater: tasks must stand in walkthrough order, and two of them cannot start at the
    // same step.
    EXPECT_GT(At(task.start), previous) << task.start;
    EXPECT_TRUE(task.end.empty());
    previous = At(task.start);
  }
}

}  // namespace
}  // namespace sb
