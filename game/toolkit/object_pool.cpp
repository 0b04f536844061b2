/*
 * Each preset is a recipe with its own list of free objects: obj_prepare and obj_return add to the
 * end and obj_get takes from there, so the object returned last goes out first. preset_of_
 * remembers the recipe behind each object, which lets a return work from the name alone. Returns
 * through obj_put and objs_put run from named timers that share ownership of the pool, so it
 * outlives them even when it has been destroyed meanwhile.
 */
#include "game/toolkit/object_pool.h"

#include <fmt/format.h>
#include <utility>

#include "game/hubs.h"

namespace sb {

ObjectPool::ObjectPool(const Context& context, const std::string& name)
    : Service(context), name_(name), root_("obj_common_impl_pool_root_" + name) {
  scene.Create(root_);
}

void ObjectPool::obj_new(const std::string& preset, ObjectKind kind, const std::string& owner,
                         Properties properties) {
  if (!destroyed_)
    presets_[preset] = {.obj_type = kind, .obj_owner = owner, .obj_set = std::move(properties)};
}

void ObjectPool::obj_prepare(const std::string& preset, int count) {
  Preset& recipe = presets_.at(preset);
  for (int i = 0; i < count; ++i) {
    // The counter only grows, so names differ within a preset: pool "fx" and preset "spark" give
    // "obj_common_impl_pool_root_fx_spark_1", then "_2".
    const std::string object = fmt::format("{}_{}_{}", root_, preset, ++recipe.created_count);
    scene.Create(object, recipe.obj_type, root_).Set(recipe.obj_set);
    recipe.pooled.push_back(object);
    preset_of_[object] = preset;
  }
}

std::string ObjectPool::obj_get(const std::string& preset, std::optional<float> return_time) {
  Preset& recipe = presets_.at(preset);
  if (recipe.pooled.empty()) obj_prepare(preset, 1);
  std::string object = std::move(recipe.pooled.back());
  recipe.pooled.pop_back();
  if (recipe.obj_owner.empty()) {
    scene[object].Detach();
  } else {
    scene[object].AttachTo(recipe.obj_owner);
  }
  if (return_time) obj_put(object, return_time);
  return object;
}

ObjectPool::Names ObjectPool::objs_get(const std::string& preset, int count,
                                       std::optional<float> return_time) {
  // Makes only the shortfall. For 5 objects with 3 free it makes 2; for 2 with 3 free the count is
  // -1 and the loop there does nothing.
  obj_prepare(preset, count - static_cast<int>(presets_.at(preset).pooled.size()));
  Names objects;
  for (int i = 0; i < count; ++i) objects.push_back(obj_get(preset));
  if (return_time) objs_put(objects, return_time);
  return objects;
}

ObjectPool::Names ObjectPool::unique_get(const std::string& preset, const std::string& group, bool keep,
                                         int count) {
  auto& groups = presets_.at(preset).uniques;
  const auto [entry, is_new] = groups.try_emplace(group);
  // Only a new group is filled; for a kept one `count` has no effect.
  for (int i = 0; is_new && i < count; ++i) entry->second.push_back(obj_get(preset));
  // Copied first, because erasing the group destroys its list.
  Names objects = entry->second;
  if (!keep) groups.erase(entry);
  return objects;
}

// Without a time, the timers here call back at once.
void ObjectPool::obj_put(const std::string& object, std::optional<float> return_time) {
  const std::string timer = "tmr_" + object;
  // Putting the same object again replaces its pending return, so the newest time counts.
  ld.CancelTimer(timer);
  ld.StartTimer(timer, return_time, [pool = shared_from_this(), object] { pool->obj_return(object); });
}

void ObjectPool::objs_put(const Names& objects, std::optional<float> return_time) {
  if (objects.empty()) return;
  // The second underscore keeps a batch's timer apart from the first object's own timer.
  const std::string timer = "tmr__" + objects.front();
  ld.CancelTimer(timer);
  ld.StartTimer(timer, return_time, [pool = shared_from_this(), objects] { pool->objs_return(objects); });
}

void ObjectPool::unique_put(const Names& objects, bool keep) {
  // Objects of a kept group stay out, since the next request for the group answers them again.
  if (!keep) objs_put(objects);
}

void ObjectPool::obj_return(const std::string& object) {
  if (destroyed_) return scene[object].Delete();
  presets_.at(preset_of_.at(object)).pooled.push_back(object);
  scene[object].AttachTo(root_);
}

void ObjectPool::objs_return(const Names& objects) {
  for (const std::string& object : objects) obj_return(object);
}

void ObjectPool::destroy(bool all) {
  if (std::exchange(destroyed_, true)) return;
  // Otherwise objects still handed out live on until obj_return deletes them.
  if (all) {
    for (const auto& [object, preset] : preset_of_) scene[object].Delete();
  }
  presets_.clear();
  scene[root_].Delete();
  // The table may hold the last other reference, and erasing it would delete this pool, and name_
  // with it, in the middle of the call.
  const auto alive_until_return = shared_from_this();
  ld.Pool.pools.erase(name_);
}

void ObjectPool::show_state() const {
  std::size_t free_objects = 0;
  std::string lines;
  for (const auto& [name, preset] : presets_) {
    free_objects += preset.pooled.size();
    lines += fmt::format("\t{} created={} pooled={}\n", name, preset.created_count, preset.pooled.size());
  }
  engine.log.Trace(fmt::format("{}\n{}", free_objects, lines));
}

}  // namespace sb
