#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/media/bitmap.h"
#include "platform/media/viewport.h"
#include "tools/playtest/driver.h"

namespace sb {

// How much of an object's drawing the player sees on screen, from 0 to 1: the pixels that hiding it changes,
// against those that hiding it changes once it is drawn over everything beside it. A find under another
// picture, or a thing that a veil or a lit inside is laid over, scores low; an object on top scores 1.
inline double ShareSeen(Driver& play, const std::string& name) {
  const Obj object = play[name];
  const auto screen = [&play] {
    DrawList list;
    play.GetScene().Draw(list);
    return play.GetPlatform().display.Render(list, play.GetEngine().ApplicationWidth());
  };
  const auto changed = [&] {
    const Bitmap shown = screen();
    object.SetVisible(false);
    const Bitmap hidden = screen();
    object.SetVisible(true);
    long count = 0;
    for (size_t i = 0; i < shown.pixels.size(); ++i) {
      const Rgba a = shown.pixels[i];
      const Rgba b = hidden.pixels[i];
      if (a.r != b.r || a.g != b.g || a.b != b.b) ++count;
    }
    return count;
  };
  constexpr float kOverAll = 1e6f;
  const float depth = object.Z();
  const long in_place = changed();
  object.SetZ(kOverAll);
  const long on_top = changed();
  object.SetZ(depth);
  return on_top == 0 ? 0 : std::min(1.0, static_cast<double>(in_place) / static_cast<double>(on_top));
}

// The screen's pixels over places of the field, one after the other, each row by row, from one drawing.
inline std::vector<Rgba> PixelsOver(Driver& play, const std::vector<Rect>& places) {
  DrawList list;
  play.GetScene().Draw(list);
  const float width = play.GetEngine().ApplicationWidth();
  const Bitmap screen = play.GetPlatform().display.Render(list, width);
  const Viewport viewport(Vec2(screen.width, screen.height), width);
  std::vector<Rgba> pixels;
  for (const Rect& place : places) {
    const Rect area = viewport.ToScreen(place);
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y) {
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x)
        pixels.push_back(screen.At(x, y));
    }
  }
  return pixels;
}

// The screen's pixels over a place of the field, row by row.
inline std::vector<Rgba> PixelsOver(Driver& play, const Rect& place) {
  return PixelsOver(play, std::vector<Rect>{place});
}

// The share of the pixels that two looks of one place draw otherwise, beyond a little blur.
inline double ShareChanged(const std::vector<Rgba>& before, const std::vector<Rgba>& after) {
  constexpr int kBlur = 24;
  const auto differs = [](int a, int b) { return std::abs(a - b) > kBlur; };
  long changed = 0;
  for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
    const Rgba a = before[i];
    const Rgba b = after[i];
    if (differs(a.r, b.r) || differs(a.g, b.g) || differs(a.b, b.b)) ++changed;
  }
  return before.empty() ? 0 : static_cast<double>(changed) / static_cast<double>(before.size());
}

// The darkest pixel, 0 to 255, of a rectangle as the player sees it; `space` is the object whose coordinates
// it is in. A hole or a slot drawn there shows as dark.
inline double DarkestSeen(Driver& play, const Rect& area, const std::string& space) {
  const Vec2 from = play[space].ToField({area.x, area.y});
  const Vec2 to = play[space].ToField({area.x + area.w, area.y + area.h});
  double darkest = 255;
  for (const Rgba& pixel : PixelsOver(play, {from.x, from.y, to.x - from.x, to.y - from.y}))
    darkest = std::min(darkest, (pixel.r + pixel.g + pixel.b) / 3.0);
  return darkest;
}

}  // namespace sb
