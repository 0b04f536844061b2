/*
 * Turns scene descriptions into live nodes of a world, and copies or re-dresses nodes already
 * there. Loading builds one node for each object, attaches it to its parent, starts what should
 * play and returns the bindings for the caller to connect. Objects with more than a plain picture
 * are also entered in the world's definitions, where a later change of resource looks first. Nodes
 * and definitions point into the scene data instead of copying it, so that data must outlive them.
 */
#include "engine/scene/instantiate.h"

#include <algorithm>

#include "engine/animation/playback.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/node_properties.h"
#include "engine/scene/world.h"

namespace sb {
namespace {

constexpr char kDefinitionPrefix[] = "object:";
constexpr int kNineSliceSide = 4;

// A nine-slice in equal thirds, for a grid that is given a bare picture.
GridData EvenGrid(const PictureData& picture) {
  // Points are stored row by row from the first corner and centred on the node's origin. For a
  // picture 90 wide, the uvs 0, 1/3, 2/3 and 1 give x = -45, -15, 15 and 45.
  GridData grid{.side = kNineSliceSide};
  for (int row = 0; row < grid.side; ++row) {
    for (int column = 0; column < grid.side; ++column) {
      const Vec2 uv = Vec2(column, row) / (kNineSliceSide - 1);
      grid.uvs.push_back(uv);
      grid.vertices.emplace_back((uv.x - 0.5f) * picture.size.x, (uv.y - 0.5f) * picture.size.y);
    }
  }
  return grid;
}

// Gives the node the content of `data`, leaving its place and flags alone.
void Adopt(World& world, Node& node, const ObjectData& data) {
  // The node borrows `data`, and its particle system borrows the recipe inside it. The grid is
  // copied, so changing one node's grid leaves the others alone.
  node.data = &data;
  node.picture = data.picture ? &*data.picture : nullptr;
  node.playhead.clip = nullptr;
  node.playhead.frame = 0;
  if (node.kind == ObjectKind::kGrid && data.grid) node.grid = std::make_unique<GridData>(*data.grid);
  if (node.kind == ObjectKind::kParticles && data.particles) {
    // Each system draws its own seed, so two emitters with one recipe differ. This also advances
    // the engine's shared random sequence.
    const auto seed = static_cast<std::uint32_t>(world.engine.random.Next());
    node.particles = std::make_unique<ParticleSystem>(*data.particles, seed);
    SetPlaying(world, node, data.playing);
  }
  if (const VideoData* video = node.Video()) node.playhead.loop = video->clip.loop;
}

// An emitter named "snow" becomes "object:snow", which `SetResource` can then give to another
// node. An object with only a picture goes by the picture's own name and needs no entry.
void NameResource(World& world, Node& node, const ObjectData& data) {
  if (data.particles || data.video || data.grid || !data.clips.empty()) {
    node.res = kDefinitionPrefix + node.name;
    world.definitions[node.res] = &data;
  } else if (data.picture) {
    node.res = data.picture->res;
  }
}

Node& Build(World& world, const ObjectData& data) {
  Node& node = world.tree.Create(data.name, data.kind);
  node.tag = data.tag;
  node.pose = data.pose;
  node.z = data.z;
  node.draw_offset = data.draw_offset;
  node.visible = data.visible;
  node.input = data.input;
  node.active = data.active;
  node.drag = data.draggable;
  node.blend_mode = data.additive ? kBlendAdditive : kBlendNormal;
  node.input_rect = {data.input_rect.has_value(), data.input_rect.value_or(Rect{})};
  node.crop = {data.crop.has_value(), data.crop.value_or(Rect{})};
  node.playhead.time = data.time;
  if (node.text && data.text) {
    TextContent& content = node.text->Edit();
    content.style = *data.text;
    content.outline = data.text->outline_width > 0;
    content.shadow = data.text->shadow_offset != Vec2{};
    ReportMissingText(world, node);
  }
  Adopt(world, node, data);
  NameResource(world, node, data);
  return node;
}

Event ToEvent(BindingEvent event) {
  // Indexed by the value of `BindingEvent`, so the order here must follow that enum; a value past
  // the end throws.
  constexpr std::array kEvents = {Event::kPress,     Event::kRelease, Event::kEnter, Event::kLeave,
                                  Event::kStartDrag, Event::kDrag,    Event::kDrop,  Event::kSubmit};
  return kEvents.at(static_cast<std::size_t>(event));
}

SceneBinding BindingOf(const Node& node, const ObjectData& data) {
  SceneBinding binding{.object = node.name, .cursor = data.cursor, .popup = data.popup};
  for (const BindingData& action : data.bindings) {
    binding.actions.push_back({ToEvent(action.event), action.action, action.argument});
  }
  return binding;
}

}  // namespace

std::vector<SceneBinding> Instantiate(World& world, const SceneData& scene) {
  // Clears the way first: replacing a name later could delete a node that this load has just made.
  for (const ObjectData& data : scene.objects) {
    Node* earlier = Tree::IsNameless(data.name) ? nullptr : world.tree.Find(data.name);
    if (earlier) world.tree.Delete(*earlier);
  }
  std::vector<Node*> nodes;
  std::vector<SceneBinding> bindings;
  for (const ObjectData& data : scene.objects) {
    Node& node = *nodes.emplace_back(&Build(world, data));
    // `parent` is an index into the scene's objects, and `nodes` holds only those built so far. A
    // parent must therefore come before its children, or `at` throws.
    if (data.parent >= 0) world.tree.Attach(node, *nodes.at(data.parent));
    if (!Tree::IsNameless(node.name) || !data.bindings.empty() || !data.cursor.empty()) {
      bindings.push_back(BindingOf(node, data));
    }
  }
  for (Node* node : nodes) {
    const ObjectData& data = *node->data;
    // Parents given by name wait until all nodes exist, so they may stand later in the scene. Such
    // a parent is attached last and wins over an index.
    if (Node* parent = world.Require(data.parent_name)) world.tree.Attach(*node, *parent);
    if (!data.start_clip.empty() && node->kind == ObjectKind::kAnimation)
      SelectClip(world, *node, data.start_clip);
    // Emitters are left out because `Adopt` has already started them. The clip is chosen first, so
    // that playing begins on it.
    if (data.playing && !node->particles) SetPlaying(world, *node, true);
  }
  return bindings;
}

Node& CloneTree(World& world, const Node& source,
                const std::function<std::string(const std::string&)>& rename) {
  std::string name = Tree::IsNameless(source.name) ? source.name : rename(source.name);
  // A copy that took its original's name would delete it.
  if (name == source.name) name = Tree::kNamelessMark;
  Node& copy = world.tree.Create(name, source.kind);
  for (int index = 0; index < kPropCount; ++index) {
    const auto prop = static_cast<Prop>(index);
    if (const auto value = ReadProperty(world, source, prop)) WriteProperty(world, copy, prop, *value);
  }
  // Set after the properties, so that the source's data, text and grid stand whatever the writes
  // above did to the copy.
  copy.data = source.data;
  if (source.text) copy.text->Edit() = source.text->Content();
  if (source.grid) copy.grid = std::make_unique<GridData>(*source.grid);
  if (source.handlers) copy.handlers = std::make_unique<std::array<Handler, kEventCount>>(*source.handlers);
  for (const Node* child : std::vector(source.children))
    world.tree.Attach(CloneTree(world, *child, rename), copy);
  return copy;
}

void SetResource(World& world, Node& node, const std::string& res) {
  // A name that was not found stays in `res`, so asking for it again ends here without a second
  // report.
  if (res == node.res) return;
  node.res = res;
  node.picture = nullptr;
  if (res.empty()) return;
  AssetLibrary& assets = world.engine.Assets();
  const auto loaded = world.definitions.find(res);
  const ObjectData* data = loaded != world.definitions.end() ? loaded->second : nullptr;
  // Sprites and plain nodes try a picture before a resource, other kinds the reverse. A definition
  // from a loaded scene comes before both.
  if (!data && (node.kind == ObjectKind::kSprite || node.kind == ObjectKind::kNode)) {
    node.picture = assets.FindPicture(res);
  }
  if (!data && !node.picture) data = assets.FindResource(res);
  if (data) Adopt(world, node, *data);
  if (!data && !node.picture) node.picture = assets.FindPicture(res);
  if (!data && !node.picture) world.engine.log.ReportMissing(Missing::kPicture, res);
  if (node.kind == ObjectKind::kGrid && !node.grid && node.picture) {
    node.grid = std::make_unique<GridData>(EvenGrid(*node.picture));
  }
}

void ReportMissingText(const World& world, const Node& node) {
  const TextContent& content = node.text->Content();
  const std::string& text = content.style.text;
  // The search for an underscore comes first and also keeps `front` from being called on an empty
  // text. "menu_start" looks like an id; "Menu_start" and "start" do not.
  const bool looks_like_an_id =
      text.find('_') != std::string::npos && text.front() >= 'a' && text.front() <= 'z' &&
      text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
  if (!content.literal && looks_like_an_id && !world.engine.strings.Has(text)) {
    world.engine.log.ReportMissing(Missing::kText, text);
  }
}

}  // namespace sb
