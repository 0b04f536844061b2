/*
 * Turns records into bytes and back. `Encode` writes a version number and then the value; `Decode`
 * checks the version, reads the value and accepts it only if the bytes came out exactly even. Both
 * sides walk the lists in `Fields`, recursing until they reach plain values, texts, lists or
 * optionals, so the layout is set in one place. Plain values are raw memory, which ties the data
 * to the byte order and type sizes of the machine that wrote it.
 */
#include "engine/assets/codec.h"

#include <concepts>
#include <cstring>
#include <tuple>
#include <type_traits>

namespace sb {
namespace {

// Ignores const, so one `Fields` overload serves the writer's const records and the reader's
// mutable ones.
template <typename T, typename... Options>
concept OneOf = (std::same_as<std::remove_const_t<T>, Options> || ...);

// Copied byte for byte. None has padding, so equal data always encodes alike.
template <typename T>
concept Plain = std::is_arithmetic_v<T> || std::is_enum_v<T> || OneOf<T, Vec2, Rect, Color, Pose, FloatRange>;

// Each record lists its fields once, for reading and writing alike.
auto Fields(OneOf<PictureData> auto& v) {
  // The order in `tie` is the order in the file. Adding, removing or swapping a field changes the
  // format, so `kCodecVersion` has to change with it and the data must be baked again. `tie`
  // yields references, which lets the reader fill the record in place.
  return std::tie(v.res, v.file, v.size, v.offset, v.pixel_width, v.pixel_height, v.opaque);
}
auto Fields(OneOf<ClipKey> auto& v) { return std::tie(v.frame, v.value, v.ease); }
auto Fields(OneOf<ClipTrack> auto& v) { return std::tie(v.channel, v.keys); }
auto Fields(OneOf<ClipPart> auto& v) { return std::tie(v.tag, v.tracks); }
auto Fields(OneOf<ClipData> auto& v) { return std::tie(v.name, v.frames, v.loop, v.phase, v.parts); }
auto Fields(OneOf<TextData> auto& v) {
  return std::tie(v.text, v.font, v.size, v.align, v.vertical_align, v.wrap_width, v.leading, v.outline_width,
                  v.outline_color, v.shadow_offset, v.shadow_color);
}
auto Fields(OneOf<GridData> auto& v) { return std::tie(v.side, v.vertices, v.uvs); }
auto Fields(OneOf<ParticleRecipe> auto& v) {
  return std::tie(v.rate, v.burst, v.duration, v.life, v.area, v.ring, v.speed, v.direction, v.gravity,
                  v.drag, v.wobble, v.wobble_hertz, v.angle, v.spin, v.scale, v.sizes, v.alphas, v.colors,
                  v.additive, v.prewarm, v.trail);
}
auto Fields(OneOf<SubtitleCue> auto& v) { return std::tie(v.text_id, v.first_frame, v.last_frame); }
auto Fields(OneOf<VideoData> auto& v) { return std::tie(v.parts, v.clip, v.subtitles); }
auto Fields(OneOf<BindingData> auto& v) { return std::tie(v.event, v.action, v.argument); }
auto Fields(OneOf<ObjectData> auto& v) {
  // Nested records need no special handling: `clips` leads to the fields of `ClipData`, those to
  // `ClipPart`, and so on down to single keys.
  return std::tie(v.name, v.kind, v.parent, v.parent_name, v.tag, v.pose, v.z, v.draw_offset, v.visible,
                  v.input, v.active, v.draggable, v.additive, v.playing, v.input_rect, v.crop, v.bindings,
                  v.cursor, v.popup, v.extras, v.picture, v.idle, v.clips, v.start_clip, v.time, v.text,
                  v.grid, v.particles, v.video);
}
auto Fields(OneOf<SceneData> auto& v) { return std::tie(v.objects); }
auto Fields(OneOf<HitMask> auto& v) { return std::tie(v.width, v.height, v.bits); }
// Lets a row of a string table pass as a record of two fields.
auto Fields(OneOf<StringRows::value_type> auto& v) { return std::tie(v.first, v.second); }

// Appends records in the baked form: plain values as their bytes, a text or a list after its length as
// four bytes, an optional after a flag. The reader below walks the same fields in the same order.
class Writer {
 public:
  // Moves the buffer out, so the writer is finished after this call.
  std::string Take() { return std::move(bytes_); }

  template <typename T>
  void Write(const T& value) {
    if constexpr (Plain<T>) {
      bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else {
      // A fold over the comma operator runs strictly from left to right, which the fixed field
      // order depends on.
      std::apply([&](const auto&... field) { (Write(field), ...); }, Fields(value));
    }
  }
  void Write(const std::string& text) {
    // "ab" takes six bytes: the count 2 in four, then the two letters.
    Write(static_cast<std::uint32_t>(text.size()));
    bytes_ += text;
  }
  template <typename T>
  void Write(const std::vector<T>& list) {
    Write(static_cast<std::uint32_t>(list.size()));
    for (const T& item : list) Write(item);
  }
  template <typename T>
  void Write(const std::optional<T>& value) {
    // Written as a `bool` but read as a `uint8_t`, so this counts on `bool` being one byte.
    Write(value.has_value());
    if (value) Write(*value);
  }

 private:
  std::string bytes_;
};

// Once the bytes run out it fails and reads zeros, so callers check once, at the end.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  // Bytes left over count as failure too, since they mean that the data and the field lists
  // disagree.
  bool ReadAll() const { return !failed_ && rest_.empty(); }

  template <typename T>
  void Read(T& value) {
    if constexpr (Plain<T>) {
      // When too little is left, the value keeps what it held. `count` and `present` below
      // therefore start at 0, which makes lists empty and optionals absent after a failure.
      if (!Has(sizeof value)) return;
      std::memcpy(&value, rest_.data(), sizeof value);
      rest_.remove_prefix(sizeof value);
    } else {
      std::apply([&](auto&... field) { (Read(field), ...); }, Fields(value));
    }
  }
  void Read(std::string& text) {
    const std::size_t size = ReadCount();
    text = rest_.substr(0, size);
    // Can't run past the end, because `ReadCount` has already checked the size against what is
    // left.
    rest_.remove_prefix(size);
  }
  template <typename T>
  void Read(std::vector<T>& list) {
    list.resize(ReadCount());
    for (T& item : list) Read(item);
  }
  template <typename T>
  void Read(std::optional<T>& value) {
    std::uint8_t present = 0;
    Read(present);
    // The optional is filled in place. Without the flag it is left untouched, which is empty for a
    // freshly made record.
    if (present != 0) Read(value.emplace());
  }

 private:
  bool Has(std::size_t size) {
    // The failure sticks: if four bytes are wanted and three are left, a later read of one byte is
    // refused as well, instead of picking up bytes from the wrong place.
    failed_ = failed_ || size > rest_.size();
    return !failed_;
  }
  std::size_t ReadCount() {
    std::uint32_t count = 0;
    Read(count);
    // Every list item takes at least one byte, so a count above the number of bytes left can't be
    // right. Refusing it here stops a damaged count in the billions from reaching `resize`.
    return Has(count) ? count : 0;
  }

  std::string_view rest_;
  bool failed_ = false;
};

}  // namespace

template <typename T>
std::string Encode(const T& value) {
  Writer writer;
  // Goes first, so that `Decode` can check it before it touches anything whose layout may differ.
  writer.Write(kCodecVersion);
  writer.Write(value);
  return writer.Take();
}

template <typename T>
std::optional<T> Decode(std::string_view bytes) {
  Reader reader(bytes);
  std::uint32_t version = 0;
  reader.Read(version);
  // Data too short to hold a version leaves 0 here and is judged by the same test.
  if (version != kCodecVersion) return std::nullopt;
  T value;
  reader.Read(value);
  // The one check for the whole read; until it passes, `value` may be half filled and must not
  // leave this function.
  if (!reader.ReadAll()) return std::nullopt;
  return value;
}

// The templates are defined in this source file, so each type that other sources encode or decode
// has to be listed here, or linking fails. Records nested inside these need no line of their own.
template std::string Encode(const SceneData&);
template std::string Encode(const std::vector<PictureData>&);
template std::string Encode(const HitMask&);
template std::string Encode(const StringRows&);
template std::optional<SceneData> Decode(std::string_view);
template std::optional<std::vector<PictureData>> Decode(std::string_view);
template std::optional<HitMask> Decode(std::string_view);
template std::optional<StringRows> Decode(std::string_view);

}  // namespace sb
