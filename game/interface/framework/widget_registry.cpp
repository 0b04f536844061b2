/*
 * Turns a widget type into a loaded module with a root in the scene. The map from type to name is
 * the shared state: one name finds both the module and its root object. For a paired widget
 * `WidgetAdd` calls the widget's `Init`, whose mounting comes back here to `LoadImplementation`
 * and from there to `WideScreenUpdate`. `Init` of the registry has to run before built-in types
 * are added, since it fills the map and restarts the count.
 */
#include "game/interface/framework/widget_registry.h"

#include <stdexcept>

#include "game/core/shared_files.h"
#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/interface/framework/widget.h"

namespace sb {
namespace {

// Counted layers start at 1. A window without a layer of its own lies in front of the top node, as
// 1444 is larger than 665.
constexpr float kTopLayer = 665;
constexpr float kWindowLayer = 1444;
constexpr float kWidgetFadeTime = 0.5f;

constexpr std::pair<WidgetType, const char*> kBuiltInWidgets[] = {
    {InterfaceWidget_Pause, "int_pause"},
    {InterfaceWidget_BtnMenu, "int_button_menu"},
    {InterfaceWidget_BtnHint, "int_button_hint"},
    {InterfaceWidget_BtnSkip, "int_button_skip"},
    {InterfaceWidget_BtnInfo, "int_button_info"},
    {InterfaceWidget_BtnReset, "int_button_reset"},
    {InterfaceWidget_Inventory, "int_inventory"},
    {InterfaceWidget_TaskPanel, "int_taskpanel"},
    {InterfaceWidget_ItemPanel, "int_itempanel"},
    {InterfaceWidget_Effects, "int_effects"},
    {InterfaceWidget_DialogHo, "int_dialog_ho"},
    {InterfaceWidget_FrameSubroom, "int_frame_subroom"},
    {InterfaceWidget_Popup, "int_popup"},
    {InterfaceWidget_BlackBarText, "int_blackbartext"},
    {InterfaceWidget_Dialog, "int_dialog"},
    {InterfaceWidget_DialogVideo, "int_dialog_video"},
    {InterfaceWidget_DialogStory, "int_dialog_story"},
    {InterfaceWidget_DialogCharacter, "int_dialog_character"},
    {InterfaceWidget_Window, "int_window"},
    {InterfaceWidget_Tutorial, "int_tutorial"},
    {InterfaceWidget_Map, "int_map"},
    {InterfaceWidget_BtnMap, "int_button_map"},
    {InterfaceWidget_TaskHeader, "int_taskheader"},
    {InterfaceWidget_BtnGuide, "int_button_guide"},
    {InterfaceWidget_StrategyGuide, "int_strategy_guide"},
};

std::string BaseName(const std::string& short_name) { return "int_" + short_name; }
std::string ImplementationName(const std::string& short_name) { return BaseName(short_name) + "_impl"; }

void EnsureNode(Scene& scene, const std::string& name) {
  if (!scene[name].Exists()) scene.Create(name);
}

}  // namespace

void WidgetRegistry::Init() {
  // Replaces the whole map, so custom types entered earlier are gone and need `CustomWidgetAdd`
  // again.
  widget_modules_ = {std::begin(kBuiltInWidgets), std::end(kBuiltInWidgets)};
  widgets_added_ = 0;
  scene.Create(InterfaceWidget_Top_Name, ObjectKind::kNode, originhub).SetZ(kTopLayer);
  interface_impl.Init();
}

void WidgetRegistry::WidgetAdd(WidgetType type, std::optional<float> layer, const std::string& path) {
  // Counted before the tests, so a module that is not registered still uses up its number: if the
  // third call finds none, the fourth widget still gets layer 4.
  ++widgets_added_;
  const std::string name = WidgetName(type);
  const std::string source = path.empty() ? kBaseWidgetFolder + name : path;
  if (!modules.IsRegistered(source)) return;

  // Adding a type again replaces it. The old root has to go before `EnsureNode`, which keeps an
  // object that it finds.
  WidgetRemove(type);
  auto* widget = dynamic_cast<Widget*>(LoadSharedModule(modules, source));
  if (!widget) {
    engine.log.Error("Error: " + source + " is not a widget");
    return;
  }
  EnsureNode(scene, name);
  // The optional is tested, not its value, so the default 0 from `CustomWidgetAdd` is a real layer
  // and does not fall back to the count.
  widget->Init(
      layer.value_or(type == InterfaceWidget_Window ? kWindowLayer : static_cast<float>(widgets_added_)));
  interface.FitWidgetToPhone(name);
}

void WidgetRegistry::CustomWidgetAdd(WidgetType type, const std::string& path, const std::string& module,
                                     float layer) {
  // Entered first, because `WidgetAdd` takes the root's name from the map.
  widget_modules_[type] = module;
  WidgetAdd(type, layer, path);
}

void WidgetRegistry::WidgetRemove(WidgetType type) {
  if (auto* widget = modules.Find<Widget>(WidgetName(type))) {
    // `Destroy` runs while the root still exists. The map entry stays, so the type can be added
    // again.
    widget->Destroy();
    widget->Root().Delete();
  }
}

void WidgetRegistry::WidgetDestroyAll() {
  for (const auto& [type, name] : widget_modules_) {
    // Unlike `WidgetRemove`, this leaves the roots in the scene.
    if (auto* widget = modules.Find<Widget>(name)) widget->Destroy();
  }
}

std::string WidgetRegistry::WidgetName(WidgetType type) const {
  const auto found = widget_modules_.find(type);
  return found == widget_modules_.end() ? "" : found->second;
}

void WidgetRegistry::WidgetSetInput(WidgetType type, bool input) {
  if (const Obj root = scene[WidgetName(type)]; root.Exists()) root.SetInput(input);
}

bool WidgetRegistry::WidgetGetInput(WidgetType type) const { return scene[WidgetName(type)].Input(); }

void WidgetRegistry::WidgetSetVisible(WidgetType type, bool visible, bool fade) {
  const Obj root = scene[WidgetName(type)];
  if (root.Exists()) FadeVisibility(root, visible, fade ? kWidgetFadeTime : 0, Ease::kLinear);
}

void WidgetRegistry::LoadImplementation(const std::string& name, const std::string& impl_module_name) {
  const std::string impl_name = ImplementationName(name);
  const std::string path = kGameWidgetFolder + (impl_module_name.empty() ? impl_name : impl_module_name);
  auto* impl = dynamic_cast<WidgetImpl*>(LoadSharedModule(modules, path));
  // A base dereferences its implementation when it shows or hides, so a wrong module stops here
  // with an exception, where `WidgetAdd` merely logs.
  if (!impl) throw std::logic_error(path + " is not a widget's implementation");
  // The root has to exist before `Init` binds handlers and before it is attached. It goes by the
  // usual name even when another file was loaded.
  EnsureNode(scene, impl_name);
  impl->Init();
  impl->Root().AttachTo(BaseName(name));
  WideScreenUpdate(name);
}

void WidgetRegistry::WideScreenUpdate(const std::string& name) {
  auto* impl = modules.Find<WidgetImpl>(ImplementationName(name));
  if (!impl) return;
  if (impl->DIRECTION != 0) {
    // Computed from `POSITION`, not from the current x, so repeated calls do not add up. With
    // `DIRECTION` -1 and `POSITION` 100, a margin of 171 gives -71 and a margin of 0 gives 100.
    impl->Root().SetX(impl->POSITION + static_cast<float>(impl->DIRECTION) * interface.GetWideMargin());
  }
  impl->WideScreenUpdate();
}

}  // namespace sb
