/*
 * Counts, cuts and decodes UTF-8 by telling continuation bytes from those that begin a code point,
 * and takes its input to be well formed.
 */
#pragma once

#include <bit>
#include <string>
#include <string_view>

namespace sb {

constexpr bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

constexpr std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) count += IsUtf8Continuation(byte) ? 0 : 1;
  return count;
}

// The first `count` code points of `text`.
constexpr std::string_view Utf8Prefix(std::string_view text, std::size_t count) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Cuts just before the code point after the last one wanted, so none is split.
    if (!IsUtf8Continuation(text[i]) && count-- == 0) return text.substr(0, i);
  }
  return text;
}

inline std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  for (const char byte : text) {
    const auto bits = static_cast<unsigned char>(byte);
    if (IsUtf8Continuation(byte) && !letters.empty()) {
      letters.back() = letters.back() << 6 | (bits & 0x3Fu);
    } else {
      // 0xC3 0xA9 becomes U+00E9: two leading ones leave 0xC3 & 0x3F = 3, then 3 << 6 | 0x29 =
      // 0xE9.
      letters.push_back(bits & 0xFFu >> std::countl_one(bits));  // Without the bits that give the length.
    }
  }
  return letters;
}

}  // namespace sb
