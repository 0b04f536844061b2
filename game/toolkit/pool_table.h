#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/context.h"

namespace sb {

class ObjectPool;

// `ld.Pool`: the level's object pools by name. Include "game/toolkit/object_pool.h" to use one.
class PoolTable : public Service {
 public:
  using Service::Service;

  // Null when the name is taken.
  std::shared_ptr<ObjectPool> New(const std::string& name);
  // Deletes the pool's root with the objects waiting under it; with `all`, every object it made.
  void Destroy(const std::string& name, bool all = false);

  std::map<std::string, std::shared_ptr<ObjectPool>> pools;
};

}  // namespace sb
