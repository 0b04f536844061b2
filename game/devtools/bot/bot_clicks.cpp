/*
 * Makes the bot's clicks and keeps count of repeated attempts on one object, which decides how the
 * next one is made. A run as a player goes through `Reach` and clicks only a point that the hit
 * test gives. Other runs climb from plain clicks to calling the handlers directly. The last press
 * and the last miss are kept as text to explain where a run got stuck.
 */
#include "game/devtools/bot/bot_clicks.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>
#include <vector>

#include "game/devtools/bot/bot_run.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr float kProbesPerSide = 10;

Vec2 ClickPoint(const Obj& object) {
  const std::optional<Rect> rect = object.InputRect();
  if (!rect) return object.PosIn();
  const Vec2 centre = rect->Centre();
  // A rect 100 wide with its centre at 30 still holds the origin, since 30 is less than 50. An
  // object whose origin lies outside, or that is turned, is clicked at the rect's centre.
  const bool holds_origin = std::abs(centre.x) < rect->w / 2 && std::abs(centre.y) < rect->h / 2;
  return object.AngleIn() == 0 && holds_origin ? object.PosIn() : object.ToField(centre);
}

// A small cross on the origin, then a grid that widens until it covers `size`.
std::vector<Vec2> ProbeOffsets(Vec2 size) {
  // An empty size would make the steps zero, and the divisions and loops below need them positive.
  if (size.x <= 0 || size.y <= 0) return {};
  // A size of 200 by 50 gives steps of 20 by 5 and ten columns and rows. Across, the outermost
  // probes are then 10 times 10, or 100, from the origin: half the width.
  const Vec2 step{std::ceil(size.x / kProbesPerSide), std::ceil(size.y / kProbesPerSide)};
  const Vec2 half{std::ceil(step.x / 2), std::ceil(step.y / 2)};
  const Vec2 cells{size.x / step.x, size.y / step.y};

  std::vector<Vec2> offsets;
  for (float y = -cells.y; y <= cells.y; y += step.y) offsets.emplace_back(0, y);
  for (float x = -cells.x; x <= cells.x; x += step.x) offsets.emplace_back(x, 0);
  for (int row = 1; row <= cells.y; ++row) {
    for (int column = 1; column <= cells.x; ++column) {
      for (float a = -half.x; a <= half.x; a += step.x) {
        for (float b = -half.y; b <= half.y; b += step.y) offsets.emplace_back(column * a, row * b);
      }
    }
  }
  return offsets;
}

}  // namespace

bool BotClicks::BotTryObjClick(const std::string& object, const BotClickOptions& options) {
  // Leaves before the attempt is counted, and ignores the options.
  if (bot.settings.as_player) {
    const std::optional<Vec2> point = Reach(object);
    if (point) ClickAt(*point);
    return point.has_value();
  }

  Obj target = scene[object];
  if (!target.Input()) {
    bot.BotLog("BotTryObjClick: '" + object +
               "' - объект не существует или Input выключен"
               "\n\n\t WARNING: возможно забыли включить ld.Lock в сложном действии \n");
    return false;
  }

  // With `clicks_before_fake` at 5, counts 0 to 3 click plainly, 4 tries the twin, 5 starts the
  // search and 6 onwards calls the handlers, unless `clicks_before_stop` is reached first.
  const int repeats = BotClickLogger(object);
  const float fake = bot.settings.clicks_before_fake;
  if (repeats >= bot.settings.clicks_before_stop) return false;
  if (repeats == fake - 1) {
    if (const Obj twin = scene["gfx_" + GetObjectName(object)]; twin.Exists()) target = twin;
  } else if (repeats == fake) {
    BotTryObjClick_FindClickablePoint(target);
  } else if (repeats > fake) {
    bot.BotLog("BotTryObjClick: prg_current >> '" + bot.survey.BotGetNextProgresName() + "'; object >> '" +
               object +
               "' - стандартный клик не удался (BOT_CLICKS_BEFORE_FAKE), возможно кликаем в прозрачку или "
               "объект перекрыт, пытаемся дёрнуть события объекта");
    if (!options.error_text.empty()) bot.BotLog(options.error_text);
  }

  if (options.direct || repeats > fake) {
    // The order of a real click. No hit test is involved, so an object that is covered gets its
    // events too.
    for (const Event event : {Event::kEnter, Event::kPress, Event::kRelease, Event::kLeave})
      target.Call(event);
  } else {
    ClickAt(ClickPoint(target));
  }
  return true;
}

int BotClicks::BotClickLogger(const std::string& object) {
  // Stores the new name and compares the old one in a single step: attempts on a, a, b give 0, 1,
  // 0.
  repeats_ = std::exchange(last_attempted_, object) == object ? repeats_ + 1 : 0;
  return repeats_;
}

void BotClicks::ClickAt(Vec2 point) const {
  // Asked before the click, whose handlers may change what lies under the point.
  last_press_ = engine.GetInput().HitTest(point);
  engine.GetInput().Move(point);
  engine.GetInput().Click(point);
}

std::optional<Vec2> BotClicks::Reach(const std::string& object) {
  const Input& input = engine.GetInput();
  if (const std::optional<Vec2> point = input.FindHitPoint(object)) return point;
  const Obj target = scene[object];
  last_miss_ = "cannot reach " + object + ": ";
  // Tested from the outside in: only an object that is shown and takes input can be blamed on what
  // covers it.
  if (!target.IsShown()) {
    last_miss_ += target.Exists() ? "it is not shown" : "it does not exist";
  } else if (!target.IsInputEnabled()) {
    last_miss_ += "it takes no input";
  } else {
    last_miss_ += "it lies under '" + input.HitTest(target.BoundsIn().Centre()) + "'";
  }
  return std::nullopt;
}

// Probes with the hit test, which tells where a press would go without making one.
void BotClicks::BotTryObjClick_FindClickablePoint(const Obj& object) {
  const Rect area = object.InputRect().value_or(Rect::Around({}, object.DrawSize()));
  const std::vector<Vec2> offsets = ProbeOffsets({area.w, area.h});
  std::vector<Vec2> hits;
  for (const Vec2 offset : offsets) {
    const Vec2 point = object.ToField(offset);
    if (engine.GetInput().HitTest(point) == object.Name()) hits.push_back(point);
  }
  // The caller still makes its plain click, so finding nothing needs no answer.
  if (hits.empty()) return;

  const std::string summary = fmt::format(
      "BOT WARNING: Clickable point finded >> \nПроверено точек >> {} из {:g}\n"
      "Всего найдено кликабельных точек объекта >> {} ( {:g} percents )",
      offsets.size(), area.w * area.h, hits.size(), 100.0 * hits.size() / offsets.size());
  // The first hit wins, so the cross near the origin is preferred to the grid. Everything local is
  // captured by value, because the callback may run after this method has returned.
  bot.After(0, [this, summary, point = hits.front(), corner = object.PosIn() + Vec2{area.x, area.y}, area] {
    engine.log.Trace(summary);
    common.LogTrace(point.x, point.y, corner.x, corner.y, area.w, area.h);
    ClickAt(point);
  });
}

}  // namespace sb
