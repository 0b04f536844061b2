/*
 * Shows a button's hover state by recolouring its caption and fading its highlight.
 */
#include "game/services/button_hover.h"

#include "game/interface/framework/fades.h"
#include "game/services/button_style.h"

namespace sb {

void HoverButton(const Obj& focus, const Obj& caption, bool over, const std::string& color_set) {
  if (caption.Exists()) {
    const Color color =
        over ? ButtonStyle::ButtonTextColorEnter(color_set) : ButtonStyle::ButtonTextColorLeave(color_set);
    // Scaled by the highlight's alpha before its own fade starts: 0.3 * 0.5 gives 0.15.
    caption.Animate(kColor, {{ButtonStyle::animtime * focus.Alpha(), Ease::kLinear, color}});
  }
  FadeHighlight(focus, over, ButtonStyle::animtime, Ease::kLinear);
}

}  // namespace sb
