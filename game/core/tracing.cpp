/*
 * Renders saved values as text for the log. A single value is tried as a grid if it is a list or
 * record, and falls back to an indented listing; several values are joined in one string, where
 * tables get the listing at once.
 */
#include "game/core/tracing.h"

#include <fmt/core.h>

#include <optional>

namespace sb {
namespace {

using Kind = SavedValue::Kind;

bool IsTable(const SavedValue& value) {
  return value.GetKind() == Kind::kList || value.GetKind() == Kind::kRecord;
}

// Lists and records give just the word for their kind; their entries are up to the caller. Numbers
// keep seven significant digits, so 1234567.8 reads "1234568".
std::string PlainText(const SavedValue& value) {
  switch (value.GetKind()) {
    case Kind::kFlag:
      return value.Flag() ? "true" : "false";
    case Kind::kNumber:
      return fmt::format("{:.7g}", value.Number());
    case Kind::kText:
      return value.Text();
    case Kind::kList:
      return "list";
    case Kind::kRecord:
      return "record";
    case Kind::kNothing:
      break;
  }
  return "nil";
}

// A list of lists of plain values, row by row. Nothing for any other shape.
std::optional<std::string> GridString(const SavedValue& table) {
  if (!table.Fields().empty()) return std::nullopt;
  std::string text = "Вывод квадратного массива:\n";
  for (const SavedValue& row : table.Items()) {
    // A flat list such as 1, 2 fails here and is listed entry by entry instead. An empty list
    // passes and gives the heading alone.
    if (!IsTable(row) || !row.Fields().empty()) return std::nullopt;
    for (const SavedValue& cell : row.Items()) {
      if (IsTable(cell)) return std::nullopt;
      text += PlainText(cell) + "; ";
    }
    text += '\n';
  }
  return text;
}

}  // namespace

std::string Tracing::ArgsToString(const std::vector<SavedValue>& values) {
  if (values.empty()) return "nil";
  if (values.size() == 1) {
    const SavedValue& value = values.front();
    return IsTable(value) ? GridString(value).value_or(TableString(value, "\t")) : PlainText(value);
  }
  std::string text;
  for (const SavedValue& value : values) {
    text +=
        IsTable(value) ? "\n" + PlainText(value) + TableString(value, "\t") + "\n" : PlainText(value) + "; ";
  }
  return text;
}

// A saved value owns its parts, so it cannot contain itself and the recursion ends.
std::string Tracing::TableString(const SavedValue& table, const std::string& indent) {
  std::string text = indent;
  const auto add = [&](const std::string& key, const SavedValue& value) {
    if (IsTable(value)) {
      // Each level down adds one tab, and the nested text starts with its own indent right after
      // the kind.
      text += "\n" + indent + "\t" + key + " :: " + PlainText(value) + TableString(value, indent + "\t");
    } else {
      text += "\n\t" + indent + key + " => " + PlainText(value);
    }
  };
  // Items count from 1 and come before the named fields: a list of 5 and 7 gives "1 => 5" and "2
  // => 7".
  int number = 0;
  for (const SavedValue& item : table.Items()) add(std::to_string(++number), item);
  for (const SavedValue::Field& field : table.Fields()) add(field.name, field.value);
  return text;
}

}  // namespace sb
