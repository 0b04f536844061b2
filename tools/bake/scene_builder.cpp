/*
 * Turns one parsed SVG file into the objects of its scene and the resources it exports. BuildScene
 * walks the exported elements first, keeping only what Export copies out, and then, unless it is a
 * library file, the objects at the top level. AddObject does the work for one element: it places
 * it, paints its picture, appends it to the list and has AddContents do the same for what is
 * inside, passing down frame, density and parent index in a Scope. Lists grow during the walk, so
 * objects refer to each other by index.
 */
#include "tools/bake/scene_builder.h"

#include <fmt/core.h>

#include <map>

#include "tools/bake/artwork.h"
#include "tools/bake/object_properties.h"
#include "tools/bake/picture_source.h"
#include "tools/bake/placement.h"
#include "tools/bake/straight_strokes.h"
#include "tools/bake/subtree.h"

namespace sb::bake {
namespace {

using enum ObjectKind;

constexpr float kDefaultDensity = 2;
// A cut-scene is on screen together with its room, and always in motion. This halves its memory.
constexpr float kVideoShareOfDensity = 0.7f;
// What is scaled down in its file may well be scaled up again by a script.
constexpr float kLeastMagnification = 0.5f;

// So that the soft edge of a cut picture lies outside the crop.
constexpr Vec2 kBeyondCrop{4, 4};

// What an object hands down to the things inside it.
struct Scope {
  int index = -1;
  Transform frame;
  float density = kDefaultDensity;
  std::string owner;  // The nearest named object, after which nameless ones are called.
  // Set by BuildScene for the outermost element of an export, whose origin CentreOrigin then
  // leaves alone; not handed further down.
  bool exported = false;
  bool in_video = false;
  // Holds for the object that states it, not for the objects inside it.
  LeftOut left_out;
};

void CheckAssetPath(const std::string& path, const SourcePlace& place) {
  if (!path.starts_with("assets/") || path.find("..") != std::string::npos) {
    place.Fail(fmt::format("\"{}\" is not a path below assets/", path));
  }
}

void NamePicture(PictureData& picture) {
  picture.res = fmt::format("{}@{},{},{}", picture.file, picture.offset.x, picture.offset.y, picture.size.x);
}

// A sprite drawn where it belongs in its parent gets its origin in its own middle.
void CentreOrigin(ObjectData& sprite, Placement& placement) {
  PictureData& picture = *sprite.picture;
  // Around spans one unit more than the picture on each side, and an origin inside that stays.
  // Otherwise a 10 by 10 picture at offset {100, 50} of an unturned sprite at {5, 5} moves the
  // sprite to {105, 55} and its offset to zero.
  if (Rect::Around(picture.offset, picture.size + Vec2{2, 2}).Contains({})) return;
  sprite.pose.pos = Transform::Of(sprite.pose.pos, {1, 1}, sprite.pose.angle).Apply(picture.offset);
  placement.from_drawing = Transform::Of(-picture.offset, {1, 1}, 0) * placement.from_drawing;
  picture.offset = {};
}

// Walks one file's objects.
class Builder {
 public:
  Builder(const ArtLibrary& library, PictureStore& pictures, ObjectList& resources)
      : library_(library), pictures_(pictures), resources_(resources) {}

  // Adds the object and all within it. Answers whether any of them is meant to take input.
  bool AddObject(const Element& element, const Scope& parent, ObjectList& list) {
    Attributes attributes(element);
    const std::vector<Stretch> stretches = SplitContents(element);
    // An id without an underscore, such as "path12", is no name unless data-object is there too.
    const bool named = attributes.Text("object") || element.Get("id").find('_') != std::string_view::npos;
    ObjectData object{.name = named ? std::string(element.Get("id")) : NewName(parent),
                      .kind = ReadKind(attributes),
                      .parent = parent.index};
    if (object.name.empty()) attributes.place().Fail("data-object needs an id");
    if (parent.index < 0) object.parent_name = attributes.Text("parent").value_or("");

    const bool lone_sprite = object.kind == kSprite && stretches.size() == 1;
    Placement placement = Place(attributes, object.kind, parent.frame, !lone_sprite);
    object.pose = placement.pose;
    ReadProperties(attributes, library_, object);
    // list.size() is the index that this object gets when it is added below, so nothing else may
    // be added to the list before that.
    Scope scope{list.size(), placement.frame, attributes.Number("density").value_or(parent.density),
                named ? object.name : parent.owner};
    scope.in_video = parent.in_video || object.kind == kVideo;
    if (const auto without = attributes.Text("without")) {
      scope.left_out = LeftOut(*without);
      CheckLeftOut(scope.left_out, stretches, attributes.place());
    }
    if (scope.density <= 0) attributes.place().Fail("data-density must be above 0");
    if (const auto text = attributes.Text("scale")) {
      const std::vector<float> scale = ParseNumbers(*text, 1, 2, attributes.place());
      object.pose.scale = {object.pose.scale.x * scale.front(), object.pose.scale.y * scale.back()};
      // Enlarging asks for more pixels, by the larger factor, and shrinking does not take any
      // away: "0.5 3" triples the density, "0.5" leaves it.
      scope.density *= std::max(1.0f, std::ranges::max(scale));
    }

    const bool has_picture = object.kind == kSprite || object.kind == kGrid || object.kind == kParticles;
    if (has_picture) {
      for (PictureData& picture : Paint(stretches[0].artwork, scope, {})) object.picture = std::move(picture);
    }
    if (object.picture) {
      // Centring has to precede the naming, as the name holds the offset, and the crop, which goes
      // through from_drawing.
      if (lone_sprite && !placement.origin_is_chosen && !parent.exported) CentreOrigin(object, placement);
      NamePicture(*object.picture);
    }
    if (object.kind == kGrid)
      object.grid = ReadGrid(attributes, object.picture.value_or(PictureData{.size = {1, 1}}));
    if (const auto crop = attributes.Text("crop"))
      object.crop = placement.from_drawing.Bounds(ParseRect(*crop, attributes.place()));
    // Tells AddContents that the first stretch's artwork already serves as picture, input zone or
    // text, so it is not painted again as a layer. Has to be read before `object` is moved from.
    const bool first_is_spent = has_picture || placement.zone || (object.text && element.Is("text"));
    list.Add(std::move(object), attributes.place());

    const bool holds_taker = AddContents(attributes, stretches, first_is_spent, placement, scope, list);
    const bool takes = SettleInput(attributes, placement, holds_taker, scope.index, list.objects);
    // Copies the object, so it has to follow the steps that still change it; `object` itself has
    // been moved from by now.
    if (const auto res = attributes.Text("res")) Export(*res, list.objects[scope.index], attributes.place());
    attributes.RefuseTheRest(named ? "\"" + scope.owner + "\"" : "this object");
    return takes;
  }

 private:
  bool AddContents(Attributes& attributes, const std::vector<Stretch>& stretches, bool first_is_spent,
                   const Placement& placement, Scope scope, ObjectList& list) {
    // Kept apart, because a video sets scope.index to -1 below: its parts are roots in a list of
    // their own.
    const int index = scope.index;
    const ObjectKind kind = list.objects[index].kind;
    PictureOrder layer_order{.cut = PlaceBounds(attributes.element(), scope, list.objects[index]),
                             .split = true};

    // A video's parts go into a list of its own.
    ObjectList parts;
    ObjectList& contents = kind == kVideo ? parts : list;
    if (kind == kVideo) scope.index = -1;
    bool holds_taker = false;
    for (const Stretch& stretch : stretches) {
      if (!first_is_spent || &stretch != &stretches.front()) {
        for (PictureData& picture : Paint(stretch.artwork, scope, layer_order)) {
          NamePicture(picture);
          contents.Add({.name = NewName(scope),
                        .kind = kSprite,
                        .parent = scope.index,
                        .tag = kind == kAnimation || kind == kVideo ? kArtTag : "",
                        .additive = list.objects[index].additive,
                        .picture = std::move(picture)},
                       attributes.place());
        }
      }
      // AddObject has to run for every object, even once a taker is found, so its result must not
      // be joined to holds_taker with a short-circuiting `||`.
      if (stretch.object && AddObject(*stretch.object, scope, contents)) holds_taker = true;
    }

    if (kind == kAnimation) {
      AddClips(attributes, index, list);
    } else if (kind == kVideo) {
      AddCutScene(attributes, placement, std::move(parts), list.objects[index], pictures_);
    } else if (attributes.element().node.child("metadata")) {
      attributes.place().Fail("only an animation (anm_) or a video (vid_) can have clips");
    }
    return holds_taker;
  }

  // A name that matches nothing drawn here is a slip, or an object that has since been renamed.
  void CheckLeftOut(const LeftOut& left_out, const std::vector<Stretch>& stretches,
                    const SourcePlace& place) {
    std::vector<std::string> drawn;
    for (const Stretch& stretch : stretches)
      std::ranges::move(DrawnObjects(stretch.artwork, library_), std::back_inserter(drawn));
    for (const std::string& word : left_out.Unmatched(drawn))
      place.Fail(fmt::format("data-without names \"{}\", which matches nothing drawn here", word));
  }

  // Scenery that spills over the edge of a place's file, or of a zone's crop, can never be seen.
  static std::optional<Rect> PlaceBounds(const Element& element, const Scope& scope,
                                         const ObjectData& object) {
    // Takes the object's origin to be the middle of the crop. A crop of 100 by 60 lets layers
    // reach over 104 by 64, two units more on each side.
    if (object.name.starts_with("zz_") && object.crop)
      return Rect::Around({}, object.crop->Size() + kBeyondCrop);
    const Element root{element.file, element.file->root()};
    const std::string_view name = element.Get("id");
    const bool is_place = name.starts_with("rm_") || name.starts_with("ho_") || name.starts_with("mg_");
    if (!is_place || element.node.parent() != root.node || !root.Has("viewBox") || element.Has("transform"))
      return std::nullopt;
    // The view box is in the file's coordinates, the cut in the object's own.
    return scope.frame.Inverse().Bounds(ParseRect(root.Get("viewBox"), root.Place()));
  }

  std::vector<PictureData> Paint(const std::vector<Element>& artwork, const Scope& scope,
                                 PictureOrder order) {
    if (artwork.empty()) return {};
    const Transform& frame = scope.frame;
    const float magnification =
        std::max({std::hypot(frame.a, frame.b), std::hypot(frame.c, frame.d), kLeastMagnification});
    const float density = scope.density * magnification * (scope.in_video ? kVideoShareOfDensity : 1);
    // Rounded to eighths, so that slightly different scales share a density, and at least one
    // eighth: 2 in an unscaled video becomes 1.4, then 11 / 8 = 1.375.
    order.density = std::max(std::round(density * 8), 1.0f) / 8;
    order.source = PictureSource(artwork, frame, library_, scope.left_out);
    // Built only when called, and holds references to this call's arguments, so it must not be
    // called after Paint returns.
    order.passes = [&] { return PicturePasses(artwork, frame, library_, scope.left_out); };
    return pictures_.Bake(order, artwork.front().Place());
  }

  void Export(const std::string& res, ObjectData& object, const SourcePlace& place) {
    CheckAssetPath(res, place);
    if (!object.picture && !object.video)
      place.Fail("data-res needs a sprite or particle that draws something, or a video");
    if (object.picture) object.picture->res = res;
    // The resource gets the picture's new name as well; it stands alone, without its parent or the
    // objects inside it.
    ObjectData resource = object;
    resource.name = res;
    resource.parent = -1;
    resources_.Add(std::move(resource), place);
  }

  std::string NewName(const Scope& scope) {
    return fmt::format("~{}.{}", scope.owner, ++nameless_[scope.owner]);
  }

  const ArtLibrary& library_;
  PictureStore& pictures_;
  ObjectList& resources_;
  // Counts over the whole file, exports included, so generated names do not repeat in it: inside
  // "door" they are "~door.1", "~door.2" and so on.
  std::map<std::string, int> nameless_;
};

}  // namespace

BakedFile BuildScene(const SvgFile& file, bool is_library, const ArtLibrary& library,
                     PictureStore& pictures) {
  RefuseStraightGradientStrokes(file, library);
  BakedFile baked;
  Builder builder(library, pictures, baked.resources);
  const Element root{&file, file.root()};
  // An export may lie deep in the file, so its frame is worked out from its parent's place in the
  // file. The list is dropped: only what Export put in baked.resources stays.
  for (const Element& element : FindExports(root, is_library)) {
    ObjectList discarded;
    builder.AddObject(element, {.frame = FileTransform({&file, element.node.parent()}), .exported = true},
                      discarded);
  }
  if (is_library) return baked;

  Attributes attributes(root);
  baked.module = attributes.Text("module").value_or("");
  baked.is_alternative = attributes.Text("alternative").has_value();
  attributes.RefuseTheRest("the root element");
  for (const Stretch& stretch : SplitContents(root)) {
    if (!stretch.artwork.empty())
      stretch.artwork[0].Place().Fail(
          "artwork outside any object; move it into one, or mark it data-guide=\"\"");
    if (!stretch.object) continue;
    // Only a file with scene objects needs a module; one that just exports may go without.
    if (baked.module.empty()) root.Place().Fail("the root element needs data-module");
    builder.AddObject(*stretch.object, {.owner = file.name()}, baked.scene);
  }
  if (!baked.module.empty()) CheckAssetPath(baked.module, root.Place());
  return baked;
}

}  // namespace sb::bake
