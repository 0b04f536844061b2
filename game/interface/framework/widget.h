#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/module.h"
#include "game/core/module_registry.h"
#include "game/interface/framework/widget_type.h"

namespace sb {

// The ids of the two animations that every paired widget has.
inline constexpr char kShowEvent[] = "show";
inline constexpr char kHideEvent[] = "hide";

// What widgets and their implementations share: a root object named like the module (a plain node
// when the scene data has none), and the usual behaviour of a button.
class WidgetPart : public Module {
 public:
  using Module::Module;

  Obj Root() const { return scene[Name()]; }

 protected:
  struct Button {
    Callback press;
    std::vector<std::string> focus;  // Highlights that fade in under the pointer.
    std::string caption;             // A text that turns white under the pointer.
    Callback enter;                  // These two run after the hover's own work.
    Callback leave;
    bool on_hud = false;  // Then it takes no press for a moment after a page over the HUD has closed.
  };

  // Gives `object` input, the hand cursor, the hover fades and the press.
  void BindButton(const std::string& object, const Button& button);
  // How far the screen reaches beyond each side of the field: 0 to 171.
  float WideMargin() const;
};

// A widget in one module, which lays itself out. Most widgets are a `PairedWidget` instead.
class Widget : public WidgetPart {
 public:
  // It is laid out in its own scene, which every level that shows it needs.
  static constexpr bool kHasScene = true;
  using WidgetPart::WidgetPart;

  virtual void Init(float layer) { Hang(layer); }
  void Destroy() override { StopListening(); }

 protected:
  // Hangs the root under `parent`; it stays detached when there is no such object.
  void Hang(float layer, const std::string& parent = kInterfaceRoot);
  // Makes the root inactive for as long as the level is paused.
  void FreezeOnLevelPause();
  void OnDisplayChange(Callback handler);
  // Inactive, invisible and without input.
  void SwitchOff();
};

// The look of a paired widget: `int_<name>_impl`, hung under the base's root. Its scene file says
// data-module="assets/interface/int_<name>_impl".
class WidgetImpl : public WidgetPart {
 public:
  static constexpr bool kHasScene = true;
  using WidgetPart::WidgetPart;

  // Binds the handlers of its objects. The base's root exists but does not hang anywhere yet.
  virtual void Init() {}
  // Runs after `Init` and on a display change, each time after the anchoring.
  virtual void WideScreenUpdate() {}
  // Unless overridden, they fade the base's root from its current alpha.
  virtual void ShowAnim(const std::string& event_id);
  virtual void HideAnim(const std::string& event_id);

  // With a direction of -1 or +1 the root keeps its distance from the left or right screen edge.
  // `POSITION` is its x on a screen as wide as the field.
  int DIRECTION = 0;
  float POSITION = 0;

 protected:
  // The end callback of an animation: it reports `event_id` to the base.
  Callback End(const std::string& event_id);
  Obj BaseRoot() const { return scene[BaseName()]; }
  template <class T>
  T& Base() const {
    return dynamic_cast<T&>(BaseModule());
  }

  float fade_time_ = 0.3f;  // Of the default animations, over the whole range.

 private:
  std::string BaseName() const;
  Module& BaseModule() const;
};

// The rules of a paired widget: `int_<name>`. It takes input only after its show animation has ended
// and goes inactive only after its hide animation has ended. Derive from `PairedWidget`:
//
//   class IntButtonReset : public PairedWidget<IntButtonResetImpl> {
//    public:
//     static constexpr char kName[] = "int_button_reset";
//     using PairedWidget::PairedWidget;
//     void Init(float layer) override { Mount(layer, {.parent = "obj_int_button_info_reset"}); }
//     void MouseDown() { engine.bus.Send<Event_ButtonReset_Click>(); }
//   };
class WidgetBase : public Widget {
 public:
  // Its look is in its implementation's scene; a base that has parts of its own as well says so.
  static constexpr bool kHasScene = false;
  using Widget::Widget;

  void Init(float layer) override { Mount(layer, {}); }
  // A widget whose own `Show` takes arguments hides these, and calls `BeginShow` or `BeginHide`.
  void Show();
  void Hide();
  // The implementation reports here. What was expected under that id runs, once.
  void EventAnimEnd(const std::string& event_id);

 protected:
  struct Mounting {
    std::string parent = kInterfaceRoot;
    std::string implementation;  // Another file that publishes itself under the usual name.
    bool shown = false;          // Otherwise it starts switched off.
    bool follows_display = true;
    bool freezes_on_pause = false;
  };

  // The common part of `Init`: loads the implementation, hangs the root and subscribes.
  void Mount(float layer, const Mounting& mounting);
  // These set the root's flags and expect "show" or "hide"; the caller then starts that animation.
  // Each cancels the other's pending end.
  void BeginShow(Callback on_shown = {});
  void BeginHide(Callback on_hidden = {});
  void ExpectEnd(const std::string& event_id, Callback on_end);
  bool IsEndPending(const std::string& event_id) const { return pending_ends_.contains(event_id); }
  WidgetImpl& Implementation() const;

 private:
  std::map<std::string, Callback> pending_ends_;
};

// A widget's rules, with typed access to its look.
template <class Impl>
class PairedWidget : public WidgetBase {
 public:
  using Look = Impl;
  using WidgetBase::WidgetBase;

 protected:
  Impl& GetLook() const { return dynamic_cast<Impl&>(Implementation()); }
};

// Registers a paired widget and its implementation, or an own widget, under the usual paths.
template <class T>
void RegisterWidget(ModuleRegistry& registry) {
  if constexpr (requires { typename T::Look; }) {
    registry.Add<T>(std::string(kBaseWidgetFolder) + T::kName);
    registry.Add<typename T::Look>(std::string(kGameWidgetFolder) + T::Look::kName);
  } else {
    registry.Add<T>(std::string(kGameWidgetFolder) + T::kName);
  }
}

}  // namespace sb
