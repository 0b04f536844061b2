#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

struct DebugStyle {
  float time = 1;  // Then it fades away.
  Color color;
};

// `ld.Debug`: short-lived drawings in the current place, made only for level designers, and a tuning
// widget on the cheat panel. Drawing again under one name moves the same object.
class DebugTable : public Service {
 public:
  using Service::Service;

  void Line(const std::string& name, Vec2 from, Vec2 to, const DebugStyle& style = {});
  void Dot(const std::string& name, Vec2 at, const DebugStyle& style = {});
  void Text(const std::string& name, Vec2 at, const std::string& value, const DebugStyle& style = {});
  // Follows the target while that exists.
  void TextTarget(const std::string& value, const std::string& target, const DebugStyle& style = {});

  // A line with the value and two buttons, which call `change` with plus or minus `step`.
  void ControlParam(const std::string& label, const std::function<std::optional<float>()>& read,
                    const std::function<void(float)>& change, float step);
  void ControlParam(const std::string& object, Prop prop, float step);

 private:
  std::optional<Obj> Drawing(const char* prefix, const std::string& name, ObjectKind kind,
                             const DebugStyle& style);

  std::vector<std::string> tuned_labels_;
};

}  // namespace sb
