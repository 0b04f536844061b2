#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/context.h"

namespace sb {

// How an action was reached.
struct ActionCall {
  std::string sender;    // The object whose binding fired, or the item that was dropped.
  std::string argument;  // What follows ':' in the binding.
};

// A place, widget or level script, loaded by path together with its scene data and published under a
// name. Other code calls it through its type (`modules.Find<IntInventory>()`); only names that come from
// data go through its action table: scene bindings, item drops and the test bot.
class Module : public Service {
 public:
  using Action = std::function<void(const ActionCall&)>;

  using Service::Service;
  virtual ~Module() = default;

  // The name it is published under, such as "rm_busstop1". Set right after construction.
  const std::string& Name() const { return name_; }

  // Tears a widget down, just before its level is left.
  virtual void Destroy() {}

  // The function takes a `const ActionCall&` or nothing. It replaces an earlier one of that name.
  template <class Function>
  void AddAction(const std::string& name, Function function) {
    if constexpr (std::is_invocable_v<Function&, const ActionCall&>) {
      actions_[name] = std::move(function);
    } else {
      actions_[name] = [function = std::move(function)](const ActionCall&) { function(); };
    }
  }
  bool HasAction(const std::string& name) const { return actions_.contains(name); }
  // False when there is no such action.
  bool RunAction(const std::string& name, const ActionCall& call = {});

 protected:
  // Hears a message until `StopListening` or the module's end.
  template <class Message, class Function>
  void Listen(Function function) {
    subscriptions_.push_back(engine.bus.Subscribe<Message>(std::move(function)));
  }
  void StopListening() { subscriptions_.clear(); }

 private:
  friend class Modules;

  std::string name_;
  std::map<std::string, Action> actions_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace sb
