#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

class Cheater;

// A place that sets itself up for the designers' screenshot, the ~ key. Optional; no place needs one yet.
class SmartScreenShotHook {
 public:
  virtual ~SmartScreenShotHook() = default;
  virtual void SmartScreenShotStep() = 0;
};

// Three small tools for the people who add sound to scenes and who take pictures of them: an overlay of
// the clips and steps that just ended and of the use step that a "need_" remark means; the font view,
// which shows every text's font in place of the text; and the screenshot that lets the place prepare.
class SoundHelper : public Service {
 public:
  static constexpr char kOverlay[] = "obj_cheater_soundhelper";

  SoundHelper(const Context& context, Cheater& panel) : Service(context), panel_(panel) {}

  void SoundhelperInit();
  void SoundHelperAdd(const std::string& name, int len = 1);
  void SoundHelperShow(const std::string& name, const std::string& text);
  // The text of a list's line m, from 1 (the newest).
  std::string Line(const std::string& name, int m) const;
  void BbtPrg(const std::string& step);

  void ChangeFontForScreenObjs();
  bool IsFontViewOn() const { return font_view_.has_value(); }
  void SmartScreenShot();
  // Logs every text drawn with a font of the game, with its font, and changes nothing.
  void ShowAllObjectsWithFonts();

 private:
  struct Former {
    std::string text;
    bool literal = false;
  };

  Cheater& panel_;
  std::vector<std::string> lists_;
  std::map<std::string, int> lengths_;
  std::map<std::string, int> numbers_;
  std::optional<std::map<std::string, Former>> font_view_;
  int screenshots_ = 0;
};

}  // namespace sb
