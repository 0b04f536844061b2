#include "game/devtools/content/search_lists.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

namespace sb::content {
namespace {

namespace fs = std::filesystem;

// A list's task names its find "spr_<word>_<key>"; keys are three of one letter, "aaa" to "mmm". What shows
// the find elsewhere, its pieces, twins, clips and its picture on the panel, names the key as a part of
// its own name: "spr_<word>_<key>2", "anm_<word>_<key>_1_click", "spr_<word>_taskpanel_<key>". So does the
// win picture, "spr_<word>_win", which shows a find as the reward.
const std::regex kTaskText(R"(^tsk_([a-z0-9]+)_(([a-m])\3\3)$)");
const std::regex kFindId(R"(^([a-z]+)_([a-z0-9]+)_((?:[a-z0-9]+_)*?)(([a-m])\5\5|win)(\d+|_.*)?$)");
const std::regex kAttribute(R"re(\b(id|href|data-res|color)="([^"]*)")re");
// A small search that lists its things by their pictures alone shows each as its zone's layer "<key>_shadow".
const std::regex kSilhouette(R"(/zz_([a-z0-9]+)/layers/(([a-m])\3\3)_shadow$)");

struct Owner {
  std::string scene;
  std::string key;
  bool whole = false;  // The element named exactly after the task, not one of its parts.
  auto operator<=>(const Owner&) const = default;
};

// One use of a library drawing, and the find it is drawn inside, if any.
struct Use {
  std::string picture;
  std::optional<Owner> owner;
  std::string color;  // The colour a drawing of several colourings takes, if given.
};

// A thing listed by its picture: "thing-pocket-watch" on the panel of the search "widewindowsill3".
struct Silhouette {
  std::string scene;
  std::string key;
  std::string picture;
};

// What one scene file draws.
struct SceneFile {
  std::vector<Use> uses;
  std::vector<Silhouette> silhouettes;
};

// The name a thing listed by its picture goes by: "thing-pocket-watch" is "Pocket watch".
std::string NameOfPicture(const std::string& picture) {
  std::string name = picture.substr(picture.find('-') + 1);
  std::ranges::replace(name, '-', ' ');
  if (!name.empty()) name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
  return name;
}

// A small search inside a zone lists its things as "tsk_mho<zone>_<key>" and names its finds after the zone.
std::string FindsWord(const std::string& scene) {
  constexpr std::string_view kSmallSearch = "mho";
  return scene.starts_with(kSmallSearch) ? scene.substr(kSmallSearch.size()) : scene;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Trim(const std::string& text) {
  constexpr char kSpace[] = " \t\r";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// "Pocket Watch" and "pocket watches" are one thing; so are "Acorn" and "Acorns".
std::string SameThing(const std::string& name) {
  std::string word;
  for (const char c : name) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (word.ends_with("es") && (word.ends_with("ches") || word.ends_with("shes") || word.ends_with("xes")))
    return word.substr(0, word.size() - 2);
  if (word.size() > 3 && word.ends_with('s') && !word.ends_with("ss")) word.pop_back();
  return word;
}

// The names of every list, from the texts.
std::map<std::pair<std::string, std::string>, std::string> ReadNames(const fs::path& levels) {
  std::map<std::pair<std::string, std::string>, std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(levels)) {
    const std::string file = entry.path().filename().string();
    if (!file.ends_with(".strings") || file.ends_with("_ce.strings")) continue;
    std::istringstream lines(ReadFile(entry.path()));
    for (std::string line; std::getline(lines, line);) {
      const std::size_t equals = line.find('=');
      if (line.starts_with('#') || equals == std::string::npos) continue;
      const std::string id = Trim(line.substr(0, equals));
      const std::string text = Trim(line.substr(equals + 1));
      std::smatch match;
      if (std::regex_match(id, match, kTaskText) && text.find('{') == std::string::npos)
        names[{match[1].str(), match[2].str()}] = text;
    }
  }
  return names;
}

// Every use of a drawing in one scene file, with the find that holds it. A find drawn by a `<use>` of its
// own holds that one. A named picture is shown elsewhere, not drawn where it stands; a silhouette is one.
SceneFile ReadSceneFile(const std::string& svg) {
  SceneFile file;
  std::vector<std::optional<Owner>> open;  // The owner in force inside each open element.
  for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
    if (svg.compare(at, 4, "<!--") == 0) {
      at = svg.find("-->", at);
      if (at == std::string::npos) break;
      continue;
    }
    const std::size_t end = svg.find('>', at);
    if (end == std::string::npos) break;
    const std::string tag = svg.substr(at, end - at + 1);
    if (tag.starts_with("</")) {
      if (!open.empty()) open.pop_back();
      continue;
    }
    if (tag.starts_with("<?") || tag.starts_with("<!")) continue;
    std::optional<Owner> owner = open.empty() ? std::nullopt : open.back();
    std::string href;
    std::string named;  // A picture that the list or a script shows, such as a find's silhouette.
    std::string color;
    for (auto it = std::sregex_iterator(tag.begin(), tag.end(), kAttribute); it != std::sregex_iterator();
         ++it) {
      const std::string name = (*it)[1].str();
      const std::string value = (*it)[2].str();
      std::smatch match;
      if (name == "id" && std::regex_match(value, match, kFindId)) {
        const bool whole = match[1] == "spr" && match[3].length() == 0 && !match[6].matched;
        // Only the win picture itself is the win: "obj_<word>_win_<word>_root" is what the win opens.
        if (match[4] != "win" || whole) owner = Owner{match[2].str(), match[4].str(), whole};
      }
      if (name == "href" && value.starts_with('#')) href = value.substr(1);
      if (name == "data-res") named = value;
      if (name == "color") color = value;
    }
    std::smatch silhouette;
    if (!href.empty() && std::regex_search(named, silhouette, kSilhouette))
      file.silhouettes.push_back({silhouette[1].str(), silhouette[2].str(), href});
    if (!href.empty() && named.empty()) file.uses.push_back({href, owner, color});
    if (!tag.ends_with("/>")) open.push_back(owner);
  }
  return file;
}

// The paints and patterns that the variants of one drawing are named after: "thing-gift-red".
constexpr std::array<std::string_view, 14> kPaints = {"red",  "green",  "blue",  "plum",  "pink",
                                                      "teal", "yellow", "white", "black", "brown",
                                                      "gold", "cream",  "check", "dots"};

// "thing-gift-red" is a "thing-gift"; "thing-red", the paint itself, and "thing-gift" stay as they are.
std::string WithoutPaint(const std::string& picture) {
  const std::size_t dash = picture.rfind('-');
  if (dash == std::string::npos || picture.find('-') == dash) return picture;
  const std::string_view last = std::string_view(picture).substr(dash + 1);
  return std::ranges::find(kPaints, last) != kPaints.end() ? picture.substr(0, dash) : picture;
}

// The value of one attribute of a tag, or "".
std::string Attribute(const std::string& tag, const std::string& name) {
  const std::string opening = " " + name + "=\"";
  const std::size_t at = tag.find(opening);
  if (at == std::string::npos) return "";
  const std::size_t start = at + opening.size();
  return tag.substr(start, tag.find('"', start) - start);
}

}  // namespace

void DrawingKinds::Read(const std::string& svg) {
  // A copy is a group with an id that holds one `<use>` and nothing else.
  constexpr std::string_view kGroup = "<g ";
  for (std::size_t at = svg.find(kGroup); at != std::string::npos; at = svg.find(kGroup, at + 1)) {
    const std::size_t group_end = svg.find('>', at);
    if (group_end == std::string::npos) break;
    const std::string group = svg.substr(at, group_end - at + 1);
    const std::string id = Attribute(group, "id");
    if (id.empty() || group.ends_with("/>")) continue;
    const std::size_t use_at = svg.find_first_not_of(" \t\r\n", group_end + 1);
    if (use_at == std::string::npos || svg.compare(use_at, 5, "<use ") != 0) continue;
    const std::size_t use_end = svg.find('>', use_at);
    if (use_end == std::string::npos) break;
    const std::string use = svg.substr(use_at, use_end - use_at + 1);
    const std::size_t close_at = svg.find_first_not_of(" \t\r\n", use_end + 1);
    if (!use.ends_with("/>") || close_at == std::string::npos || svg.compare(close_at, 4, "</g>") != 0)
      continue;
    const std::string href = Attribute(use, "href");
    if (href.starts_with('#') && href.size() > 1) copy_of_[id] = href.substr(1);
  }
}

std::string DrawingKinds::KindOf(const std::string& picture) const {
  std::string drawing = picture;
  // A copy of a copy is still the first drawing; the bound keeps a loop in the files from hanging the check.
  constexpr int kDeepestCopy = 8;
  for (int depth = 0; depth < kDeepestCopy; ++depth) {
    const auto copy = copy_of_.find(drawing);
    if (copy == copy_of_.end()) break;
    drawing = copy->second;
  }
  return WithoutPaint(drawing);
}

// Different drawings of one sort of thing, which a player takes for each other in a search: the kind that
// each is taken for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kTakenFor = {{
    {"thing-books", "thing-book"},
    {"toy-gift", "thing-gift"},
    {"toy-gingerbread", "thing-cookie"},
    {"thing-poinsettia", "thing-holly"},
    {"sew-small-button", "sew-coat-button"},
    {"plaything-bear", "toy-teddy"},
    {"plaything-boat", "toy-boat"},
    {"plaything-cane", "toy-cane"},
    {"plaything-drum", "toy-drum"},
    {"plaything-duck", "toy-duck"},
    {"plaything-horn", "toy-trumpet"},
    {"plaything-top", "toy-top"},
    {"stock-skittles", "plaything-skittle"},
    {"thing-cracker", "treat-bonbon"},
}};

std::string DrawingKinds::TakenFor(const std::string& picture) const {
  const std::string kind = KindOf(picture);
  const auto* other = std::ranges::find(kTakenFor, kind, [](const auto& pair) { return pair.first; });
  return other != kTakenFor.end() ? std::string(other->second) : kind;
}

std::vector<ListedThing> ReadSearchLists(const fs::path& levels, const fs::path& library) {
  DrawingKinds kinds;
  if (fs::is_directory(library)) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(library)) {
      if (entry.path().extension() == ".svg") kinds.Read(ReadFile(entry.path()));
    }
  }
  auto names = ReadNames(levels);
  std::set<std::string> scenes;
  for (const auto& [task, name] : names) scenes.insert(FindsWord(task.first));

  std::vector<std::pair<fs::path, SceneFile>> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(levels)) {
    if (entry.path().extension() != ".svg") continue;
    const std::string svg = ReadFile(entry.path());
    kinds.Read(svg);
    files.emplace_back(entry.path(), ReadSceneFile(svg));
  }
  // A list of pictures alone, where no texts name the things.
  std::map<std::pair<std::string, std::string>, std::string> pictured;
  for (const auto& [path, file] : files) {
    for (const Silhouette& silhouette : file.silhouettes) {
      if (scenes.contains(silhouette.scene)) continue;
      pictured[{silhouette.scene, silhouette.key}] = silhouette.picture;
    }
  }
  for (const auto& [task, picture] : pictured) {
    names[task] = NameOfPicture(picture);
    scenes.insert(task.first);
  }

  // Each scene's uses, from every file that draws one of its finds.
  std::map<std::string, std::vector<Use>> uses_of;
  for (const auto& [path, file] : files) {
    std::set<std::string> drawn;
    for (const Use& use : file.uses) {
      if (use.owner && scenes.contains(use.owner->scene)) drawn.insert(use.owner->scene);
    }
    for (const std::string& scene : drawn)
      uses_of[scene].insert(uses_of[scene].end(), file.uses.begin(), file.uses.end());
  }

  std::vector<ListedThing> things;
  for (const auto& [task, name] : names) {
    const std::string& scene = task.first;
    const std::string& key = task.second;
    ListedThing thing{.scene = scene, .key = key, .name = name};
    const std::vector<Use>& uses = uses_of[FindsWord(scene)];
    const auto own = [&](const Use& use) {
      return use.owner && use.owner->scene == FindsWord(scene) && use.owner->key == key;
    };
    // The find's own element first; a find drawn only in pieces is its first piece.
    auto first = std::ranges::find_if(uses, [&](const Use& use) { return own(use) && use.owner->whole; });
    if (first == uses.end()) first = std::ranges::find_if(uses, own);
    if (first != uses.end()) {
      thing.picture = first->picture;
      thing.kind = kinds.KindOf(thing.picture);
      const std::string taken_for = kinds.TakenFor(thing.picture);
      thing.decoys = static_cast<int>(std::ranges::count_if(
          uses, [&](const Use& use) { return !use.owner && kinds.TakenFor(use.picture) == taken_for; }));
    }
    things.push_back(thing);
  }
  return things;
}

namespace {

// The scenes of each thing, under the key that makes two entries one thing.
template <class KeyOf>
std::map<std::string, std::set<std::string>> ScenesBy(const std::vector<ListedThing>& things, KeyOf key_of) {
  std::map<std::string, std::set<std::string>> scenes;
  for (const ListedThing& thing : things) {
    const std::string key = key_of(thing);
    if (!key.empty()) scenes[key].insert(thing.scene);
  }
  return scenes;
}

std::string Joined(const std::set<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  return line;
}

}  // namespace

Findings CheckSearchLists(const std::vector<ListedThing>& things) {
  Findings findings;
  const auto report_crowded = [&](const auto& scenes, const std::string& what) {
    for (const auto& [thing, where] : scenes) {
      if (static_cast<int>(where.size()) > kMostScenesPerThing)
        findings.push_back(
            Line(what, thing, "listed in " + std::to_string(where.size()) + " searches: " + Joined(where)));
    }
  };
  report_crowded(ScenesBy(things, [](const ListedThing& thing) { return SameThing(thing.name); }), "name");
  report_crowded(ScenesBy(things, [](const ListedThing& thing) { return thing.kind; }), "picture");
  for (const ListedThing& thing : things) {
    if (thing.decoys > 0)
      findings.push_back(Line(thing.scene, thing.key,
                              thing.name + " also lies about " +
                                  (thing.decoys == 1 ? "once" : std::to_string(thing.decoys) + " times")));
  }
  return findings;
}

namespace {

constexpr std::array<std::string_view, 5> kThingKits = {"thing-", "stock-", "toy-", "sew-", "plaything-"};

bool IsThing(const std::string& picture) {
  return std::ranges::any_of(kThingKits, [&](std::string_view kit) { return picture.starts_with(kit); });
}

}  // namespace

std::set<std::string> DrawingsTakingAColour(const std::string& library_svg) {
  std::set<std::string> coloured;
  std::vector<std::string> open;  // The thing being drawn inside each open element, or "".
  for (std::size_t at = library_svg.find('<'); at != std::string::npos; at = library_svg.find('<', at + 1)) {
    const std::size_t end = library_svg.find('>', at);
    if (end == std::string::npos) break;
    const std::string tag = library_svg.substr(at, end - at + 1);
    if (tag.starts_with("</")) {
      if (!open.empty()) open.pop_back();
      continue;
    }
    if (tag.starts_with("<!") || tag.starts_with("<?")) continue;
    std::string thing = open.empty() ? "" : open.back();
    static const std::regex kId(R"re(\bid="([^"]*)")re");
    std::smatch id;
    if (tag.find("id=") != std::string::npos && std::regex_search(tag, id, kId) && IsThing(id[1].str()))
      thing = id[1];
    if (!thing.empty() && tag.find("currentColor") != std::string::npos) coloured.insert(thing);
    if (!tag.ends_with("/>")) open.push_back(thing);
  }
  return coloured;
}

std::vector<std::string> ThingsLyingAboutTwice(const std::string& svg,
                                               const std::set<std::string>& coloured) {
  std::map<std::string, int> loose;
  for (const Use& use : ReadSceneFile(svg).uses) {
    if (!IsThing(use.picture) || use.owner) continue;
    // A red ball and a blue one are two things; a horn drawn in gold alone is one, whatever colour it is
    // given.
    const bool takes_colour = coloured.contains(use.picture) && !use.color.empty();
    ++loose[takes_colour ? use.picture + " " + use.color : use.picture];
  }
  std::vector<std::string> twice;
  for (const auto& [picture, count] : loose) {
    if (count > 1) twice.push_back(picture);
  }
  return twice;
}

std::string DescribeSearchLists(const std::vector<ListedThing>& things) {
  std::map<std::string, std::vector<const ListedThing*>> by_name;
  for (const ListedThing& thing : things) by_name[SameThing(thing.name)].push_back(&thing);
  std::vector<std::pair<std::string, std::vector<const ListedThing*>>> rows(by_name.begin(), by_name.end());
  std::ranges::stable_sort(rows, std::ranges::greater{}, [](const auto& row) { return row.second.size(); });
  std::ostringstream text;
  for (const auto& [name, entries] : rows) {
    std::set<std::string> scenes;
    std::set<std::string> pictures;
    for (const ListedThing* thing : entries) {
      scenes.insert(thing->scene);
      if (!thing->picture.empty()) pictures.insert(thing->picture);
    }
    text << entries.front()->name << " (" << Joined(pictures) << "): " << scenes.size() << ": "
         << Joined(scenes) << "\n";
  }
  return text.str();
}

}  // namespace sb::content
