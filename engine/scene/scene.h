#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/motion/flight.h"
#include "engine/scene/obj.h"

namespace sb {

class Engine;
struct DrawList;

// The objects that every level starts with, back to front.
inline constexpr char kScreenRoot[] = "screen_root";  // Holds the others; field coordinates.
inline constexpr char kLevelRoot[] = "level_root";    // Rooms and script timers; frozen by a level pause.
inline constexpr char kInterfaceLayer[] = "interface_layer";  // Never paused.
inline constexpr char kInterfaceRoot[] = "interface_root";    // In the interface layer; holds the widgets.
inline constexpr char kDragCarrier[] = "drag_carrier";  // Holds what rides on the pointer; takes no input.

// What scene data says an object does, for the game to turn into handlers.
struct SceneBinding {
  struct Action {
    Event event;
    std::string name;
    std::string argument;
  };
  std::string object;
  std::vector<Action> actions;
  std::string cursor;
  std::string popup;
};

// One level's tree of named objects, with everything that moves it: animations, clips, timers, videos,
// particles, flights and input. Callbacks come from `Update` or from input, never from inside the call
// that asked for them.
class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();

  Obj operator[](std::string name) const;

  // A new object, visible, active and with input on. Where the name is taken, the old object is deleted
  // first.
  Obj Create(const std::string& name, ObjectKind kind = ObjectKind::kNode, const std::string& parent = "");
  // A copy of an object and its subtree with clips and handlers. Each copy is named `rename(original)`.
  Obj Clone(const std::string& source, const std::function<std::string(const std::string&)>& rename,
            const std::string& parent = "");

  // Loads a module's objects, detached unless they name a parent, replacing objects of the same names.
  // Answers one binding for every named object, parents first; none when the module has no scene data.
  std::vector<SceneBinding> Load(const std::string& module_path);
  bool HasSceneData(const std::string& module_path) const;

  // Starts decoding the pictures under `root`, so that they are ready when it shows.
  void Preload(const std::string& root) const;
  // Whether all that `Preload` asks for under `root` is ready to be drawn; true where there is no such
  // object.
  bool ArePicturesReady(const std::string& root) const;

  void StartFlight(Flight flight);
  // Stopping a flight to the cursor leaves the object where it is, under the drag carrier.
  void StopFlight(FlightKind kind, const std::string& object);
  // Whether any flight is still on its way; what rests on the pointer has arrived.
  bool HasFlights() const;

  // Calls back at the next update, whatever is paused or inactive.
  void Defer(Callback callback);

  Input& GetInput() const;
  std::size_t ObjectCount() const;

  void Update(float seconds);
  void Draw(DrawList& list) const;
  void SetLevelPaused(bool paused);

 private:
  std::unique_ptr<World> world_;
};

}  // namespace sb
