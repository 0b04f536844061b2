/*
 * Draws a name as single letter objects along an arc and makes them appear or vanish one after
 * another. LocationNameShow walks the string, places each letter by its own width and that of the
 * one before, and queues its animation on a timer from MapTimerPool. The pool is filled ahead of
 * use and makes one more timer when it runs empty. Two named timers on ld keep a shown name
 * cycling.
 */
#include "game/interface/map/map_lettering.h"

#include <cmath>

#include "engine/base/utf8.h"
#include "game/hubs.h"
#include "game/interface/map/map_locations.h"

namespace sb {
namespace {

constexpr int kPoolSize = 125;

constexpr char kHideTimer[] = "tmr_location_name_show_animator_1";
constexpr char kRepeatTimer[] = "tmr_location_name_show_animator_2";
constexpr float kHideAfter = 4;
// Comes 0.15 s after the hide, less than kLetterTime, so each letter is called back before its
// vanishing has run its full time.
constexpr float kRepeatAfter = 4.15f;
constexpr float kLetterDelay = 0.025f;
constexpr float kLetterTime = 0.25f;

constexpr float kArcRadius = 136;
constexpr float kArcStart = 0.73f * kPi;
constexpr float kTracking = 0.01f;  // Radians between letters.
constexpr float kFontSize = 24;
constexpr Color kGold{254 / 255.f, 182 / 255.f, 55 / 255.f};

std::string PoolTimer(int number) { return "tmr_int_map_impl_" + std::to_string(number); }

std::vector<std::string> Characters(const std::string& utf8) {
  std::vector<std::string> characters;
  for (const char byte : utf8) {
    // Keeps the two bytes of "é" in one entry. The empty check gives a stray continuation byte at
    // the start an entry to land in.
    if (!IsUtf8Continuation(byte) || characters.empty()) characters.emplace_back();
    characters.back() += byte;
  }
  return characters;
}

// How much closer a thin letter stands to the one before it, or to the one after it.
float Kerning(const std::string& character, bool to_next) {
  if (character == "i") return to_next ? 6 : 4;
  return character == "'" ? 4 : 0;
}

void AnimateLetter(const Obj& letter, bool show) {
  if (show) {
    letter.AnimateTo(Prop::kAlpha, 1, kLetterTime, Ease::kIn)
        .Animate(kScale, {{kLetterTime * 0.75, Ease::kOut, 1.5, 1.15}, {kLetterTime, Ease::kIn, 1, 1}});
  } else {
    letter.AnimateTo(Prop::kAlpha, 0, kLetterTime, Ease::kOut)
        .Animate(kScale, {{kLetterTime * 0.25, Ease::kIn, 1.75, 1.15}, {kLetterTime, Ease::kOut, 0, 0}});
  }
}

}  // namespace

void MapTimerPool::TimerInit() {
  while (made_ > 0) scene[PoolTimer(--made_)].Delete();
  free_.clear();
  while (made_ < kPoolSize) TimerCreate();
}

void MapTimerPool::Timer(float seconds, Callback on_end) {
  const std::string timer = TimerGet();
  // The callback runs before the timer goes back, so a timer asked for inside it cannot be this
  // one.
  scene[timer].AttachTo(kMapRoot).SetActive(true).StartTimer(seconds,
                                                             [this, timer, on_end = std::move(on_end)] {
                                                               Invoke(on_end);
                                                               TimerReturn(timer);
                                                             });
}

void MapTimerPool::TimerCreate() {
  free_.push_back(PoolTimer(made_++));
  scene.Create(free_.back(), ObjectKind::kTimer, "obj_map_impl_tmrs").SetActive(false);
}

std::string MapTimerPool::TimerGet() {
  if (free_.empty()) TimerCreate();
  std::string timer = std::move(free_.back());
  free_.pop_back();
  return timer;
}

void MapTimerPool::TimerReturn(const std::string& timer) {
  scene[timer].SetPlaying(false);
  // Timers are taken from the back and returned to the front, so the one that has just fired is
  // the last to be used again.
  free_.push_front(timer);
}

void MapLettering::LocationNameShow(const std::string& text_id, bool show, bool repeat) {
  int number = 0;
  float angle = kArcStart;
  float previous_width = 0;
  for (const std::string& character : Characters(engine.strings.Get(text_id))) {
    const Obj letter = LocationLeterGet(text_id, number + 1, character);
    const float width = letter.DrawSize().x;
    // Two plain letters 20 wide step by (20 + 20 - 2) / 544, about 0.07 radians, besides
    // kTracking. An "i" takes off 4 before it and, through previous_width, 6 after it.
    if (number > 0) angle -= (previous_width + width - Kerning(character, false) - 2) / (4 * kArcRadius);
    angle -= kTracking;
    previous_width = width - Kerning(character, true);

    // At the top of the arc, where the angle is kPi / 2, the rotation is zero.
    letter.SetPos({kArcRadius * std::cos(angle), -2 - kArcRadius * std::sin(angle)})
        .SetAngle(angle - kPi / 2);
    timers_.Timer(kLetterDelay * static_cast<float>(number++),
                  [letter, show] { AnimateLetter(letter, show); });
  }

  if (show) {
    // Passes `repeat` as true, so that this hide leaves the second timer alive to bring the name
    // back and start both again.
    ld.StartTimer(kHideTimer, kHideAfter, [this, text_id] { LocationNameShow(text_id, false, true); });
    ld.StartTimer(kRepeatTimer, kRepeatAfter, [this, text_id] { LocationNameShow(text_id, true); });
  } else if (!repeat) {
    ld.CancelTimer(kHideTimer);
    ld.CancelTimer(kRepeatTimer);
  }
}

Obj MapLettering::LocationLeterGet(const std::string& text_id, int number, const std::string& character) {
  const std::string name = "txt_map_magnifier_letter_" + text_id + "_" + std::to_string(number);
  if (scene[name].Exists()) return scene[name];
  return scene.Create(name, ObjectKind::kText, "spr_map_magnifier")
      .Set({{Prop::kFont, "assets/fonts/dejavuserif"}, {Prop::kOutline, true}, {Prop::kOutlineSize, 2}})
      .SetFontSize(kFontSize)
      .SetColor(kGold)
      .SetLiteralText(character)
      .SetDrawOffset({0, -kFontSize / 2})
      .SetInput(false)
      .SetScale(0)
      .SetAlpha(0);
}

}  // namespace sb
