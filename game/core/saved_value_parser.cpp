#include "game/core/saved_value_parser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace sb {
namespace {

constexpr std::uint32_t kFirstSurrogate = 0xD800;
constexpr std::uint32_t kFirstLowSurrogate = 0xDC00;
constexpr std::uint32_t kPastSurrogates = 0xE000;
constexpr std::uint32_t kSurrogateBase = 0x10000;
constexpr std::uint32_t kLastCodePoint = 0x10FFFF;
constexpr int kHexDigits = 4;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A character that stands for itself inside a text.
bool IsPlain(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendUtf8(std::string& text, std::uint32_t code) {
  const auto put = [&text](std::uint32_t byte) { text.push_back(static_cast<char>(byte)); };
  if (code < 0x80) {
    put(code);
  } else if (code < 0x800) {
    put(0xC0 | (code >> 6));
    put(0x80 | (code & 0x3F));
  } else if (code < kSurrogateBase) {
    put(0xE0 | (code >> 12));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  } else {
    put(0xF0 | (code >> 18));
    put(0x80 | ((code >> 12) & 0x3F));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  }
}

// The length of the well-formed UTF-8 sequence at the front of `text`, or 0.
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  std::uint32_t lowest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    lowest = kSurrogateBase;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  std::uint32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  const bool surrogate = code >= kFirstSurrogate && code < kPastSurrogates;
  return code < lowest || code > kLastCodePoint || surrogate ? 0 : length;
}

// Reads JSON straight into saved values, in one pass over the text. Any fault ends it with nothing.
class Parser {
 public:
  Parser(std::string_view text, const SavedValueLimits& limits) : text_(text), limits_(limits) {}

  std::optional<SavedValue> Document() {
    std::optional<SavedValue> value = Value(0);
    SkipBlanks();
    if (!value || at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  std::optional<SavedValue> Value(int depth) {
    SkipBlanks();
    if (at_ == text_.size()) return std::nullopt;
    switch (text_[at_]) {
      case '{':
        return depth == limits_.depth ? std::nullopt : Record(depth);
      case '[':
        return depth == limits_.depth ? std::nullopt : List(depth);
      case '"': {
        std::optional<std::string> text = Text();
        if (!text) return std::nullopt;
        return SavedValue(std::move(*text));
      }
      case 't':
        return Word("true") ? std::optional(SavedValue(true)) : std::nullopt;
      case 'f':
        return Word("false") ? std::optional(SavedValue(false)) : std::nullopt;
      case 'n':
        return Word("null") ? std::optional(SavedValue()) : std::nullopt;
      default:
        return Number();
    }
  }

  std::optional<SavedValue> Record(int depth) {
    ++at_;
    std::vector<SavedValue::Field> fields;
    if (Next('}')) return SavedValue::RecordOf(std::move(fields));
    do {
      SkipBlanks();
      if (at_ == text_.size() || text_[at_] != '"') return std::nullopt;
      std::optional<std::string> name = Text();
      if (!name || !Next(':')) return std::nullopt;
      std::optional<SavedValue> value = Value(depth + 1);
      if (!value) return std::nullopt;
      fields.push_back({std::move(*name), std::move(*value)});
    } while (Next(','));
    if (!Next('}')) return std::nullopt;
    return SavedValue::RecordOf(std::move(fields));
  }

  std::optional<SavedValue> List(int depth) {
    ++at_;
    std::vector<SavedValue> items;
    if (Next(']')) return SavedValue::List();
    do {
      std::optional<SavedValue> item = Value(depth + 1);
      if (!item) return std::nullopt;
      items.push_back(std::move(*item));
    } while (Next(','));
    if (!Next(']')) return std::nullopt;
    return SavedValue::List(std::move(items));
  }

  std::optional<std::string> Text() {
    ++at_;
    std::string text;
    while (at_ < text_.size()) {
      if (text.size() > limits_.text_length) return std::nullopt;
      const char c = text_[at_];
      if (c == '"') {
        ++at_;
        return text.size() > limits_.text_length ? std::nullopt : std::optional(std::move(text));
      }
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c == '\\') {
        if (!Escape(text)) return std::nullopt;
      } else if (static_cast<unsigned char>(c) < 0x80) {
        const std::size_t start = at_;
        while (at_ < text_.size() && IsPlain(text_[at_])) ++at_;
        text.append(text_.substr(start, at_ - start));
      } else {
        const std::size_t length = Utf8Length(text_.substr(at_));
        if (length == 0) return std::nullopt;
        text.append(text_.substr(at_, length));
        at_ += length;
      }
    }
    return std::nullopt;
  }

  bool Escape(std::string& text) {
    if (++at_ == text_.size()) return false;
    const char c = text_[at_++];
    switch (c) {
      case '"':
      case '\\':
      case '/':
        text.push_back(c);
        return true;
      case 'b':
        text.push_back('\b');
        return true;
      case 'f':
        text.push_back('\f');
        return true;
      case 'n':
        text.push_back('\n');
        return true;
      case 'r':
        text.push_back('\r');
        return true;
      case 't':
        text.push_back('\t');
        return true;
      case 'u':
        return CodePoint(text);
      default:
        return false;
    }
  }

  // After "\u": one code point, or a pair of surrogates written as two escapes.
  bool CodePoint(std::string& text) {
    std::optional<std::uint32_t> code = Hex();
    if (!code || (*code >= kFirstLowSurrogate && *code < kPastSurrogates)) return false;
    if (*code >= kFirstSurrogate && *code < kFirstLowSurrogate) {
      if (text_.substr(at_, 2) != "\\u") return false;
      at_ += 2;
      const std::optional<std::uint32_t> low = Hex();
      if (!low || *low < kFirstLowSurrogate || *low >= kPastSurrogates) return false;
      code = kSurrogateBase + ((*code - kFirstSurrogate) << 10) + (*low - kFirstLowSurrogate);
    }
    AppendUtf8(text, *code);
    return true;
  }

  std::optional<std::uint32_t> Hex() {
    if (text_.size() - at_ < kHexDigits) return std::nullopt;
    std::uint32_t code = 0;
    for (int i = 0; i < kHexDigits; ++i) {
      const int digit = HexValue(text_[at_++]);
      if (digit < 0) return std::nullopt;
      code = code * 16 + static_cast<std::uint32_t>(digit);
    }
    return code;
  }

  // JSON's own grammar, which is stricter than the conversion's.
  std::optional<SavedValue> Number() {
    const std::size_t start = at_;
    Skip('-');
    if (Skip('0')) {
    } else if (!Digits()) {
      return std::nullopt;
    }
    if (Skip('.') && !Digits()) return std::nullopt;
    if (Skip('e') || Skip('E')) {
      if (!Skip('+')) Skip('-');
      if (!Digits()) return std::nullopt;
    }
    double number = 0;
    const char* first = text_.data() + start;
    const char* last = text_.data() + at_;
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
    return SavedValue(number);
  }

  bool Digits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
    return at_ > start;
  }
  bool Skip(char c) {
    if (at_ == text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  // Past blanks, the character `c`.
  bool Next(char c) {
    SkipBlanks();
    return Skip(c);
  }
  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  void SkipBlanks() {
    while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
  }

  std::string_view text_;
  const SavedValueLimits& limits_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<SavedValue> ParseSavedValue(std::string_view json, const SavedValueLimits& limits) {
  return Parser(json, limits).Document();
}

}  // namespace sb
