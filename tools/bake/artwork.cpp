/*
 * Splits what an element contains into plain artwork and named objects, in painting order, and
 * finds the elements that are exported by themselves. SplitContents hands groups to Gather, which
 * goes down only into groups that HoldsObject reports and takes other subtrees whole as artwork.
 * On the way, stray data- attributes on artwork and objects in places that can't hold them are
 * refused.
 */
#include "tools/bake/artwork.h"

#include "tools/bake/attributes.h"
#include "tools/bake/picture_source.h"

namespace sb::bake {
namespace {

bool Paints(const Element& element) {
  constexpr std::string_view kPainting[] = {"g",    "use",      "path",    "rect", "circle", "ellipse",
                                            "line", "polyline", "polygon", "text", "image",  "svg"};
  return std::ranges::count(kPainting, element.node.name()) > 0 && !element.Has("data-guide");
}

// Looks below the element, not at it. Objects inside something that doesn't paint, such as <defs>,
// don't count.
bool HoldsObject(const Element& element) {
  return std::ranges::any_of(element.Children(), [](const Element& child) {
    return Paints(child) && (IsObject(child) || HoldsObject(child));
  });
}

// Nothing has been asked for on this fresh Attributes, so any data- attribute fails.
void RefuseData(const Element& element) {
  Attributes(element).RefuseTheRest("plain artwork; give it a name with an underscore");
}

void CheckArtwork(const Element& element) {
  RefuseData(element);
  for (const Element& child : element.Children()) {
    if (Paints(child)) CheckArtwork(child);
  }
}

void Gather(const Element& group, std::vector<Stretch>& stretches) {
  for (const Element& child : group.Children()) {
    if (!Paints(child)) continue;
    if (IsObject(child)) {
      // The object closes the current stretch and an empty one opens, so back() stays valid and
      // the last stretch has no object. A rect, an object and a rect give two stretches.
      stretches.back().object = child;
      stretches.emplace_back();
    } else if (!HoldsObject(child)) {
      CheckArtwork(child);
      stretches.back().artwork.push_back(child);
    } else if (child.Is("g") && child.Get("display") != "none") {
      // Checks this group alone; Gather deals with its children one by one.
      RefuseData(child);
      Gather(child, stretches);
    } else {
      child.Place().Fail("objects can only lie in other objects and in plain, displayed <g>s");
    }
  }
}

}  // namespace

std::vector<Stretch> SplitContents(const Element& element) {
  std::vector<Stretch> stretches(1);
  if (element.Is("g") || element.node == element.file->root()) {
    Gather(element, stretches);
  } else if (HoldsObject(element)) {
    element.Place().Fail("only a <g> can hold other objects");
  } else {
    stretches[0].artwork.push_back(element);
  }
  return stretches;
}

std::vector<Element> FindExports(const Element& element, bool exporting) {
  std::vector<Element> exports;
  if (exporting && element.Has("data-res")) exports.push_back(element);
  for (const Element& child : element.Children()) {
    // Once inside <defs>, everything below is exporting too. An element comes before the exports
    // nested in it.
    std::ranges::copy(FindExports(child, exporting || child.Is("defs")), std::back_inserter(exports));
  }
  return exports;
}

}  // namespace sb::bake
