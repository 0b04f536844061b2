/*
 * Builds the standing roots of a level and passes calls on to the tree, ticker, flights and input
 * that share one World. Objects are handed out as Obj handles made from the world and a name. Time
 * enters through Update, which moves the ticker and flights, then lets them call back, then
 * refreshes the hover.
 */
#include "engine/scene/scene.h"

#include "engine/assets/asset_library.h"
#include "engine/draw/painter.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/preload.h"
#include "engine/scene/world.h"

namespace sb {

Scene::Scene(Engine& engine) : world_(std::make_unique<World>(engine)) {
  // Parents must be made before their children, since Create attaches by the parent's name. The
  // shared pointer keeps a root's node alive even if the tree lets go of it.
  const auto root = [this](const std::string& name, const std::string& parent, float z) {
    Create(name, ObjectKind::kNode, parent).SetZ(z);
    return world_->tree.Find(name)->shared_from_this();
  };
  world_->screen_root = root(kScreenRoot, "", 0);
  world_->level_root = root(kLevelRoot, kScreenRoot, 0);
  root(kInterfaceLayer, kScreenRoot, 1);
  root(kInterfaceRoot, kInterfaceLayer, 0);
  world_->drag_carrier = root(kDragCarrier, kScreenRoot, 2);
  world_->drag_carrier->input = false;
}

Scene::~Scene() = default;

Obj Scene::operator[](std::string name) const { return {*world_, std::move(name)}; }

Obj Scene::Create(const std::string& name, ObjectKind kind, const std::string& parent) {
  // Takes the name from the new node, not from the argument, because a nameless object has just
  // been given a fresh one.
  Obj object = (*this)[world_->tree.Create(name, kind).name];
  object.AttachTo(parent);
  return object;
}

Obj Scene::Clone(const std::string& source, const std::function<std::string(const std::string&)>& rename,
                 const std::string& parent) {
  const Node* original = world_->Require(source);
  // With no source there is nothing to copy, but the caller still gets a handle under the name the
  // copy would have had.
  if (!original) return (*this)[rename(source)];
  Obj copy = (*this)[CloneTree(*world_, *original, rename).name];
  copy.AttachTo(parent);
  return copy;
}

std::vector<SceneBinding> Scene::Load(const std::string& module_path) {
  const SceneData* data = world_->engine.Assets().FindScene(module_path);
  return data ? Instantiate(*world_, *data) : std::vector<SceneBinding>{};
}

bool Scene::HasSceneData(const std::string& module_path) const {
  return world_->engine.Assets().FindScene(module_path) != nullptr;
}

void Scene::Preload(const std::string& root) const {
  // Uses Find, not Require, so an unknown name is passed over without a report.
  if (const Node* node = world_->tree.Find(root)) PreloadPictures(*world_, *node);
}

bool Scene::ArePicturesReady(const std::string& root) const {
  const Node* node = world_->tree.Find(root);
  // The qualifier is needed: inside the class, the member of the same name hides the free
  // function.
  return !node || sb::ArePicturesReady(*world_, *node);
}

void Scene::StartFlight(Flight flight) { world_->flights.Start(std::move(flight)); }
void Scene::StopFlight(FlightKind kind, const std::string& object) { world_->flights.Stop(kind, object); }
bool Scene::HasFlights() const { return world_->flights.AnyUnderWay(); }
void Scene::Defer(Callback callback) { world_->ticker.Defer(std::move(callback)); }
Input& Scene::GetInput() const { return world_->input; }
std::size_t Scene::ObjectCount() const { return world_->tree.Size(); }

void Scene::Update(float seconds) {
  // Everything moves before anything calls back, so a callback sees one moment, and what it starts
  // waits for the next update.
  world_->ticker.Advance(seconds);
  world_->flights.Advance(seconds);
  world_->ticker.CallBack();
  world_->flights.CallBack();
  // Comes last, so that it also takes in what the callbacks changed.
  world_->input.RefreshHover();
}

void Scene::Draw(DrawList& list) const { Paint(*world_, list); }
void Scene::SetLevelPaused(bool paused) {
  // World::IsFrozen reads this flag, so it has to be set before the ticker rechecks.
  world_->level_paused = paused;
  world_->ticker.RecheckFrozen();
}

}  // namespace sb
