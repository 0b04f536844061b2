/*
 * Lays out a text: takes out the markup, breaks the letters into lines, cuts the lines into runs
 * of one colour and places them around the origin. The lines are views into the plain text, which
 * must stay in place until the runs are made. The result is stored and handed out again for as
 * long as it is kept.
 */
#include "engine/text/text_block.h"

#include <algorithm>

#include "engine/base/utf8.h"
#include "engine/platform/font_metrics.h"
#include "engine/text/string_table.h"

namespace sb {
namespace {

constexpr float kCaretWidth = 2;

// Measures and breaks one text in one font.
class Typesetter {
 public:
  // Keeps references, so style and fonts must outlive the typesetter.
  Typesetter(const TextData& style, FontMetrics& fonts) : style_(style), fonts_(fonts) {}

  float Width(std::string_view text) const {
    return text.empty() ? 0 : fonts_.Width(style_.font, style_.size, text);
  }

  // The lines, as views into `text`.
  std::vector<std::string_view> Break(std::string_view text) const {
    std::vector<std::string_view> lines;
    // Runs at least once, so an empty text still has one line, and a text that ends in a line
    // break has an empty last line.
    for (bool more = true; more;) {
      const std::size_t end = text.find('\n');
      Wrap(text.substr(0, end), lines);
      more = end != text.npos;
      if (more) text.remove_prefix(end + 1);
    }
    return lines;
  }

 private:
  bool Fits(std::string_view text) const {
    // A wrap width of zero or less turns wrapping off.
    return style_.wrap_width <= 0 || Width(text) <= style_.wrap_width;
  }

  // As many whole words as fit; of a word that is too long by itself, at least one letter.
  std::string_view FirstLine(std::string_view text) const {
    if (Fits(text)) return text;
    std::size_t length = 0;
    // Starts at 1 so that a leading space cannot give an empty line. With letters 10 wide and a
    // wrap width of 80, "one two three" is cut after "one two", which takes 70.
    for (auto space = text.find(' ', 1); space != text.npos && Fits(text.substr(0, space));
         space = text.find(' ', space + 1)) {
      length = space;
    }
    if (length > 0) return text.substr(0, length);
    // Taking one letter even where it does not fit keeps Wrap moving forward. The loop ends
    // because the whole text is known not to fit.
    std::size_t letters = 1;
    while (Fits(Utf8Prefix(text, letters + 1))) ++letters;
    return Utf8Prefix(text, letters);
  }

  void Wrap(std::string_view paragraph, std::vector<std::string_view>& lines) const {
    // Tests at the end so that an empty paragraph yields a line. Spaces at a break are dropped,
    // while those that open the paragraph stay.
    do {
      paragraph.remove_prefix(lines.emplace_back(FirstLine(paragraph)).size());
      while (paragraph.starts_with(' ')) paragraph.remove_prefix(1);
    } while (!paragraph.empty());
  }

  const TextData& style_;
  FontMetrics& fonts_;
};

// An extent of 100 gives 0, -50 or -100.
float Lead(TextAlign align, float extent) {
  if (align == TextAlign::kStart) return 0;
  return align == TextAlign::kCenter ? -extent / 2 : -extent;
}

void AddRuns(const StyledText& text, std::string_view line, Vec2 corner, const Typesetter& setter,
             TextLayout& layout) {
  // Works only because the line is a view into this very string.
  const auto line_start = static_cast<std::size_t>(line.data() - text.plain.data());
  for (std::size_t i = 0; i < text.spans.size(); ++i) {
    const std::size_t span_end = i + 1 < text.spans.size() ? text.spans[i + 1].start : text.plain.size();
    const std::size_t start = std::max(text.spans[i].start, line_start);
    const std::size_t end = std::min(span_end, line_start + line.size());
    // Skips spans that lie outside the line or hold no letters. "ab" followed by a coloured "cd"
    // has spans at 0, 2 and 4, and the last one is empty.
    if (start >= end) continue;
    // Measures all that precedes the run in one piece instead of adding up earlier runs.
    const Vec2 indent{setter.Width(line.substr(0, start - line_start)), 0};
    layout.runs.push_back({text.plain.substr(start, end - start), corner + indent, text.spans[i].color});
  }
}

}  // namespace

const TextLayout& TextBlock::Layout(const StringTable& strings, FontMetrics& fonts) const {
  // While a layout is stored, the arguments are not looked at.
  if (layout_) return *layout_;
  const TextData& style = content_.style;
  // Literal text skips the string table and the markup, so a typed "<br>" stays as typed.
  const StyledText text = content_.literal ? StyledText{.plain = style.text}
                                           : ParseMarkup(strings.Get(style.text), content_.params);
  const Typesetter setter(style, fonts);
  const auto lines = setter.Break(text.plain);

  TextLayout& layout = layout_.emplace();
  layout.plain = text.plain;
  layout.line_count = static_cast<int>(lines.size());
  const float line_height = fonts.LineHeight(style.font, style.size);
  const float line_step = line_height * style.leading;
  // Leading counts between lines only: a height of 20, leading 1.5 and three lines give 20 + 2 *
  // 30 = 80.
  layout.box.h = line_height + line_step * static_cast<float>(layout.line_count - 1);
  layout.box.y = Lead(style.vertical_align, layout.box.h);
  float top = layout.box.y;
  for (const std::string_view line : lines) {
    const float width = setter.Width(line);
    // Lines are aligned one by one, so centred lines of different widths share a middle.
    const float left = Lead(style.align, width);
    AddRuns(text, line, {left, top}, setter, layout);
    layout.box.w = std::max(layout.box.w, width);
    // Overwritten by every line, which leaves the caret at the end of the last one.
    layout.caret = {left + width, top, kCaretWidth, line_height};
    top += line_step;
  }
  // Has to wait for the loop, which finds the widest line.
  layout.box.x = Lead(style.align, layout.box.w);
  return layout;
}

}  // namespace sb
