#pragma once

#include <optional>
#include <string>

#include "game/interface/framework/widget.h"
#include "game/places/picture_hold.h"

namespace sb {

// The look of the narration bar, with a speaker's portrait, voice and lip-sync.
class IntBlackbartextImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_blackbartext_impl";
  static constexpr float SHOW_ANIM_TIME = 0.3f;
  static constexpr float HIDE_ANIM_TIME = 0.3f;

  using WidgetImpl::WidgetImpl;

  void Init() override;
  void SetText(const std::string& text_id);
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  // Ends the recorded voice and its video, and leaves the bar. `place` is a zone that is closing.
  void HideLipSink(const std::string& place = "");
  // The bar reaches over the menu's sign in the top corner; its press area and its drawing stop short of
  // the sign, so that the sign can be pressed while a remark shows, and is not dimmed.
  void LeaveMenuInReach();

 private:
  void ShowPortrait(const std::string& speaker);
  // True when a lip-sync video plays.
  bool StartVoice();
  void RestoreStillPicture(bool place_is_closing);
  std::string PlaceOnScreen() const;
  Obj LipVideo(const std::string& place) const;

  float base_size_ = 0;
  Rect press_area_;  // As drawn, in its own coordinates.
  float right_ = 0;  // Where the bar ends on the right, for its text and a portrait.
};

// The narration bar. It shows one remark at a time, and that remark stays until the player presses the bar,
// another remark replaces it, its lip-sync video ends, or a caller that takes the screen over hides it: a
// conversation, a flashback or a video dialog beginning, or a place ending a remark said over a recording.
// Nothing else ends it, not even leaving the place it was said in: it is the player's to put away.
// It comes up once its pictures are ready, since it stays clear between remarks and so may have made way
// for a place's.
class IntBlackbartext : public PairedWidget<IntBlackbartextImpl> {
 public:
  static constexpr char kName[] = "int_blackbartext";

  explicit IntBlackbartext(const Context& context) : PairedWidget(context), hold_(context) {}

  void Init(float layer) override;
  void Show(const std::string& text_id);
  void Hide();
  void MouseDown() { Hide(); }

  bool isalreadyshow = false;

 private:
  void Open(const std::string& text_id);
  void Close(const std::optional<std::string>& replacement);

  PictureHold hold_;
};

}  // namespace sb
