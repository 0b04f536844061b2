/*
 * Creates pools and shares their ownership; an entry leaves the table when the pool's own destroy
 * erases it.
 */
#include "game/toolkit/pool_table.h"

#include "game/toolkit/object_pool.h"

namespace sb {

std::shared_ptr<ObjectPool> PoolTable::New(const std::string& name) {
  if (pools.contains(name)) {
    engine.log.Trace("ERROR: Pool.New >> " + name + " EXIST!!!");
    return nullptr;
  }
  const Context& context = *this;
  return pools[name] = std::make_shared<ObjectPool>(context, name);
}

void PoolTable::Destroy(const std::string& name, bool all) {
  // An unknown name is ignored.
  if (pools.contains(name)) pools.at(name)->destroy(all);
}

}  // namespace sb
