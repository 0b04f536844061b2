#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

// `ld.String`: cuts names apart.
struct NameParts {
  // The parts between dividers, empty ones included; none for an empty text.
  static std::vector<std::string> Divide(const std::string& text, char divider = '_');
  static std::vector<std::string> Split(const std::string& text, char divider = '_');
  static std::string Prefix(const std::string& text, char divider = '_');
  static std::string Postfix(const std::string& text, char divider = '_');
  static std::string UpperFirst(std::string text);
  // The number that the trailing digits write, the last ten at most.
  static std::optional<std::int64_t> Getnumber(const std::string& text);
};

// The string operations that scripts reach through `ld`.
class NameStrings : public Service {
 public:
  using Service::Service;

  static constexpr NameParts String{};

  static std::vector<std::string> StringDivide(const std::string& text, char divider = '_');
  static std::string StringUpperFirst(const std::string& text);
  static std::optional<std::int64_t> NumberFromString(const std::string& text);
};

}  // namespace sb
