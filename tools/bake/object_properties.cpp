/*
 * Reads the attributes of one element into the fields of an ObjectData. The kind has to be settled
 * first, usually through ReadKind, because ReadProperties branches on it to read text, particle or
 * timer settings before the fields that all kinds share. That order also lets a color attribute
 * replace the tint taken from an inherited fill. ReadGrid stands apart and builds a textured mesh
 * from a picture's offset and size.
 */
#include "tools/bake/object_properties.h"

#include <fmt/core.h>

#include "tools/bake/clip_script.h"
#include "tools/bake/recipe_script.h"

namespace sb::bake {
namespace {

using enum ObjectKind;

// The first match counts.
constexpr std::pair<std::string_view, ObjectKind> kPrefixes[] = {
    {"inv_complex_", kNode}, {"spr_", kSprite},   {"itm_", kSprite}, {"inv_", kSprite},
    {"txt_", kText},         {"edt_", kTextEdit}, {"grd_", kGrid},   {"anm_", kAnimation},
    {"pfx_", kParticles},    {"fx_", kParticles}, {"vid_", kVideo},  {"tmr_", kTimer}};

constexpr std::pair<const char*, BindingEvent> kPointerEvents[] = {
    {"press", BindingEvent::kPress}, {"release", BindingEvent::kRelease},     {"enter", BindingEvent::kEnter},
    {"leave", BindingEvent::kLeave}, {"startdrag", BindingEvent::kStartDrag}, {"drag", BindingEvent::kDrag},
    {"drop", BindingEvent::kDrop}};

constexpr std::string_view kCursors[] = {"get", "use",  "hand", "loupe", "talk",
                                         "up",  "down", "left", "right"};

// Adds a binding only if the attribute exists. The text splits at its first colon, so "open:a:b"
// gives the action "open" with the argument "a:b"; without a colon the argument is empty.
void ReadBinding(Attributes& attributes, const char* name, BindingEvent event, ObjectData& object) {
  const std::optional<std::string> text = attributes.Text(name);
  if (!text) return;
  // The test for empty text has to come first, since front() needs a character to look at.
  if (text->empty() || std::isdigit(text->front()) != 0)
    attributes.place().Fail(fmt::format("data-{} takes the name of an action", name));
  const std::size_t colon = text->find(':');
  object.bindings.push_back(
      {event, text->substr(0, colon), colon == std::string::npos ? "" : text->substr(colon + 1)});
}

// The numbers and the colour of a value such as "2 3 #0008".
std::pair<std::vector<float>, Color> ParseNumbersAndColor(const std::string& text, std::size_t count,
                                                          const SourcePlace& place) {
  // Without a '#' the whole text is read as numbers and the colour is black. A colour name
  // therefore cannot be used here: "2 3 white" fails in ParseNumbers. The Trim matters because
  // ParseColor tells the notations apart by their length.
  const std::size_t hash = text.find('#');
  return {ParseNumbers(text.substr(0, hash), count, count, place),
          ParseColor(hash == std::string::npos ? "black" : Trim(text.substr(hash)), place)};
}

TextData ReadText(Attributes& attributes) {
  using enum TextAlign;
  const Element& element = attributes.element();
  const SourcePlace& place = attributes.place();
  TextData text;
  // The element's own content counts only when there is no text attribute.
  text.text = attributes.Text("text").value_or(Trim(element.node.text().get()));
  if (const auto font = attributes.Text("font"))
    text.font = font->starts_with("assets/") ? *font : "assets/fonts/" + *font;
  if (const auto size = element.Inherited("font-size"); !size.empty()) text.size = ParseNumber(size, place);
  // The anchor is only the fallback for align. Where SVG would start the text at its point by
  // default, a missing anchor centres it here.
  const std::string_view anchor = element.Inherited("text-anchor");
  text.align = attributes.Choice<TextAlign>("align", {{"left", kStart}, {"center", kCenter}, {"right", kEnd}})
                   .value_or(anchor == "start" ? kStart
                             : anchor == "end" ? kEnd
                                               : kCenter);
  text.vertical_align =
      attributes.Choice<TextAlign>("valign", {{"top", kStart}, {"middle", kCenter}, {"bottom", kEnd}})
          .value_or(kCenter);
  text.wrap_width = attributes.Number("wrap").value_or(0);
  text.leading = attributes.Number("leading").value_or(1);
  if (const auto outline = attributes.Text("outline")) {
    const auto [width, color] = ParseNumbersAndColor(*outline, 1, place);
    text.outline_width = width[0];
    text.outline_color = color;
  }
  if (const auto shadow = attributes.Text("shadow")) {
    const auto [offset, color] = ParseNumbersAndColor(*shadow, 2, place);
    text.shadow_offset = {offset[0], offset[1]};
    text.shadow_color = color;
  }
  return text;
}

// Kinds without a branch here have no settings of their own to read and pass through unchanged.
void ReadKindProperties(Attributes& attributes, const ArtLibrary& library, ObjectData& object) {
  const Element& element = attributes.element();
  if (object.kind == kText || object.kind == kTextEdit) {
    object.text = ReadText(attributes);
    if (const auto fill = element.Inherited("fill"); !fill.empty())
      object.pose.color = ParseColor(fill, attributes.place());
  } else if (object.kind == kParticles) {
    attributes.Text("fx");
    object.particles = ReadRecipe(element, library);
    // Particles play unless told not to, whereas a timer, below, waits unless told to play.
    object.playing = attributes.Flag("playing").value_or(true);
  } else if (object.kind == kTimer) {
    object.time = attributes.Number("time").value_or(0);
    object.playing = attributes.Flag("playing").value_or(false);
    ReadBinding(attributes, "end", BindingEvent::kEnd, object);
  }
}

}  // namespace

// The suffix overrules the prefix: gfx_door is a zone, gfx_door_focus is not.
bool IsZoneName(std::string_view name) {
  constexpr std::string_view kZonePrefixes[] = {"gfx_", "gzz_", "gmg_", "gho_", "grm_"};
  return !name.ends_with("_focus") && std::ranges::any_of(kZonePrefixes, [&](std::string_view prefix) {
    return name.starts_with(prefix);
  });
}

// Goes from the most explicit sign to the vaguest: the stated kind, then data-fx, then the prefix
// of the id, and last whether the element counts as named at all.
ObjectKind ReadKind(Attributes& attributes) {
  const auto stated = attributes.Choice<ObjectKind>("kind", {{"node", kNode},
                                                             {"sprite", kSprite},
                                                             {"text", kText},
                                                             {"textedit", kTextEdit},
                                                             {"grid", kGrid},
                                                             {"animation", kAnimation},
                                                             {"particles", kParticles},
                                                             {"video", kVideo},
                                                             {"timer", kTimer}});
  if (stated) return *stated;
  const Element& element = attributes.element();
  if (element.Has("data-fx")) return kParticles;
  const std::string_view name = element.Get("id");
  // The table is searched in order, so inv_complex_ has to stand before inv_, or its names would
  // become sprites.
  for (const auto& [prefix, kind] : kPrefixes) {
    if (name.starts_with(prefix)) return kind;
  }
  // Without a data-object attribute, door ends up as a sprite, gfx_door as a node and
  // gfx_door_focus as a sprite again.
  const bool named = element.Has("data-object") || name.find('_') != std::string_view::npos;
  return named && !name.ends_with("_focus") ? kNode : kSprite;
}

void ReadProperties(Attributes& attributes, const ArtLibrary& library, ObjectData& object) {
  const Element& element = attributes.element();
  const SourcePlace& place = attributes.place();
  ReadKindProperties(attributes, library, object);

  // The presence of the attribute counts, whatever its text. It only changes the defaults, so an
  // explicit visible or active still overrules it.
  const bool on = !attributes.Text("off");
  object.visible = attributes.Flag("visible").value_or(on && element.Get("display") != "none");
  object.active = attributes.Flag("active").value_or(on);
  object.draggable = attributes.Flag("draggable").value_or(false);
  object.additive = attributes.Choice<bool>("blend", {{"normal", false}, {"add", true}}).value_or(false);
  // An explicit alpha wins over the SVG opacity; with neither, the object is opaque.
  object.pose.alpha =
      attributes.Number("alpha").value_or(element.Has("opacity") ? element.Number("opacity") : 1);
  if (const auto color = attributes.Text("color")) object.pose.color = ParseColor(*color, place);
  object.z = attributes.Number("z").value_or(0);
  object.draw_offset = attributes.Point("offset").value_or(Vec2{});
  object.tag = attributes.Text("tag").value_or("");
  // `object.name` must be filled in by now, as CompileIdle receives it along with the statements.
  if (const auto idle = attributes.Text("idle"))
    object.idle = CompileIdle(ParseStatements(*idle, place), object.name);

  for (const auto& [name, event] : kPointerEvents) ReadBinding(attributes, name, event, object);
  object.popup = attributes.Text("popup").value_or("");
  object.cursor = attributes.Text("cursor").value_or("");
  // An empty cursor passes, since it is also what a missing attribute gives.
  if (!object.cursor.empty() && std::ranges::count(kCursors, object.cursor) == 0)
    place.Fail(fmt::format("there is no cursor \"{}\"", object.cursor));
  object.extras = attributes.Extras();
}

// Gives 2 by 2 vertices, or 4 by 4 when a slice sets borders that keep their size while the middle
// stretches with the area.
GridData ReadGrid(Attributes& attributes, const PictureData& picture) {
  const Rect area = Rect::Around(picture.offset, attributes.Point("size").value_or(picture.size));
  // Each line of the mesh: where it lies, and where it cuts the picture.
  std::vector<std::pair<float, float>> columns = {{area.x, 0}, {area.x + area.w, 1}};
  std::vector<std::pair<float, float>> rows = {{area.y, 0}, {area.y + area.h, 1}};
  if (const auto slice = attributes.Text("slice")) {
    const std::vector<float> given = ParseNumbers(*slice, 1, 4, attributes.place());
    // Missing numbers wrap around: one serves all four edges, and two serve x and y in turn. Four
    // stand for near x, near y, far x and far y.
    const auto edge = [&](std::size_t index) { return given[index % given.size()]; };
    // Puts two inner lines between the outer ones. For a picture 100 wide, drawn from 0 to 300
    // with edges of 20, the columns lie at 0, 20, 280 and 300 and cut the picture at 0, .2, .8 and
    // 1.
    const auto divide = [](auto& lines, float near, float far, float size) {
      // Both pairs are built before the insertion takes place, so lines[1] still means the far
      // edge.
      lines.insert(lines.begin() + 1,
                   {{lines[0].first + near, near / size}, {lines[1].first - far, 1 - far / size}});
    };
    divide(columns, edge(0), edge(2), picture.size.x);
    divide(rows, edge(1), edge(3), picture.size.y);
  }
  // One number is enough for both directions, because a slice divides rows and columns alike. The
  // loops write side * side vertices row by row, each with its uv at the same index.
  GridData grid{.side = static_cast<int>(rows.size())};
  for (const auto& [y, v] : rows) {
    for (const auto& [x, u] : columns) {
      grid.vertices.emplace_back(x, y);
      grid.uvs.emplace_back(u, v);
    }
  }
  return grid;
}

}  // namespace sb::bake
