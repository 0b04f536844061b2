/*
 * Writes saved values as JSON text and reads them back. Writing builds a tree of the library's
 * values by recursion, while reading hands the text to `ParseSavedValue` with the limits for saved
 * games.
 */
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/platform/saved_bounds.h"
#include "game/core/saved_value.h"
#include "game/core/saved_value_parser.h"

namespace sb {
namespace {

using Json = nlohmann::json;

constexpr SavedValueLimits kSavedGameLimits = {
    .depth = 64,  // Keeps a hostile file from overflowing the stack.
    .text_length = kLongestSavedText,
};
constexpr double kLargestExactInteger = 9007199254740992.0;

Json JsonOf(const SavedValue& value) {
  Json json;
  switch (value.GetKind()) {
    case SavedValue::Kind::kNothing:
      break;
    case SavedValue::Kind::kFlag:
      json = value.Flag();
      break;
    case SavedValue::Kind::kNumber: {
      const double number = value.Number();
      // Whole numbers in the exact range are written without a fraction, 3 and not 3.0, while 2.5
      // stays as it is. The range check comes first and also keeps the cast to an integer defined.
      const bool whole = std::abs(number) <= kLargestExactInteger && number == std::trunc(number);
      json = whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
      break;
    }
    case SavedValue::Kind::kText:
      json = value.Text();
      break;
    case SavedValue::Kind::kList:
      // Set explicitly, since an empty list would otherwise be written as null and not as [].
      json = Json::array();
      for (const SavedValue& item : value.Items()) json.push_back(JsonOf(item));
      break;
    case SavedValue::Kind::kRecord:
      json = Json::object();
      for (const SavedValue::Field& field : value.Fields()) json[field.name] = JsonOf(field.value);
      break;
  }
  return json;
}

}  // namespace

std::optional<SavedValue> SavedValue::FromJson(std::string_view json) {
  // The text "null" gives a value that is nothing, which differs from the empty optional of a
  // failed reading.
  return ParseSavedValue(json, kSavedGameLimits);
}

std::string SavedValue::ToJson() const {
  // Bytes that are not valid UTF-8 are replaced; by default the library would throw.
  return JsonOf(*this).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace sb
