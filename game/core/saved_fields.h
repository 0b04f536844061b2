#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/saved_value.h"

// Turns structs into saved values and back. A struct lists its members once, for both directions:
//
//   struct Board {
//     std::array<int, 4> wheels{1, 1, 1, 1};
//     bool open = false;
//   };
//   void SavedFields(auto& field, Board& board) {
//     field("wheels", board.wheels);
//     field("open", board.open);
//   }
//
//   entry.state = ToSaved(board);
//   board = LoadBoard<Board>(entry.state, IsValid);
//
// Members may be flags, numbers, enums, texts, such structs, and optionals, arrays, vectors and maps by text
// of any of these. Any other type gets a specialisation of `SavedForm`.
namespace sb {

// `Read` answers whether the value was sound. Where it was not, it takes the sound parts and leaves the rest.
template <class T>
struct SavedForm;

template <class T>
SavedValue ToSaved(const T& value) {
  return SavedForm<T>::Write(value);
}

template <class T>
bool FromSaved(const SavedValue& saved, T& value) {
  return SavedForm<T>::Read(saved, value);
}

// The saved board when all of it is there and `is_valid` accepts it, else the default board.
template <class Board, class Predicate>
Board LoadBoard(const SavedValue& saved, Predicate is_valid, Board default_board = {}) {
  Board board = default_board;
  return FromSaved(saved, board) && is_valid(std::as_const(board)) ? board : default_board;
}

// The two things that `SavedFields` is called with. Besides listing a member, it may say
//   field.UnlessEmpty("name", member)   left out while empty, false or 0
//   field.Required("name", member)      a record without it is unsound, even where others may be absent
//   field.Rest(member)                  a `SavedValue` that keeps all fields not listed above this line
class FieldWriter {
 public:
  template <class T>
  void operator()(const std::string& name, const T& member) {
    record.Set(name, ToSaved(member));
  }
  template <class T>
  void Required(const std::string& name, const T& member) {
    (*this)(name, member);
  }
  template <class T>
  void UnlessEmpty(const std::string& name, const T& member) {
    if constexpr (requires { member.empty(); }) {
      if (!member.empty()) (*this)(name, member);
    } else {
      if (member != T{}) (*this)(name, member);
    }
  }
  void Rest(const SavedValue& rest) {
    for (const SavedValue::Field& field : rest.Fields()) {
      if (record[field.name].IsNothing()) record.Set(field.name, field.value);
    }
  }

  SavedValue record = SavedValue::Record();
};

// Whether a record of this struct may leave members out, each then keeping its default. A board may not: it
// is taken whole or not at all. A struct that may says so with a specialisation before its first reading.
template <class T>
inline constexpr bool kAbsentMembersKeepDefaults = false;

// Fills the members that `SavedFields` lists from a record. What none of them asked for is the rest. It reads
// the record in place: a saved game is read once, and copying it at every level would cost more than that.
class FieldReader {
 public:
  FieldReader(const SavedValue& record, bool absent_keeps_default)
      : record_(record), is_read_(record.Fields().size()), absent_keeps_default_(absent_keeps_default) {}

  // A forwarding reference, so that a member can be passed inside a temporary adapter.
  template <class T>
  void operator()(std::string_view name, T&& member) {
    const SavedValue& saved = Take(name);
    if (absent_keeps_default_ && saved.IsNothing()) return;
    sound = FromSaved(saved, member) && sound;
  }
  template <class T>
  void Required(std::string_view name, T& member) {
    sound = FromSaved(Take(name), member) && sound;
  }
  template <class T>
  void UnlessEmpty(std::string_view name, T& member) {
    const SavedValue& saved = Take(name);
    if (saved.IsNothing()) {
      member = T{};
    } else {
      sound = FromSaved(saved, member) && sound;
    }
  }
  void Rest(SavedValue& rest) const {
    std::vector<SavedValue::Field> unread;
    const std::vector<SavedValue::Field>& fields = record_.Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (!is_read_[i]) unread.push_back(fields[i]);
    }
    rest = SavedValue::RecordOf(std::move(unread));
  }

  bool sound = true;

 private:
  const SavedValue& Take(std::string_view name) {
    const std::vector<SavedValue::Field>& fields = record_.Fields();
    const auto found = std::ranges::lower_bound(fields, name, std::less<>(), &SavedValue::Field::name);
    if (found == fields.end() || found->name != name) return record_[name];
    is_read_[static_cast<std::size_t>(found - fields.begin())] = true;
    return found->value;
  }

  const SavedValue& record_;
  std::vector<bool> is_read_;
  bool absent_keeps_default_;
};

template <class T>
struct SavedForm {
  static SavedValue Write(const T& value) {
    FieldWriter writer;
    SavedFields(writer, const_cast<T&>(value));  // The one list serves both directions; a writer only reads.
    return std::move(writer.record);
  }
  static bool Read(const SavedValue& saved, T& value) {
    if (saved.GetKind() != SavedValue::Kind::kRecord) return false;
    FieldReader reader(saved, kAbsentMembersKeepDefaults<T>);
    SavedFields(reader, value);
    return reader.sound;
  }
};

template <>
struct SavedForm<SavedValue> {
  static SavedValue Write(const SavedValue& value) { return value; }
  static bool Read(const SavedValue& saved, SavedValue& value) {
    value = saved;
    return true;
  }
};

template <>
struct SavedForm<bool> {
  static SavedValue Write(bool value) { return value; }
  static bool Read(const SavedValue& saved, bool& value) {
    if (saved.GetKind() != SavedValue::Kind::kFlag) return false;
    value = saved.Flag();
    return true;
  }
};

template <>
struct SavedForm<std::string> {
  static SavedValue Write(const std::string& value) { return value; }
  static bool Read(const SavedValue& saved, std::string& value) {
    if (saved.GetKind() != SavedValue::Kind::kText) return false;
    value = saved.Text();
    return true;
  }
};

template <class T>
requires std::is_arithmetic_v<T>
struct SavedForm<T> {
  static SavedValue Write(T value) { return static_cast<double>(value); }
  static bool Read(const SavedValue& saved, T& value) {
    const double number = saved.Number();
    const bool fits = number >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                      number < static_cast<double>(std::numeric_limits<T>::max()) + 1 &&
                      (std::is_floating_point_v<T> || number == std::trunc(number));
    if (saved.GetKind() != SavedValue::Kind::kNumber || !fits) return false;
    value = static_cast<T>(number);
    return true;
  }
};

// An enum is saved as its number. Whether that names an enumerator is for the board's own check.
template <class T>
requires std::is_enum_v<T>
struct SavedForm<T> {
  using Number = std::underlying_type_t<T>;
  static SavedValue Write(T value) { return ToSaved(static_cast<Number>(value)); }
  static bool Read(const SavedValue& saved, T& value) {
    Number number{};
    if (!FromSaved(saved, number)) return false;
    value = static_cast<T>(number);
    return true;
  }
};

template <class T>
struct SavedForm<std::optional<T>> {
  static SavedValue Write(const std::optional<T>& value) { return value ? ToSaved(*value) : SavedValue(); }
  static bool Read(const SavedValue& saved, std::optional<T>& value) {
    value.reset();
    if (saved.IsNothing()) return true;
    if (T read{}; FromSaved(saved, read)) value = std::move(read);
    return value.has_value();
  }
};

template <class Sequence>
SavedValue ToSavedList(const Sequence& sequence) {
  SavedValue list = SavedValue::List();
  for (const auto& item : sequence) list.Append(ToSaved<typename Sequence::value_type>(item));
  return list;
}

template <class T, std::size_t kSize>
struct SavedForm<std::array<T, kSize>> {
  static SavedValue Write(const std::array<T, kSize>& value) { return ToSavedList(value); }
  static bool Read(const SavedValue& saved, std::array<T, kSize>& value) {
    const std::vector<SavedValue>& items = saved.Items();
    bool sound = items.size() == kSize;
    for (std::size_t i = 0; i < kSize && i < items.size(); ++i)
      sound = FromSaved(items[i], value[i]) && sound;
    return sound;
  }
};

template <class T>
struct SavedForm<std::vector<T>> {
  static SavedValue Write(const std::vector<T>& value) { return ToSavedList(value); }
  static bool Read(const SavedValue& saved, std::vector<T>& value) {
    if (saved.GetKind() != SavedValue::Kind::kList) return false;
    value.clear();
    for (const SavedValue& item : saved.Items()) {
      if (T read{}; FromSaved(item, read)) value.push_back(std::move(read));
    }
    return value.size() == saved.Items().size();
  }
};

// Saved entries are read over those the map has, so that its default entries stay.
template <class T>
struct SavedForm<std::map<std::string, T>> {
  static SavedValue Write(const std::map<std::string, T>& value) {
    SavedValue record = SavedValue::Record();
    for (const auto& [key, item] : value) record.Set(key, ToSaved(item));
    return record;
  }
  static bool Read(const SavedValue& saved, std::map<std::string, T>& value) {
    bool sound = saved.GetKind() == SavedValue::Kind::kRecord;
    for (const SavedValue::Field& field : saved.Fields()) {
      const auto [entry, is_new] = value.try_emplace(field.name);
      if (FromSaved(field.value, entry->second)) continue;
      sound = false;
      const bool partly_read = std::is_class_v<T> && field.value.GetKind() == SavedValue::Kind::kRecord;
      if (is_new && !partly_read) value.erase(entry);
    }
    return sound;
  }
};

}  // namespace sb
