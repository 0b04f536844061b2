/*
 * Holds one value of any JSON kind and keeps its records in a normal form: fields sorted by name,
 * no name twice and no field that is nothing. `RecordOf` sets up this form for a whole batch and
 * `Set` keeps it for one field. The binary search in `operator[]` and the comparison of records
 * both depend on it.
 */
#include "game/core/saved_value.h"

#include <algorithm>

namespace sb {

// The special members are defined here because `Field` is still incomplete inside the class, where
// the vector of fields could not be copied or destroyed.
SavedValue::SavedValue() = default;
SavedValue::SavedValue(bool flag) : kind_(Kind::kFlag), number_(flag ? 1 : 0) {}
SavedValue::SavedValue(double number) : kind_(Kind::kNumber), number_(number) {}
SavedValue::SavedValue(std::string text) : kind_(Kind::kText), text_(std::move(text)) {}
// Without this overload a string literal would turn into a flag, as a pointer converts to bool
// before it converts to std::string.
SavedValue::SavedValue(const char* text) : SavedValue(std::string(text)) {}
SavedValue::SavedValue(const SavedValue&) = default;
SavedValue::SavedValue(SavedValue&&) noexcept = default;
SavedValue& SavedValue::operator=(const SavedValue&) = default;
SavedValue& SavedValue::operator=(SavedValue&&) noexcept = default;
SavedValue::~SavedValue() = default;

SavedValue SavedValue::List(std::vector<SavedValue> items) {
  SavedValue list;
  list.kind_ = Kind::kList;
  list.items_ = std::move(items);
  return list;
}

SavedValue SavedValue::Record() {
  SavedValue record;
  record.kind_ = Kind::kRecord;
  return record;
}

SavedValue SavedValue::RecordOf(std::vector<Field> fields) {
  SavedValue record = Record();
  // The game writes its fields in order, so a saved record seldom needs sorting.
  const auto out_of_order = std::ranges::adjacent_find(fields, std::greater_equal<>(), &Field::name);
  // The search above uses `greater_equal`, so it stops at equal neighbours as well as at wrong
  // order.
  const bool has_nothing = std::ranges::any_of(fields, &SavedValue::IsNothing, &Field::value);
  if (out_of_order == fields.end() && !has_nothing) {
    record.fields_ = std::move(fields);
    return record;
  }
  // The sort must be stable, or the later of two equal names could not be told. Fields b=1, a=2,
  // b=3 become a=2, b=3. If the last of a run is nothing, the name is dropped altogether, as `Set`
  // would do.
  std::ranges::stable_sort(fields, std::less<>(), &Field::name);
  // Of a run of equal names the last is kept.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const bool is_replaced = i + 1 < fields.size() && fields[i + 1].name == fields[i].name;
    if (!is_replaced && !fields[i].value.IsNothing()) record.fields_.push_back(std::move(fields[i]));
  }
  return record;
}

void SavedValue::Become(Kind kind) {
  // A value already of this kind keeps its contents; any other loses them all.
  if (kind_ == kind) return;
  *this = SavedValue();
  kind_ = kind;
}

void SavedValue::Append(SavedValue item) {
  Become(Kind::kList);
  items_.push_back(std::move(item));
}

const SavedValue& SavedValue::operator[](std::string_view name) const {
  // Static, so that the returned reference outlives the call.
  static const SavedValue kNothing;
  const auto found = std::ranges::lower_bound(fields_, name, std::less<>(), &Field::name);
  return found != fields_.end() && found->name == name ? found->value : kNothing;
}

// Fields are kept sorted by name, so that equal records are equal member by member.
void SavedValue::Set(const std::string& name, SavedValue value) {
  Become(Kind::kRecord);
  const auto place = std::ranges::lower_bound(fields_, name, std::less<>(), &Field::name);
  const bool exists = place != fields_.end() && place->name == name;
  if (value.IsNothing()) {
    if (exists) fields_.erase(place);
  } else if (exists) {
    place->value = std::move(value);
  } else {
    fields_.insert(place, {name, std::move(value)});
  }
}

bool SavedValue::operator==(const SavedValue& other) const {
  // The kind must be compared too: the flag true and the number 1 both store 1 in `number_`.
  return kind_ == other.kind_ && number_ == other.number_ && text_ == other.text_ && items_ == other.items_ &&
         std::ranges::equal(fields_, other.fields_, [](const Field& a, const Field& b) {
           return a.name == b.name && a.value == b.value;
         });
}

}  // namespace sb
