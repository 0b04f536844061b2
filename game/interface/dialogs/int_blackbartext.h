#pragma once

#include <optional>
#include <string>
#include <vector>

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

// The narration bar. It shows one remark at a time, until that is pressed, replaced or hidden. The moments
// that end a remark sooner are all kept here, since a remark speaks of the place it was said in and of what
// the player is about to do there:
// - the player leaves that room (a remark said during a change belongs to the room being entered);
// - a close-up opens over it, or the close-up it was said in closes: what it spoke of is no longer shown;
// - a step is played that answers it: the use that a "need" remark asks for; for a remark after a step, a
//   step at what that step opened up (none, if it opened nothing); any step for the others, whose question
//   is not known. Remarks that the step itself shows come after;
// - an unvoiced remark goes by itself once it has been on for its reading time, and nothing else cuts it
//   sooner; a voiced one ends with its voice.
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
  void LeaveRoom(const std::string& new_room);
  void EnterZone(const std::string& zone);
  void LeaveZone(const std::string& zone);
  void StepPlayed(const std::string& step);
  void AnsweredAt(const std::vector<std::string>& places) { answer_.places = places; }

  bool isalreadyshow = false;

 private:
  void StartReading(const std::string& text_id);
  void ReadingEnded();

  void Open(const std::string& text_id);
  void Close(const std::optional<std::string>& replacement);

  std::string said_in_;
  std::string said_in_zone_;
  // What answers the remark on the bar; a remark whose question is not known is answered by any step.
  struct Answer {
    bool known = false;
    std::string step;
    std::vector<std::string> places;
  };
  bool Answers(const std::string& step) const;

  Answer answer_;
  PictureHold hold_;
};

}  // namespace sb
