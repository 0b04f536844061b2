/*
 * Writes the SVG markup of a picture from elements of loaded files. Place puts the elements into
 * groups by parent, Surroundings rebuilds the attributes and effects of their ancestors, and Copy
 * walks each subtree. References met on the way go through Rewrite to Define, which copies their
 * target into defs under a new id. An Assembler serves a single picture, so its records of defined
 * nodes and styled files start out empty. PicturePasses calls PictureSource repeatedly to cut a
 * picture into layers in painting order.
 */
#include "tools/bake/picture_source.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "tools/bake/object_properties.h"
#include "tools/bake/parse.h"

namespace sb::bake {
namespace {

// Rounded, so that float noise from undoing a transform does not make equal pictures look different.
std::string MatrixText(const Transform& m) {
  // Adding 0.0 turns a negative zero into a plain one, which would otherwise print as -0 and make
  // equal matrices differ. The linear part keeps five decimals because it multiplies coordinates;
  // two are enough for the offsets.
  const auto fine = [](float value) { return std::round(value * 1e5) / 1e5 + 0.0; };
  const auto coarse = [](float value) { return std::round(value * 100.0) / 100 + 0.0; };
  return fmt::format("matrix({} {} {} {} {} {})", fine(m.a), fine(m.b), fine(m.c), fine(m.d), coarse(m.e),
                     coarse(m.f));
}

bool IsLink(std::string_view attribute) { return attribute == "href" || attribute == "xlink:href"; }

// Editors' own names carry a prefix whose namespace the picture would not declare.
bool IsForeign(std::string_view name) { return name.find(':') != std::string_view::npos && !IsLink(name); }

// Style sheets are skipped here because Copy puts them into defs, once for each file.
bool IsCopied(const Element& element) {
  return !element.Is("metadata") && !element.Is("style") && !element.Has("data-guide") &&
         !IsForeign(element.node.name());
}

// IsObject also accepts elements marked only by a data attribute; their ids need not contain the
// underscore that counts as a name here.
bool IsNamedObject(const Element& element) {
  return IsObject(element) && element.Get("id").find('_') != std::string_view::npos;
}

// Each '?' stands for exactly one character: spr_? matches spr_a but not spr_ab.
bool Matches(std::string_view pattern, std::string_view name) {
  return pattern.size() == name.size() &&
         std::ranges::equal(pattern, name, [](char want, char got) { return want == '?' || want == got; });
}

// A place drawn small through a <use> of its objects looks as the player first sees it: without the objects
// that wait hidden (also those that a step enables later) and without the input zones, which are never
// painted.
bool IsUnseenObject(const Element& element) {
  if (!IsObject(element)) return false;
  const std::string_view name = element.Get("id");
  const bool unpainted = !element.Has("fill") || element.Get("fill") == "none";
  // A name with obj_ counts as a zone only when the shape has no paint, while for IsZoneName the
  // name alone decides.
  const bool zone = (IsZoneName(name) || (name.starts_with("obj_") && unpainted)) &&
                    (element.Is("rect") || element.Is("circle") || element.Is("ellipse"));
  return zone || element.Get("data-visible") == "0" || element.Has("data-off") ||
         element.Get("opacity") == "0" || element.Get("display") == "none";
}

// Assembles one picture's markup.
class Assembler {
 public:
  // Both arguments are kept by reference, so they must outlive the assembler.
  Assembler(const ArtLibrary& library, const LeftOut& left_out)
      : library_(library), left_out_(left_out), defs_(document_.append_child("defs")) {}

  // A group in which children of `parent` look as they do in their file.
  pugi::xml_node Surroundings(const Element& parent, const Transform& frame) {
    std::vector<Element> ancestors;
    // Stops below the root element: its attributes are not copied, though its transform still
    // counts through FileTransform. Inserting at the front puts the outermost ancestor first.
    for (pugi::xml_node node = parent.node; node.parent().type() == pugi::node_element;
         node = node.parent()) {
      ancestors.insert(ancestors.begin(), {parent.file, node});
    }
    pugi::xml_node group = document_;
    Transform space = frame;
    // Steps from the coordinates in `space` into the element's own. If `space` is translate(10 0)
    // and the element lies at translate(30 0) in its file, the group gets translate(20 0).
    const auto enter = [&](const Element& element) {
      const Transform inner = FileTransform(element);
      group.append_attribute("transform") = MatrixText(space.Inverse() * inner).c_str();
      space = inner;
    };
    for (const Element& ancestor : ancestors) {
      group = group.append_child("g");
      CopyAttributes(ancestor, group);
      group.remove_attribute("transform");
      if (IsObject(ancestor)) DropObjectState(group);
      // Filters, clip paths and masks can depend on the coordinates of the element that carries
      // them, so the transform has to be brought up to date here. For other ancestors it can wait
      // until the innermost group.
      if (ancestor.Has("filter") || ancestor.Has("clip-path") || ancestor.Has("mask")) enter(ancestor);
    }
    group = group.append_child("g");
    enter(parent);
    return group;
  }

  // An object's opacity and visibility are its properties, not part of its picture.
  static void DropObjectState(pugi::xml_node copy) {
    copy.remove_attribute("opacity");
    copy.remove_attribute("display");
  }

  pugi::xml_node Copy(const Element& element, pugi::xml_node parent) {
    // The file is marked before its sheets are rewritten, because a reference in a sheet can lead
    // through Define back to this method for the same file.
    if (styled_files_.insert(element.file).second) {
      for (const pugi::xml_node sheet : element.file->style_sheets()) {
        defs_.append_child("style").text() =
            Rewrite({element.file, sheet}, "style", sheet.text().get()).c_str();
      }
    }
    pugi::xml_node copy = parent.append_child(element.node.name());
    // Noted before the children are visited, so an object's name precedes those of the objects
    // inside it.
    if (IsNamedObject(element)) drawn_objects_.emplace_back(element.Get("id"));
    CopyAttributes(element, copy);
    for (const pugi::xml_node node : element.node.children()) {
      const Element child{element.file, node};
      if (node.type() != pugi::node_element) {
        copy.append_copy(node);
      } else if (IsCopied(child) && !IsUnseenObject(child) && !left_out_.Covers(child)) {
        // These tests apply to children only: an element handed to Copy by Place or Define is
        // drawn even if it is hidden. A child that fails them takes its whole subtree with it.
        Copy(child, copy);
      }
    }
    return copy;
  }

  std::string Text() const {
    std::ostringstream text;
    // The result is a fragment without an svg root, starting with defs. The raw format adds no
    // indents or line breaks.
    document_.print(text, "", pugi::format_raw);
    return std::move(text).str();
  }

  // Adds `elements` as their file places them, in the coordinates that `frame` maps to the file's.
  void Place(std::span<const Element> elements, const Transform& frame) {
    pugi::xml_node parent;
    pugi::xml_node group;
    for (const Element& element : elements) {
      // Neighbours with the same parent share a group. Any change of parent opens a new one, even
      // for a parent seen before, which keeps the painting order.
      if (element.node.parent() != parent) {
        parent = element.node.parent();
        group = Surroundings({element.file, parent}, frame);
      }
      const pugi::xml_node copy = Copy(element, group);
      // Only the placed element loses its state; objects nested in it keep the opacity they have
      // in the file.
      if (IsObject(element)) DropObjectState(copy);
    }
  }

  std::vector<std::string> DrawnObjects() && { return std::move(drawn_objects_); }

 private:
  void CopyAttributes(const Element& element, pugi::xml_node copy) {
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
      const std::string_view name = attribute.name();
      // The ids go because Define hands out its own. The class attribute stays, so the rules of
      // the copied style sheets still find their elements.
      if (name == "id" || name.starts_with("data-") || IsForeign(name)) continue;
      copy.append_attribute(IsLink(name) ? "href" : attribute.name()) =
          Rewrite(element, name, attribute.value()).c_str();
    }
  }

  std::string Rewrite(const Element& user, std::string_view attribute, std::string value) {
    return RewriteReferences(attribute, std::move(value),
                             [&](const std::string& id) { return Define(library_.Resolve(user, id)); });
  }

  std::string Define(const Element& element) {
    // The entry goes in before Copy runs, so elements that refer to each other in a circle find a
    // name here and the recursion ends. Names run d0, d1 and so on in order of first use,
    // independent of the file's ids. `entry` stays valid while Copy adds more, as map iterators
    // survive insertion.
    const auto [entry, added] = defined_.emplace(element.node, "d" + std::to_string(defined_.size()));
    if (added) Copy(element, defs_).append_attribute("id") = entry->second.c_str();
    return entry->second;
  }

  const ArtLibrary& library_;
  const LeftOut& left_out_;
  // Must be declared before `defs_`, which the constructor creates inside it.
  pugi::xml_document document_;
  pugi::xml_node defs_;
  std::map<pugi::xml_node, std::string> defined_;
  std::set<const SvgFile*> styled_files_;
  std::vector<std::string> drawn_objects_;
};

// Whether the element's children are drawn together before they join the rest of the picture.
bool HasGroupEffect(const Element& element) {
  return element.Has("filter") || element.Has("mask") || element.Has("clip-path") || element.Has("class") ||
         (element.Has("opacity") && !IsObject(element));
}

bool LiesInGroupEffect(const Element& element) {
  const Element parent{element.file, element.node.parent()};
  return parent.node && (HasGroupEffect(parent) || LiesInGroupEffect(parent));
}

// Takes plain groups apart at any depth and lists what they hold in painting order. A group with
// an effect stays whole.
void Ungroup(const Element& element, std::vector<Element>& out) {
  if (!element.Is("g") || HasGroupEffect(element)) return out.push_back(element);
  for (const Element& child : element.Children()) {
    if (IsCopied(child)) Ungroup(child, out);
  }
}

bool Mentions(const std::string& source, std::initializer_list<std::string_view> words) {
  return std::ranges::any_of(words,
                             [&](std::string_view word) { return source.find(word) != std::string::npos; });
}

}  // namespace

bool IsObject(const Element& element) {
  return element.Get("id").find('_') != std::string_view::npos || element.Has("data-object") ||
         element.Has("data-tag") || element.Has("data-idle") || element.Has("data-fx") ||
         element.Has("data-res");
}

Transform FileTransform(const Element& element) {
  Transform result;
  for (pugi::xml_node node = element.node; node; node = node.parent()) {
    // The walk goes outward and puts each ancestor's transform on the left, so the element's own
    // acts on a point first.
    if (const pugi::xml_attribute step = node.attribute("transform")) {
      result = ParseTransform(step.value(), element.file->PlaceOf(node)) * result;
    }
  }
  return result;
}

std::string RewriteReferences(std::string_view attribute, std::string value,
                              const std::function<std::string(const std::string&)>& rename) {
  // Links that do not start with '#' point outside the document and stay as they are.
  if (IsLink(attribute)) return value.starts_with('#') ? "#" + rename(value.substr(1)) : value;
  for (std::size_t at = value.find("url("); at != std::string::npos; at = value.find("url(", at + 1)) {
    // Whichever of '#' and ')' comes first tells a local reference from any other. An opening
    // quote is passed over, and a quote or bracket ends the id: url('#glow') becomes url('#d0')
    // when `rename` returns d0.
    const std::size_t hash = value.find_first_of("#)", at);
    if (hash == std::string::npos || value[hash] != '#') continue;
    const std::size_t length = value.find_first_of(")'\"", hash) - hash - 1;
    value.replace(hash + 1, length, rename(value.substr(hash + 1, length)));
  }
  return value;
}

LeftOut::LeftOut(std::string_view words) {
  std::istringstream list{std::string(words)};
  for (std::string word; list >> word;) patterns_.push_back(std::move(word));
}

bool LeftOut::Covers(const Element& element) const {
  return IsNamedObject(element) && std::ranges::any_of(patterns_, [&](const std::string& pattern) {
           return Matches(pattern, element.Get("id"));
         });
}

// Returns the patterns that fit none of `names`, in the order in which they were listed.
std::vector<std::string> LeftOut::Unmatched(std::span<const std::string> names) const {
  std::vector<std::string> unmatched;
  for (const std::string& pattern : patterns_) {
    const auto matches = [&](const std::string& name) { return Matches(pattern, name); };
    if (std::ranges::none_of(names, matches)) unmatched.push_back(pattern);
  }
  return unmatched;
}

std::string PictureSource(std::span<const Element> elements, const Transform& frame,
                          const ArtLibrary& library, const LeftOut& left_out) {
  Assembler assembler(library, left_out);
  assembler.Place(elements, frame);
  return assembler.Text();
}

std::vector<std::string> DrawnObjects(std::span<const Element> elements, const ArtLibrary& library,
                                      const LeftOut& left_out) {
  Assembler assembler(library, left_out);
  // The frame affects transforms but not which names are collected, so a default one will do.
  assembler.Place(elements, {});
  return std::move(assembler).DrawnObjects();
}

std::vector<std::string> PicturePasses(std::span<const Element> elements, const Transform& frame,
                                       const ArtLibrary& library, const LeftOut& left_out) {
  const std::string whole = PictureSource(elements, frame, library, left_out);
  // An effect on an enclosing group, or a blend mode, ties shapes to what is drawn with them or
  // beneath them, so such a picture stays in one pass.
  if (std::ranges::any_of(elements, LiesInGroupEffect) || Mentions(whole, {"mix-blend-mode"})) return {whole};

  std::vector<Element> shapes;
  for (const Element& element : elements) Ungroup(element, shapes);
  std::vector<std::string> passes;
  std::vector<Element> plain;
  // Closes the run of plain shapes gathered so far. The test avoids an empty pass when two special
  // shapes follow each other.
  const auto flush = [&] {
    if (!plain.empty()) passes.push_back(PictureSource(plain, frame, library, left_out));
    plain.clear();
  };
  for (const Element& shape : shapes) {
    std::string alone = PictureSource({&shape, 1}, frame, library, left_out);
    // The leading blank keeps fill-opacity= from matching. Copied definitions are searched too, so
    // an opacity inside a referenced element also counts. Plain a and b, a filtered c and a plain
    // d give three passes: a with b, then c, then d.
    if (Mentions(alone, {" filter=", " mask=", " opacity="})) {
      flush();
      passes.push_back(std::move(alone));
    } else {
      plain.push_back(shape);
    }
  }
  flush();
  return passes;
}

}  // namespace sb::bake
