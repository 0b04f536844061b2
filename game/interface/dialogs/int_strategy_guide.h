#pragma once

#include <optional>
#include <string>

#include "game/interface/dialogs/guide_document.h"
#include "game/interface/dialogs/int_strategy_guide_impl.h"

namespace sb {

// The book that shows the walkthrough: its contents, its pages and an enlarged view of their pictures.
// It reopens where the player left it.
class IntStrategyGuide : public PairedWidget<IntStrategyGuideImpl> {
 public:
  static constexpr char kName[] = "int_strategy_guide";
  static constexpr bool kHasScene = true;  // Parts of its own beside its look: its scene holds them.
  // Guide pages count from 1.
  static constexpr int kContents = -1;
  static constexpr int kEmptyPage = 0;

  using PairedWidget::PairedWidget;

  void Init(float layer) override;
  void Show(int page);
  void Hide();
  bool isActive() const { return is_open_; }

  void ButtonCloseMouseDown() { Hide(); }
  void ButtonTOCMouseDown() { TurnTo(kContents); }
  void ButtonNextMouseDown();
  void ButtonPrevMouseDown();
  void ButtonChapterMouseDown(int page) { TurnTo(page); }
  // Slots count from 1.
  void ImageShow(int slot);
  void ImageHide();

  void StdPageShowAnimation(const std::string& object, Callback on_end);
  void StdPageHideAnimation(const std::string& object, Callback on_end);

  // The document is "<resource>_<language>.xml", or else "<resource>.xml". It is read at the first show.
  std::string resource;

 private:
  GuideDocument ReadDocument() const;
  int LastPage() const { return static_cast<int>(guide_->pages_data.size()); }
  void TurnTo(int page);
  void Build(int page);

  std::optional<GuideDocument> guide_;
  int current_page_num_ = kContents;
  std::string container_on_screen_;  // "" right after a show.
  bool is_open_ = false;
};

}  // namespace sb
