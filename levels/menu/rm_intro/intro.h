#pragma once

#include <cstddef>
#include <string>

#include "game/core/optional_modules.h"
#include "levels/menu/menu_screen.h"
#include "levels/menu/rm_intro/loading_screen.h"

namespace sb {

// The first screen of the process: the phone's start gate, the logo cards, on a free-to-play build the
// loading screen, then the opening video and the way to the main menu.
class Intro : public MenuScreen, public ConsentListener {
 public:
  static constexpr char kName[] = "rm_intro";

  explicit Intro(const Context& context) : MenuScreen(context), loading_(context) {}

  void Init() override;
  void Open() override;
  void Close() override;

  void gdprShow();
  // The consent dialog calls it when the player has accepted.
  void gdprAcceptNextStep() override;

 private:
  void PortShowGdprWindow();
  void IsGameCanStartTimer();

  void UpdateLogoToNextRes();
  void IntroLogoShow();
  void IntroLogoActivate();
  void IntroLogoHide();
  void AfterLastLogo();

  void IntroVideoPlay();
  void AfterLoading();
  void IntroVideoEnd(bool skipped);

  void ReportStep(const std::string& step, int number) const;

  LoadingScreen loading_;
  std::size_t logo_ = 0;  // The card on screen, counted from 1.
  float reference_width_ = 0;
  bool is_video_running_ = false;
};

}  // namespace sb
