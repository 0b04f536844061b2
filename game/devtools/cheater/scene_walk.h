#pragma once

#include <functional>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace sb {

// Visits an object and everything below it, depth first, each object before its children. A missing object
// and a child that names its own parent are logged and passed over.
inline void WalkScene(const Scene& scene, const std::string& root, Log& log,
                      const std::function<void(const Obj&)>& visit) {
  const Obj object = scene[root];
  if (!object.Exists()) {
    log.Trace("ERROR: obj not finded >> " + root);
    return;
  }
  visit(object);
  for (const std::string& child : object.Children()) {
    if (child == root) {
      log.Trace("ERROR: PARRENT IN CHILD!!!");
      continue;
    }
    WalkScene(scene, child, log, visit);
  }
}

}  // namespace sb
