/*
 * Runs the guide as a switch between three scene containers: the contents, a page and an empty
 * page. Each turn goes through TurnTo, which fades out the container on screen and lets Build fill
 * and fade in the next one. Two fields carry the state: current_page_num_ is the page asked for
 * last, and container_on_screen_ names the container that was built last. The look does the
 * drawing and fading, and reports the end of a fade through the event whose callback was
 * registered here beforehand.
 */
#include "game/interface/dialogs/int_strategy_guide.h"

#include <algorithm>
#include <utility>

#include "engine/platform/asset_source.h"
#include "engine/platform/display.h"
#include "game/hubs.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kContentsContainer[] = "obj_int_strategy_guide_toc";
constexpr char kPageContainer[] = "obj_int_strategy_guide_page";
constexpr char kEmptyContainer[] = "obj_int_strategy_guide_empty";
constexpr char kPageShowEvent[] = "page_show";
constexpr char kPageHideEvent[] = "page_hide";

}  // namespace

void IntStrategyGuide::Init(float layer) {
  Mount(layer, {.parent = ""});
  resource = Root().Extra("resource");
}

void IntStrategyGuide::Show(int page) {
  // The fade is stopped before the alpha is set, because a fade left over from the last visit
  // would overwrite the 0.
  for (const char* container : {kContentsContainer, kPageContainer, kEmptyContainer}) {
    SetEnabled(scene[container], false).StopAnimation(Prop::kAlpha).SetAlpha(0);
  }
  // With no name here TurnTo builds at once, as there is nothing to fade out.
  container_on_screen_.clear();
  is_open_ = true;
  if (!guide_) guide_ = ReadDocument();
  // A page that was saved with a longer guide.
  TurnTo(page > LastPage() ? kContents : page);

  SetEnabled(Root().AttachTo(kInterfaceRoot), true);
  // ShowAnim switches the body's input off, and this callback gives it back.
  BeginShow([body = GetLook().Root()] { body.SetInput(true); });
  GetLook().ShowAnim(kShowEvent);
}

void IntStrategyGuide::Hide() {
  // From here isActive() is false, although the fade-out is still to run.
  is_open_ = false;
  GetLook().Root().SetInput(false);
  ExpectEnd(kHideEvent, [this] {
    // Undoes the AttachTo of Show, which attaches the root again at the next opening.
    SetEnabled(Root(), false).Detach();
    if (port.inDevices()) engine.platform.display.ReleaseUnusedPictures();
    if (const Obj timer = scene["tmr_common_anm"]; timer.Exists()) timer.SetActive(true);
  });
  GetLook().HideAnim(kHideEvent);
}

void IntStrategyGuide::ButtonNextMouseDown() {
  // From the contents (-1) a plain step would land on 0, the empty page, so it goes to 1 instead.
  // With three pages, the step from 3 gives 4, which is past the end and leads back to the
  // contents.
  const int next = current_page_num_ == kContents ? 1 : current_page_num_ + 1;
  TurnTo(current_page_num_ == kEmptyPage || next > LastPage() ? kContents : next);
}

void IntStrategyGuide::ButtonPrevMouseDown() {
  // The ring runs backwards too: the contents lead to the last page, and page 1 leads to the
  // contents. With no pages LastPage() is 0, so the contents stay.
  const int previous = current_page_num_ == kContents ? LastPage() : current_page_num_ - 1;
  TurnTo(previous < 1 ? kContents : previous);
}

void IntStrategyGuide::ImageShow(int slot) {
  interface.WindowShow(Look::kImageWindow, {.on_open = [this, slot] { GetLook().Enlarge(slot); },
                                            .start = GetLook().Slot(slot).PosIn()});
}

void IntStrategyGuide::ImageHide() { interface.WindowHide(Look::kImageWindow); }

void IntStrategyGuide::StdPageShowAnimation(const std::string& object, Callback on_end) {
  ExpectEnd(kPageShowEvent, std::move(on_end));
  GetLook().PageShowAnim(object, kPageShowEvent);
}

void IntStrategyGuide::StdPageHideAnimation(const std::string& object, Callback on_end) {
  ExpectEnd(kPageHideEvent, std::move(on_end));
  GetLook().PageHideAnim(object, kPageHideEvent);
}

GuideDocument IntStrategyGuide::ReadDocument() const {
  const AssetSource& files = engine.platform.assets;
  auto xml = files.Read(resource + "_" + port.ios_lang() + ".xml");
  // A language without a document of its own falls back to the common one. If that cannot be read
  // either, the parser gets an empty text.
  if (!xml) xml = files.Read(resource + ".xml");
  return GuideDocument::Parse(xml.value_or(""), resource);
}

void IntStrategyGuide::TurnTo(int page) {
  // A page past the end is ignored, while a number below -1 is raised to the contents by the next
  // line.
  if (!guide_ || page > LastPage()) return;
  current_page_num_ = std::max(page, kContents);
  if (container_on_screen_.empty()) return Build(current_page_num_);

  // The leaving container takes no presses during its fade; Build's callback gives input to the
  // new one.
  const Obj leaving = scene[container_on_screen_].SetInput(false);
  StdPageHideAnimation(leaving.Name(), [this, leaving] {
    SetEnabled(leaving, false);
    // The number is read when the fade ends, so a turn made meanwhile decides what is built.
    Build(current_page_num_);
  });
}

void IntStrategyGuide::Build(int page) {
  if (page == kContents) {
    container_on_screen_ = kContentsContainer;
    GetLook().FillContents(*guide_);
  } else if (page == kEmptyPage) {
    container_on_screen_ = kEmptyContainer;
    GetLook().SetTitle("");
  } else {
    container_on_screen_ = kPageContainer;
    // Pages count from 1 and the vector from 0, so page 3 is pages_data[2].
    GetLook().FillPage(guide_->pages_data[page - 1]);
  }
  profile_state.strategy_guide_page = page;
  // The counter treats the contents as sheet 1: -1 is raised to 0 and shows "1", and guide page 4
  // shows "5".
  scene["txt_int_strategy_guide_count"].SetLiteralText(std::to_string(std::max(page, kEmptyPage) + 1));

  const Obj container = SetRunning(scene[container_on_screen_], true);
  StdPageShowAnimation(container.Name(), [container] { container.SetInput(true); });
}

}  // namespace sb
