/*
 * Switches the input of invisible layers on and off: three fixed ones, and one made on demand for
 * each custom name. Locks are not counted: showing a layer twice still takes a single hide to
 * release it, so users whose locks may overlap need layers of their own.
 */
#include "game/interface/framework/int_lock.h"

namespace sb {
namespace {

constexpr char kGeneralLayer[] = "obj_int_lock";
constexpr char kRoomLayer[] = "obj_int_lock_room";
constexpr char kTaskLayer[] = "obj_int_lock_task";

std::string CustomLayer(const std::string& name) { return "obj_int_lock_custom_" + name; }

}  // namespace

void IntLock::Show() { scene[kGeneralLayer].SetInput(true); }
void IntLock::Hide() { scene[kGeneralLayer].SetInput(false); }
void IntLock::ShowRm() { scene[kRoomLayer].SetInput(true); }
void IntLock::HideRm() { scene[kRoomLayer].SetInput(false); }
void IntLock::ShowTask() { scene[kTaskLayer].SetInput(true); }
void IntLock::HideTask() { scene[kTaskLayer].SetInput(false); }

void IntLock::ShowCustom(const std::string& name) {
  const Obj layer = scene[CustomLayer(name)];
  if (!layer.Exists())
    scene.Create(layer.Name(), ObjectKind::kNode, kName).Set(scene[kGeneralLayer].GetAll());
  custom_locks_.insert(name);
  layer.SetInput(true);
}

void IntLock::HideCustom(const std::string& name) {
  // A name that is not on erases nothing, so no layer is touched. The layer itself stays in the
  // scene for the next use.
  if (custom_locks_.erase(name) > 0) scene[CustomLayer(name)].SetInput(false);
}

bool IntLock::IsAnyNow() const {
  return IsAnyCustomNow() || scene[kGeneralLayer].Input() || scene[kRoomLayer].Input() ||
         scene[kTaskLayer].Input();
}

}  // namespace sb
