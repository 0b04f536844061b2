/*
 * Cuts names at a divider and reads the number at their end; the NameStrings functions only
 * forward to NameParts.
 */
#include "game/places/name_strings.h"

#include <algorithm>
#include <cctype>

namespace sb {

std::vector<std::string> NameParts::Divide(const std::string& text, char divider) {
  if (text.empty()) return {};
  // Starting from one empty part is what keeps empty pieces: "a__b" gives "a", "" and "b", and
  // "a_" gives "a" and "".
  std::vector<std::string> parts(1);
  for (const char character : text) {
    if (character == divider) {
      parts.emplace_back();
    } else {
      parts.back() += character;
    }
  }
  return parts;
}

std::vector<std::string> NameParts::Split(const std::string& text, char divider) {
  return Divide(text, divider);
}

// Without a divider find gives npos, and substr then returns the whole text.
std::string NameParts::Prefix(const std::string& text, char divider) {
  return text.substr(0, text.find(divider));
}

std::string NameParts::Postfix(const std::string& text, char divider) {
  const std::size_t last = text.rfind(divider);
  return last == std::string::npos ? text : text.substr(last + 1);
}

std::string NameParts::UpperFirst(std::string text) {
  // toupper is undefined for negative char values other than EOF, hence the cast to unsigned char.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

std::optional<std::int64_t> NameParts::Getnumber(const std::string& text) {
  constexpr std::size_t kMostDigits = 10;
  const std::size_t last_letter = text.find_last_not_of("0123456789");
  const std::size_t digits = last_letter == std::string::npos ? text.size() : text.size() - last_letter - 1;
  if (digits == 0) return std::nullopt;
  // Ten digits always fit in 64 bits, so stoll cannot overflow: "a12345678901" gives 2345678901.
  return std::stoll(text.substr(text.size() - std::min(digits, kMostDigits)));
}

std::vector<std::string> NameStrings::StringDivide(const std::string& text, char divider) {
  return NameParts::Divide(text, divider);
}

std::string NameStrings::StringUpperFirst(const std::string& text) { return NameParts::UpperFirst(text); }

std::optional<std::int64_t> NameStrings::NumberFromString(const std::string& text) {
  return NameParts::Getnumber(text);
}

}  // namespace sb
