#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace sb {

// Data whose shape its keeper does not know: a puzzle's board inside the player's record, or fields
// written by another version of the game. Its owner turns it into a struct with "game/core/saved_fields.h".
// Reading it as the wrong kind gives a neutral value; writing makes it the right kind.
class SavedValue {
 public:
  enum class Kind { kNothing, kFlag, kNumber, kText, kList, kRecord };
  struct Field;

  // NOLINTBEGIN(google-explicit-constructor)
  SavedValue();
  SavedValue(bool flag);
  SavedValue(double number);
  SavedValue(std::string text);
  SavedValue(const char* text);
  template <class Integer>
  requires std::is_integral_v<Integer> SavedValue(Integer number) : SavedValue(static_cast<double>(number)) {}
  template <class T>
  SavedValue(const std::optional<T>& value) : SavedValue(value ? SavedValue(*value) : SavedValue()) {}
  // NOLINTEND(google-explicit-constructor)
  SavedValue(const SavedValue&);
  SavedValue(SavedValue&&) noexcept;
  SavedValue& operator=(const SavedValue&);
  SavedValue& operator=(SavedValue&&) noexcept;
  ~SavedValue();

  static SavedValue List(std::vector<SavedValue> items = {});
  static SavedValue Record();
  // A record of these fields; of two with one name the later stands, as when they are set in turn.
  static SavedValue RecordOf(std::vector<Field> fields);
  // Nothing when the text is not JSON, is nested deeper than any saved game or holds a text far longer than
  // any that a game saves.
  static std::optional<SavedValue> FromJson(std::string_view json);
  std::string ToJson() const;

  Kind GetKind() const { return kind_; }
  bool IsNothing() const { return kind_ == Kind::kNothing; }
  bool Flag() const { return number_ != 0; }
  double Number() const { return number_; }
  const std::string& Text() const { return text_; }

  const std::vector<SavedValue>& Items() const { return items_; }
  void Append(SavedValue item);

  const std::vector<Field>& Fields() const { return fields_; }
  // The field of that name, or a value that is nothing.
  const SavedValue& operator[](std::string_view name) const;
  // Setting a field to nothing removes it.
  void Set(const std::string& name, SavedValue value);

  bool operator==(const SavedValue& other) const;

 private:
  void Become(Kind kind);

  Kind kind_ = Kind::kNothing;
  double number_ = 0;
  std::string text_;
  std::vector<SavedValue> items_;
  std::vector<Field> fields_;
};

struct SavedValue::Field {
  std::string name;
  SavedValue value;
};

}  // namespace sb
