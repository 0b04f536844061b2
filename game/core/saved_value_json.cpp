#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "game/core/saved_value.h"

namespace sb {
namespace {

using Json = nlohmann::json;

// Keeps a hostile file from overflowing the stack.
constexpr int kMaxDepth = 64;
constexpr double kLargestExactInteger = 9007199254740992.0;

std::optional<SavedValue> ValueOf(const Json& json, int depth) {
  if (json.is_boolean()) return SavedValue(json.get<bool>());
  if (json.is_number()) return SavedValue(json.get<double>());
  if (json.is_string()) return SavedValue(json.get<std::string>());
  if (!json.is_structured()) return SavedValue();
  if (depth == kMaxDepth) return std::nullopt;

  SavedValue table = json.is_array() ? SavedValue::List() : SavedValue::Record();
  for (auto member = json.begin(); member != json.end(); ++member) {
    std::optional<SavedValue> value = ValueOf(*member, depth + 1);
    if (!value) return std::nullopt;
    if (json.is_array()) {
      table.Append(std::move(*value));
    } else {
      table.Set(member.key(), std::move(*value));
    }
  }
  return table;
}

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
      const bool whole = std::abs(number) <= kLargestExactInteger && number == std::trunc(number);
      json = whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
      break;
    }
    case SavedValue::Kind::kText:
      json = value.Text();
      break;
    case SavedValue::Kind::kList:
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
  const Json parsed = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) return std::nullopt;
  return ValueOf(parsed, 0);
}

std::string SavedValue::ToJson() const {
  return JsonOf(*this).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace sb
