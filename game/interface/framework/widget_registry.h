#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/context.h"
#include "game/interface/framework/widget_type.h"

namespace sb {

// Adds and removes a level's widgets, pairs them with their implementations and anchors those to the
// screen's edges. A widget's layer is its depth among its siblings: larger is in front.
class WidgetRegistry : public Service {
 public:
  using Service::Service;

  // The object under which the widgets hang.
  static constexpr const char* originhub = kInterfaceRoot;

  void Init();

  // Without a layer the widget gets its place in the order of adding. A module that the program does
  // not have is counted, and nothing else happens.
  void WidgetAdd(WidgetType type, std::optional<float> layer = {}, const std::string& path = "");
  void CustomWidgetAdd(WidgetType type, const std::string& path, const std::string& module, float layer = 0);
  void WidgetRemove(WidgetType type);
  // Tells every widget to `Destroy`, wherever its root hangs.
  void WidgetDestroyAll();

  // The name of the type's module and root object; "" for a type that is not entered.
  std::string WidgetName(WidgetType type) const;
  void WidgetSetInput(WidgetType type, bool input);
  bool WidgetGetInput(WidgetType type) const;
  void WidgetSetVisible(WidgetType type, bool visible, bool fade = false);

  // `name` is a widget's short name, such as "button_hint".
  void LoadImplementation(const std::string& name, const std::string& impl_module_name = "");
  void WideScreenUpdate(const std::string& name);

 private:
  std::map<WidgetType, std::string> widget_modules_;
  int widgets_added_ = 0;
};

}  // namespace sb
