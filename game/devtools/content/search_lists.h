#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/devtools/content/findings.h"

// The check that every search of the game asks for things of its own place. A thing that one search after
// another lists, or that a search lists and also scatters among its clutter, turns finding into reading.
namespace sb::content {

using Findings = std::vector<std::string>;

// One entry of a search's list, as the player sees it: its words and the drawing of the library that it is.
struct ListedThing {
  std::string scene;    // The search's word: "frostext".
  std::string key;      // Its task: "aaa".
  std::string name;     // Its shown name: "Pocket watch".
  std::string picture;  // The drawing it is made of: "thing-gift-green", or "" when drawn in place.
  std::string kind;     // What that drawing reads as, whatever its paint or size: "thing-gift".
  int decoys = 0;       // How often a thing taken for it lies about in the same scene, outside every find.
};

// Reads every list of the game from its sources under `levels`: the names from "tsk_<word>_<key>" in the
// texts (a counter's line such as "Pairs left: {0}" is no thing), and each find's drawing and decoys from
// the scenes that hold "spr_<word>_<key>". A small search that shows its things as silhouettes on the panel,
// the layers "zz_<word>/layers/<key>_shadow", lists them by their pictures, named after their drawings. The
// drawings' kinds come from the scenes and from the drawing library under `library`.
std::vector<ListedThing> ReadSearchLists(const std::filesystem::path& levels,
                                         const std::filesystem::path& library);

// What each drawing reads as. A red present and a green one, or a copy of the present drawn at another size,
// are one kind of thing to a player: a drawing named after a paint ("thing-gift-red", "sew-drape-check")
// is of the kind its name gives without the paint, and a drawing that only shows another one, scaled or
// turned ("<g id="parts-key"><use href="#item-button"/></g>"), is of that one's kind.
class DrawingKinds {
 public:
  // Learns the copies that one file of drawings defines.
  void Read(const std::string& svg);
  std::string KindOf(const std::string& picture) const;
  // What a player takes the drawing for among other things: its kind, or the kind of another drawing of
  // the same sort of thing ("thing-books" is taken for a "thing-book").
  std::string TakenFor(const std::string& picture) const;

 private:
  std::map<std::string, std::string> copy_of_;  // "parts-key" -> "item-button".
};

// A thing (by its name, and by its drawing's kind) listed by more than `kMostScenesPerThing` searches, and a
// thing that also lies about as a decoy where it is listed.
inline constexpr int kMostScenesPerThing = 2;
Findings CheckSearchLists(const std::vector<ListedThing>& things);

// The things of a library file whose drawing takes the colour it is given ("currentColor").
std::set<std::string> DrawingsTakingAColour(const std::string& library_svg);

// The things of the library (not the fittings of a place, such as a hatch's hole) that one scene file draws
// twice or more outside every find, with their colour where the drawing takes one (`coloured`):
// "plaything-ball #d6403f". In a search of pairs, where only the finds come in twos, such a thing reads as a
// pair that nothing opens.
std::vector<std::string> ThingsLyingAboutTwice(const std::string& svg, const std::set<std::string>& coloured);

// Each thing with the searches that list it, the most listed first: "Butterfly (thing-butterfly): 6:
// forgottenstuff2 route1 ...".
std::string DescribeSearchLists(const std::vector<ListedThing>& things);

}  // namespace sb::content
