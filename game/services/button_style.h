#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

inline constexpr char kCaptionFont[] = "assets/fonts/signika-bold";

// A caption to style, which may bring a font size of its own.
struct Caption {
  Caption(const char* name) : object(name) {}             // NOLINT(google-explicit-constructor)
  Caption(std::string name) : object(std::move(name)) {}  // NOLINT(google-explicit-constructor)
  Caption(std::string name, float font_size) : object(std::move(name)), size(font_size) {}

  std::string object;
  std::optional<float> size;
};

struct CaptionOutline {
  std::optional<float> size = 0;  // Without one, the caption's outline is left alone.
  Color color{0, 0, 0};
};

// What else the outline's colour is used for.
enum class CaptionColoring {
  kRest,  // Nothing: the caption is tinted with the resting colour.
  kText,  // It tints the caption, and the outline keeps its own colour.
  kFont,  // It is the font's colour as well.
};

// The look of button captions, and the hover and press reactions that the system dialogs share.
class ButtonStyle : public Service {
 public:
  using Service::Service;

  static constexpr float animtime = 0.3f;

  // `set` is "mainMenu"; any other name gives the default colours.
  static Color ButtonTextColorEnter(const std::string& set = "");
  static Color ButtonTextColorLeave(const std::string& set = "");
  static CaptionOutline ButtonTextOutlineColor(const std::string& set = "");

  void SetButtonTextColor(const std::vector<Caption>& list, std::optional<float> size,
                          const CaptionOutline& outline = {}, CaptionColoring mode = CaptionColoring::kRest);
  void SetButtonTextColorParams(const std::vector<std::string>& list, const Properties& properties);

  // `side` is "left", "center" or "right".
  void DialogButtonMouseDown(const std::string& dialog_name, const std::string& button);
  void DialogButtonMouseEnter(const std::string& dialog_name, const std::string& side);
  void DialogButtonMouseLeave(const std::string& dialog_name, const std::string& side);
  void DialogCheckMouseEnter(const std::string& dialog_name);
  void DialogCheckMouseLeave(const std::string& dialog_name);
};

}  // namespace sb
