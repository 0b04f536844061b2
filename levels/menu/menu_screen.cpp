/*
 * Gives the menu's screens their shared button feedback, opens configured web links and switches
 * performance mode on.
 */
#include "levels/menu/menu_screen.h"

#include "engine/platform/desktop.h"
#include "game/hubs.h"
#include "game/services/button_hover.h"
#include "game/toolkit/handlers.h"

namespace sb {

void MenuScreen::Glow(const std::string& button, bool over, const std::string& color_set) {
  engine.SetCursor(over ? CURSOR_HAND : CURSOR_DEFAULT);
  if (over) ld.SoundSfx("reserved/aud_guidance");
  HoverButton(scene["spr_" + button + "_focus"], scene["txt_" + button], over, color_set);
}

void MenuScreen::BindGlow(const std::string& object, const std::string& button) {
  OnHover(scene[object], [this, button](bool over) { Glow(button, over); });
}

std::string MenuScreen::Link(const std::string& key) const { return engine.config.Text(key); }

void MenuScreen::OpenLink(const std::string& key) const {
  // A key without an address does nothing, so a screen can call this without checking first.
  if (const std::string url = Link(key); !url.empty()) engine.platform.desktop.OpenUrl(url);
}

void MenuScreen::SwitchPerformanceModeOn() const {
  // The current settings are taken whole and handed back with one field changed, so the other
  // choices keep their values.
  Settings settings = engine.GetSettings();
  settings.performance_mode = true;
  engine.ChangeSettings(settings);
}

}  // namespace sb
