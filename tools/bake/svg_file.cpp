/*
 * Parses SVG text into a tree indexed by id and line, and resolves references between files.
 * Loading notes the line starts, parses, drops the embedded art, then walks the tree once to lift
 * style properties, register ids and collect style sheets. Lookups search the user's own file
 * before the library.
 */
#include "tools/bake/svg_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "tools/bake/parse.h"

namespace sb::bake {
namespace {

// Vector editors move properties into `style`; those that the bake reads go back to being attributes.
void LiftStyle(pugi::xml_node element) {
  static const std::set<std::string> kLifted = {"clip-path", "display", "fill",    "filter",
                                                "font-size", "mask",    "opacity", "text-anchor"};
  pugi::xml_attribute style = element.attribute("style");
  if (!style) return;
  std::string kept;
  for (const std::string& declaration : Split(style.value(), ";")) {
    const std::size_t colon = declaration.find(':');
    const std::string property = Trim(declaration.substr(0, colon));
    if (kLifted.contains(property)) {
      // The style's value replaces an attribute of the same name: fill="red" with
      // style="fill:blue;stroke:none" becomes fill="blue" and style="stroke:none;".
      element.remove_attribute(property.c_str());
      element.append_attribute(property.c_str()) = Trim(declaration.substr(colon + 1)).c_str();
    } else {
      kept += declaration + ";";
    }
  }
  style = kept.c_str();
}

}  // namespace

SvgFile::SvgFile(std::string name, std::string_view text) : name_(std::move(name)) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Gathered before parsing, so that a parse error can already be given its line.
    if (text[i] == '\n') line_starts_.push_back(static_cast<std::ptrdiff_t>(i) + 1);
  }
  const pugi::xml_parse_result parsed = document_.load_buffer(text.data(), text.size());
  if (!parsed) PlaceAt(parsed.offset).Fail(fmt::format("malformed SVG: {}", parsed.description()));
  if (std::string_view(root().name()) != "svg") PlaceOf(root()).Fail("the root element must be <svg>");
  // Must precede Index, or the ids of the embedded copies would be registered as this file's own
  // and hide the library's.
  root().remove_child(root().find_child_by_attribute("defs", "data-embedded", "art"));
  Index(root());
}

SourcePlace SvgFile::PlaceAt(std::ptrdiff_t offset) const {
  return {name_, static_cast<int>(std::ranges::upper_bound(line_starts_, offset) - line_starts_.begin())};
}

void SvgFile::Index(pugi::xml_node element) {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    // Looking up by name finds the first attribute, so a second one of that name differs from it.
    // This runs before LiftStyle, which removes and adds attributes by name.
    if (element.attribute(attribute.name()) != attribute) {
      PlaceOf(element).Fail(fmt::format("malformed SVG: {} is given twice", attribute.name()));
    }
  }
  LiftStyle(element);
  if (const pugi::xml_attribute id = element.attribute("id")) {
    const auto [first, added] = ids_.emplace(id.value(), element);
    if (!added)
      PlaceOf(element).Fail(
          fmt::format("\"{}\" is already defined at {}", id.value(), PlaceOf(first->second).Text()));
  }
  if (std::string_view(element.name()) == "style") style_sheets_.push_back(element);
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) Index(child);
  }
}

float Element::Number(const char* attribute) const {
  return Has(attribute) ? ParseNumber(Get(attribute), Place()) : 0;
}

std::string_view Element::Inherited(const char* attribute) const {
  pugi::xml_node holder = node;
  while (holder && !holder.attribute(attribute)) holder = holder.parent();
  // With no holder left, pugixml's null node gives an empty value. An attribute that is present
  // but empty ends the search too.
  return holder.attribute(attribute).value();
}

std::vector<Element> Element::Children() const {
  std::vector<Element> children;
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) children.push_back({file, child});
  }
  return children;
}

void ArtLibrary::Add(std::unique_ptr<SvgFile> file) {
  // The elements point at the file itself, which stays put when its owner moves into `files_`. Ids
  // shared between files are all kept, and only a reference to one fails.
  for (const auto& [id, node] : file->ids()) ids_[id].push_back({file.get(), node});
  files_.push_back(std::move(file));
}

Element ArtLibrary::Resolve(const Element& user, const std::string& id) const {
  if (const auto own = user.file->ids().find(id); own != user.file->ids().end())
    return {user.file, own->second};
  const auto found = ids_.find(id);
  if (found == ids_.end()) user.Place().Fail(fmt::format("#{} is neither in this file nor under art/", id));
  const std::vector<Element>& meanings = found->second;
  if (meanings.size() > 1) {
    user.Place().Fail(fmt::format("#{} is defined at both {} and {}", id, meanings[0].Place().Text(),
                                  meanings[1].Place().Text()));
  }
  return meanings[0];
}

}  // namespace sb::bake
