/*
 * Drives a text overlay fed by end-of-clip and end-of-step messages, a switchable view of fonts,
 * and a numbered screenshot. SoundhelperInit subscribes to the messages and creates the lists; a
 * list must be added before SoundHelperShow or Line can reach it, since both rebuild the text
 * objects' names from the number that SoundHelperAdd gave it. The font view keeps the former texts
 * in font_view_, whose presence is also the on/off switch.
 */
#include "game/devtools/cheater/sound_helper.h"

#include <fmt/format.h>
#include <cmath>

#include "game/devtools/cheater/cheater.h"
#include "game/devtools/cheater/scene_walk.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kFont[] = "assets/shared/cheater/arial";
constexpr float kFontSize = 15;
constexpr float kLineHeight = 20;
constexpr float kListGap = 30;
constexpr float kFramesPerSecond = 60;
constexpr char kFolderSetting[] = "cheater.screenshot_folder";

// Seconds, rounded up to hundredths, with at most two decimals and at least one: 2.09, 2.1, 2.0.
std::string ClipSeconds(float frame) {
  // The tiny subtraction keeps rounding noise from pushing an exact hundredth up by one. Frame 125
  // gives 208.33, rounded up to 209, so "2.09"; frame 126 gives "2.10", trimmed to "2.1"; frame
  // 120 gives "2.00", trimmed to "2.0".
  const double hundredths = std::ceil(static_cast<double>(frame) / kFramesPerSecond * 100 - 1e-9);
  std::string text = fmt::format("{:.2f}", hundredths / 100);
  while (text.ends_with('0') && text[text.size() - 2] != '.') text.pop_back();
  return text;
}

std::string FontName(const std::string& path) {
  // Callers check the prefix first, as substr throws on a path shorter than it. The backslash form
  // is equally long, so the same cut serves both.
  std::string name = path.substr(std::string("assets/fonts/").size());
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

void SoundHelper::SoundhelperInit() {
  lists_.clear();
  lengths_.clear();
  numbers_.clear();
  cmn.AddSubscriber("ldAnimPlay_end", [this] {
    if (ld.LastAnimPlayed.empty()) return;
    const PlayedClip clip = ld.LastAnimPlayed.front();
    const Obj animation = scene[clip.anim];
    if (animation.Exists())
      SoundHelperShow("AnimPlay", clip.animfunc + " > " + ClipSeconds(animation.Number(Prop::kFrame)));
  });
  SoundHelperAdd("AnimPlay", 5);
  SoundHelperAdd("ActionsDone", 5);
  SoundHelperAdd("UsePlace", 1);
  for (const auto& entry : common_impl.hint) {
    const std::string& step = entry.first;
    // The step is captured by value because the handler outlives this loop.
    cmn.AddSubscriber(step + "_end", [this, step] { SoundHelperShow("ActionsDone", step); });
  }
}

void SoundHelper::SoundHelperAdd(const std::string& name, int len) {
  float top = kLineHeight;
  for (const std::string& earlier : lists_)
    top += kLineHeight * static_cast<float>(lengths_[earlier]) + kListGap;
  lengths_[name] = len;
  lists_.push_back(name);
  const int k = static_cast<int>(lists_.size());
  numbers_[name] = k;
  const auto make = [&](int m, const std::string& text) {
    scene.Create(fmt::format("txt_cheater_soundhelper_{}_{}_{}", name, k, m), ObjectKind::kText, kOverlay)
        .Set({{Prop::kFont, std::string(kFont)}, {Prop::kFontSize, kFontSize}})
        .SetAlign(TextAlign::kStart)
        .SetInput(false)
        .SetPos({0, top + kLineHeight * static_cast<float>(m)})
        .SetLiteralText(text);
  };
  make(0, name);
  // Until something is shown, a line reads as its list and line number, such as "2_3".
  for (int m = 1; m <= len; ++m) make(m, fmt::format("{}_{}", k, m));
}

std::string SoundHelper::Line(const std::string& name, int m) const {
  const auto number = numbers_.find(name);
  if (number == numbers_.end()) return "";
  return scene[fmt::format("txt_cheater_soundhelper_{}_{}_{}", name, number->second, m)].Text();
}

void SoundHelper::SoundHelperShow(const std::string& name, const std::string& text) {
  const auto number = numbers_.find(name);
  if (number == numbers_.end()) return;
  const auto line = [&](int m) {
    return scene[fmt::format("txt_cheater_soundhelper_{}_{}_{}", name, number->second, m)];
  };
  // Runs from the oldest line up, so each text is copied down before it is overwritten; the other
  // direction would repeat the newest text everywhere. A list of length 1 skips the loop and just
  // replaces its line.
  for (int m = lengths_[name]; m >= 2; --m) line(m).SetLiteralText(line(m - 1).Text());
  line(1).SetLiteralText(text);
}

void SoundHelper::BbtPrg(const std::string& step) { SoundHelperShow("UsePlace", step); }

void SoundHelper::ChangeFontForScreenObjs() {
  if (font_view_) {
    engine.log.Trace(">>>> ChangeFontForScreenObjs >>>> RETURN FONTS AND VALUES");
    for (const auto& [name, former] : *font_view_) {
      const Obj text = scene[name];
      if (!text.Exists()) continue;
      // A text goes back the way it was set, literal or not, so that one set through SetText does
      // not return as a literal.
      if (former.literal) {
        text.SetLiteralText(former.text);
      } else {
        text.SetText(former.text);
      }
    }
    font_view_.reset();
    return;
  }
  engine.log.Trace(">>>> ChangeFontForScreenObjs");
  // Made even before any text is found, so the view counts as on, and the next call turns it off,
  // when no text matches.
  font_view_.emplace();
  // Every text on screen, the interface's included.
  WalkScene(scene, kScreenRoot, engine.log, [this](const Obj& object) {
    if (object.Kind() != ObjectKind::kText && object.Kind() != ObjectKind::kTextEdit) return;
    const std::string font = object.Get(Prop::kFont).value_or(Value()).Text();
    if (!font.starts_with("assets/fonts/") && !font.starts_with("assets\\fonts\\")) return;
    (*font_view_)[object.Name()] = {object.Text(), object.IsLiteralText()};
    object.SetLiteralText("[" + FontName(font) + "]");
  });
  engine.log.Trace("<<<< ChangeFontForScreenObjs");
}

void SoundHelper::ShowAllObjectsWithFonts() {
  engine.log.Trace(">>>> ShowAllObjectsWithFonts");
  WalkScene(scene, kScreenRoot, engine.log, [this](const Obj& object) {
    // Goes by the font alone, without the check on object kind that the font view makes.
    const std::string font = object.Get(Prop::kFont).value_or(Value()).Text();
    if (font.starts_with("assets/fonts/") || font.starts_with("assets\\fonts\\"))
      engine.log.Trace("\t\t" + object.Name() + "\t\t" + font);
  });
  engine.log.Trace("<<<< ShowAllObjectsWithFonts");
}

void SoundHelper::SmartScreenShot() {
  if (!panel_.HasDesignerKeys()) return;
  // The innermost open place wins: the complex inventory item, then the subroom, then the room.
  std::string place = interface.GetCurrentComplexInv();
  if (place.empty()) place = common.GetCurrentSubRoom();
  if (place.empty()) place = common.GetCurrentRoom();
  // The hook runs before the screenshot is requested, so the place can arrange itself first. A
  // module without the hook gives null and is passed over.
  if (auto* hooked = dynamic_cast<SmartScreenShotHook*>(modules.Find(place))) hooked->SmartScreenShotStep();
  engine.SaveScreenshot(engine.config.Text(kFolderSetting, ".") + "/smart_" + place + "_" +
                        std::to_string(++screenshots_) + ".png");
}

}  // namespace sb
