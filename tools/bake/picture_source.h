#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/math/geometry.h"
#include "tools/bake/svg_file.h"

namespace sb::bake {

// Whether the element becomes a scene object rather than part of a picture.
bool IsObject(const Element& element);

// From the coordinates that the element's own attributes use to those of its file.
Transform FileTransform(const Element& element);

// An attribute's value with each id that it refers to replaced by `rename`'s answer.
std::string RewriteReferences(std::string_view attribute, std::string value,
                              const std::function<std::string(const std::string&)>& rename);

// The scene objects that a picture drawn through a <use> of a place leaves out, with all inside them: the
// words of its `data-without`, each an object's name in which `?` stands for any one character. A search's
// miniature so leaves out its finds, which would give away where they lie.
class LeftOut {
 public:
  LeftOut() = default;
  explicit LeftOut(std::string_view words);

  bool Covers(const Element& element) const;
  // The words that match no object among `names`.
  std::vector<std::string> Unmatched(std::span<const std::string> names) const;

 private:
  std::vector<std::string> patterns_;
};

// SVG markup that draws just `elements`, as they look in their file, in the coordinates that `frame`
// maps to the file's. It holds everything it refers to under neutral ids, so it is also the picture's
// cache key: it changes exactly when the picture may.
std::string PictureSource(std::span<const Element> elements, const Transform& frame,
                          const ArtLibrary& library, const LeftOut& left_out = {});

// The names of the scene objects whose drawings that markup holds, those reached through references too.
std::vector<std::string> DrawnObjects(std::span<const Element> elements, const ArtLibrary& library,
                                      const LeftOut& left_out = {});

// Markups that give the same picture when drawn one over the other. The renderer makes a scratch copy of
// its whole canvas for each filter, mask or opacity, so on a large picture every element that has one is
// far quicker to draw alone, on a canvas of its own size.
std::vector<std::string> PicturePasses(std::span<const Element> elements, const Transform& frame,
                                       const ArtLibrary& library, const LeftOut& left_out = {});

}  // namespace sb::bake
