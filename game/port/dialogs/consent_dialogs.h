#pragma once

#include <optional>
#include <string>

#include "game/port/dialogs/port_dialog_window.h"

namespace sb {

// `gdpr`: the consent that the intro waits for. It has no way out but acceptance: the back key leaves it
// where it is, since closing it would leave the intro waiting for ever.
class ConsentDialog : public PortDialogWindow {
 public:
  static constexpr char kName[] = "gdpr";
  using PortDialogWindow::PortDialogWindow;

  void Open(const std::string& param) override;
  void Close(const std::string& button) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  void Accept();
};

// `privacy`: a reader for the terms of use or the privacy policy, whose text the phone supplies. The text
// is dragged, or moved against the scroll button. The scroll bar shows only for a text longer than the
// view; its knob is as long against the trough as the view against the text, and follows the finger.
class PrivacyDialog : public PortDialogWindow {
 public:
  static constexpr char kName[] = "privacy";
  static constexpr float kViewHeight = 530;
  // Between the knob's ends and the trough's, and the shortest knob that still reads as one.
  static constexpr float kKnobInset = 7;
  static constexpr float kKnobLeast = 30;

  using PortDialogWindow::PortDialogWindow;

  std::string type = "policy";  // "policy" or "terms".

  void Init() override;
  void Open(const std::string& param) override;
  void Close(const std::string& button) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;

  void BeginDrag(float cursor_y);
  void DragProcess(float cursor_y);
  void EndDrag(float cursor_y) { DragProcess(cursor_y); }
  void BeginScrollDrag(float cursor_y);
  void DragScrollProcess(float cursor_y);
  void EndScrollDrag(float cursor_y);
  float TextPosition() const;
  float ButtonPosition() const;
  float Overflow() const { return overflow_; }
  float KnobLength() const { return knob_length_; }

 private:
  void ShowScrollBar();
  float KnobTop() const { return kKnobInset + knob_length_ / 2; }
  float KnobTravel() const { return kViewHeight - 2 * kKnobInset - knob_length_; }

  float overflow_ = 0;
  float knob_length_ = kKnobLeast;
  float bottom_limit_ = 0;
  float last_cursor_ = 0;
  bool scrolling_ = false;
};

// `promovyr`: a notice of another game with one link from the configuration. The energy and coin panels
// step aside while it is open.
class PromoDialog : public PortDialogWindow {
 public:
  static constexpr char kName[] = "promovyr";
  using PortDialogWindow::PortDialogWindow;

  std::string linktype = "empty";
  Callback func_after;

  void Open(const std::string& param) override;
  void Close(const std::string& button) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  // Only web addresses are opened: the configuration is outside input.
  static bool IsWebAddress(const std::string& address);

 private:
  bool show_energy_panel_ = false;
  bool show_coins_panel_ = false;
};

}  // namespace sb
