#include "game/core/saved_value_parser.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace sb {
namespace {

using Json = nlohmann::json;

// Builds saved values straight from the JSON library's events, in one pass over the text, without a tree of
// the library's own in between. The library checks the grammar and the text's UTF-8; this adds the limits.
// Returning false from an event ends the reading with nothing.
class SavedValueBuilder {
 public:
  explicit SavedValueBuilder(const SavedValueLimits& limits) : limits_(limits) {}

  bool null() { return Add(SavedValue()); }
  bool boolean(bool flag) { return Add(SavedValue(flag)); }
  bool number_integer(Json::number_integer_t number) { return Add(SavedValue(static_cast<double>(number))); }
  bool number_unsigned(Json::number_unsigned_t number) {
    return Add(SavedValue(static_cast<double>(number)));
  }
  // A number too large for a double comes as infinity, which no saved value holds.
  bool number_float(Json::number_float_t number, const Json::string_t& /*as_written*/) {
    return std::isfinite(number) && Add(SavedValue(number));
  }
  bool string(Json::string_t& text) { return FitsLimit(text) && Add(SavedValue(std::move(text))); }
  bool binary(Json::binary_t& /*bytes*/) { return false; }  // Not in JSON text.

  bool start_object(std::size_t /*size*/) { return Open(true); }
  bool key(Json::string_t& name) {
    if (!FitsLimit(name)) return false;
    open_.back().name = std::move(name);
    return true;
  }
  bool end_object() { return Close(SavedValue::RecordOf(std::move(open_.back().fields))); }
  bool start_array(std::size_t /*size*/) { return Open(false); }
  bool end_array() { return Close(SavedValue::List(std::move(open_.back().items))); }

  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& /*error*/) {
    return false;
  }

  std::optional<SavedValue> TakeResult() { return std::move(result_); }

 private:
  // A list or record still being read, with what it holds so far.
  struct Container {
    bool is_record = false;
    std::string name;  // Of the record's member being read.
    std::vector<SavedValue::Field> fields;
    std::vector<SavedValue> items;
  };

  bool FitsLimit(const std::string& text) const { return text.size() <= limits_.text_length; }

  bool Open(bool is_record) {
    if (static_cast<int>(open_.size()) == limits_.depth) return false;
    open_.push_back({.is_record = is_record});
    return true;
  }

  bool Close(SavedValue value) {
    open_.pop_back();
    return Add(std::move(value));
  }

  bool Add(SavedValue value) {
    if (open_.empty()) {
      result_ = std::move(value);
    } else if (Container& inside = open_.back(); inside.is_record) {
      inside.fields.push_back({std::move(inside.name), std::move(value)});
    } else {
      inside.items.push_back(std::move(value));
    }
    return true;
  }

  const SavedValueLimits& limits_;
  std::vector<Container> open_;
  std::optional<SavedValue> result_;
};

}  // namespace

std::optional<SavedValue> ParseSavedValue(std::string_view json, const SavedValueLimits& limits) {
  SavedValueBuilder builder(limits);
  if (!Json::sax_parse(json.begin(), json.end(), &builder)) return std::nullopt;
  return builder.TakeResult();
}

}  // namespace sb
