#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/bake/source_place.h"

namespace sb::bake {

// A parsed source file that remembers its lines and ids. It never changes, so threads may share it.
class SvgFile {
 public:
  // `name` is what errors call the file.
  SvgFile(std::string name, std::string_view text);

  const std::string& name() const { return name_; }
  pugi::xml_node root() const { return document_.document_element(); }
  const std::unordered_map<std::string, pugi::xml_node>& ids() const { return ids_; }
  const std::vector<pugi::xml_node>& style_sheets() const { return style_sheets_; }
  SourcePlace PlaceOf(pugi::xml_node node) const { return PlaceAt(node.offset_debug()); }

 private:
  SourcePlace PlaceAt(std::ptrdiff_t offset) const;
  void Index(pugi::xml_node element);

  std::string name_;
  pugi::xml_document document_;
  std::vector<std::ptrdiff_t> line_starts_{0};
  std::unordered_map<std::string, pugi::xml_node> ids_;
  std::vector<pugi::xml_node> style_sheets_;
};

// An element together with the file it stands in.
struct Element {
  const SvgFile* file = nullptr;
  pugi::xml_node node;

  SourcePlace Place() const { return file->PlaceOf(node); }
  bool Is(std::string_view tag) const { return tag == node.name(); }
  bool Has(const char* attribute) const { return !node.attribute(attribute).empty(); }
  std::string_view Get(const char* attribute) const { return node.attribute(attribute).value(); }
  // 0 when the attribute is absent.
  float Number(const char* attribute) const;
  // The attribute of this element or else of its nearest ancestor that has it.
  std::string_view Inherited(const char* attribute) const;
  std::vector<Element> Children() const;
};

// The drawings under art/, which every file may refer to by id.
class ArtLibrary {
 public:
  void Add(std::unique_ptr<SvgFile> file);
  const std::vector<std::unique_ptr<SvgFile>>& files() const { return files_; }

  // What `id` means to `user`: an element of its own file, or else the only one in the library.
  Element Resolve(const Element& user, const std::string& id) const;

 private:
  std::vector<std::unique_ptr<SvgFile>> files_;
  std::unordered_map<std::string, std::vector<Element>> ids_;
};

}  // namespace sb::bake
