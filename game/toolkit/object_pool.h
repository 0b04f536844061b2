#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

// Hands out reusable scene objects made from named presets. An object that is given back waits under
// the pool's root, outside the displayed tree. Naming a preset that was never defined, or giving back a
// stranger, throws. Get one from `ld.Pool.New`.
class ObjectPool : public Service, public std::enable_shared_from_this<ObjectPool> {
 public:
  using Names = std::vector<std::string>;

  ObjectPool(const Context& context, const std::string& name);

  // Handed-out objects are attached to `owner`, unless that is "".
  void obj_new(const std::string& preset, ObjectKind kind, const std::string& owner, Properties properties);
  bool Defines(const std::string& preset) const { return presets_.contains(preset); }
  void obj_prepare(const std::string& preset, int count);

  // With a return time, the objects come back by themselves.
  std::string obj_get(const std::string& preset, std::optional<float> return_time = {});
  Names objs_get(const std::string& preset, int count, std::optional<float> return_time = {});
  // Answers the same objects for as long as the requests for that group say `keep`.
  Names unique_get(const std::string& preset, const std::string& group = "default", bool keep = false,
                   int count = 1);

  void obj_put(const std::string& object, std::optional<float> return_time = {});
  void objs_put(const Names& objects, std::optional<float> return_time = {});
  void unique_put(const Names& objects, bool keep = false);
  // The return itself, which leaves a pending timed return running: scripts as a rule want `obj_put`.
  void obj_return(const std::string& object);
  void objs_return(const Names& objects);

  // Afterwards the pool hands out nothing, and deletes what is given back.
  void destroy(bool all = true);
  void show_state() const;

 private:
  struct Preset {
    ObjectKind obj_type = ObjectKind::kNode;
    std::string obj_owner;
    Properties obj_set;
    int created_count = 0;
    Names pooled;  // Taken from the end.
    std::map<std::string, Names> uniques;
  };

  std::string name_;
  std::string root_;
  std::map<std::string, Preset> presets_;
  std::map<std::string, std::string> preset_of_;  // Of every object made.
  bool destroyed_ = false;
};

}  // namespace sb
