/*
 * Reads a screen size from the command line, leaving the caller's value untouched when the text is
 * refused.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/math/geometry.h"

namespace sb {

// Adds `--size WxH`, which sets `size`.
inline void AddSizeFlag(CLI::App& flags, Vec2& size) {
  const auto parse = [&size](const std::string& text) {
    constexpr int kLargestSide = 8192;
    int width = 0;
    int height = 0;
    char surplus = 0;
    // Exactly two matches are wanted: "1366x768p" gives three. Five digits at most keep each
    // number within an `int`.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &surplus) != 2 ||
        std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
      throw CLI::ValidationError("--size", text + " is not a size such as 1366x768");
    }
    size = Vec2(width, height);
  };
  flags.add_option_function<std::string>("--size", parse, "Size of the screen")->type_name("WxH");
}

}  // namespace sb
