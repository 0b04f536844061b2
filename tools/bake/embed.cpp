/*
 * Puts copies of library elements into the text of an SVG file, and takes them out again.
 * Embedding strips the old block, walks the references of the file and of whatever they lead to,
 * and inserts one marked <defs> before the closing tag. Stripping finds the block by that mark.
 */
#include "tools/bake/embed.h"

#include <set>
#include <sstream>

#include "tools/bake/picture_source.h"

namespace sb::bake {
namespace {

// Adds the ids of other files that `element` needs to `seen`, and copies of their elements to `defs`.
void CopyNeeds(const Element& element, const SvgFile& home, const ArtLibrary& library,
               std::set<std::string>& seen, pugi::xml_node defs) {
  for (const pugi::xml_attribute attribute : element.node.attributes()) {
    RewriteReferences(attribute.name(), attribute.value(), [&](const std::string& id) {
      const Element needed = library.Resolve(element, id);
      // Ids that the file defines itself need no copy. `seen` keeps an element from being copied
      // twice and ends the recursion when elements refer to each other in a circle.
      if (!home.ids().contains(id) && seen.insert(id).second) {
        pugi::xml_node copy = defs.append_copy(needed.node);
        // Nested <defs> would hide where the block ends.
        while (pugi::xml_node inner = copy.select_node(".//defs").node()) inner.parent().remove_child(inner);
        // Follows the original, not the trimmed copy, so references are still resolved from where
        // the element stands in its own file.
        CopyNeeds(needed, home, library, seen, defs);
      }
      return id;
    });
  }
  for (const Element& child : element.Children()) CopyNeeds(child, home, library, seen, defs);
}

}  // namespace

std::string EmbedArt(const std::string& name, const std::string& text, const ArtLibrary& library) {
  // Old copies must go first, or their ids would count as the file's own and not be copied afresh.
  std::string result = StripArt(text);
  const SvgFile file(name, result);
  pugi::xml_document block;
  pugi::xml_node defs = block.append_child("defs");
  defs.append_attribute("data-embedded") = "art";
  std::set<std::string> seen;
  CopyNeeds({&file, file.root()}, file, library, seen, defs);
  if (seen.empty()) return result;
  std::ostringstream copies;
  block.print(copies, "  ");
  return result.insert(result.rfind("</svg>"), copies.str());
}

std::string StripArt(std::string text) {
  constexpr std::string_view kEnd = "</defs>";
  const std::size_t mark = text.find("data-embedded=\"art\"");
  // Without the mark this search starts at npos and finds nothing, so the text comes back
  // unchanged.
  const std::size_t close = text.find(kEnd, mark);
  if (close == std::string::npos) return text;
  const std::size_t start = text.rfind("<defs", mark);
  const std::size_t end = close + kEnd.size();
  // The line break printed after the block goes with it. When the block ends the text, `text[end]`
  // is the terminating null character.
  return text.erase(start, end - start + (text[end] == '\n' ? 1 : 0));
}

}  // namespace sb::bake
