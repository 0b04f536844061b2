#pragma once

#include <functional>
#include <set>
#include <string>

#include "game/context.h"

namespace sb {

// What restoring a half-played scene does with the objects already found.
enum class FoundObjects { kDelete, kDisable, kKeep };

// The play record of hidden-object scenes, kept in each scene's win step. A scene's name is what follows
// "win_"; a task is the third part of an object's name. The panels count down and end the scene.
class HiddenObjects : public Service {
 public:
  // Hears each find with its object, and a picture-list find once more with "" for the object.
  using FoundVisitor = std::function<void(const std::string& task, const std::string& object)>;

  using Service::Service;

  // Starts the record, unless the scene was started before. True when it did.
  bool InitHo(const std::string& ho, bool afresh = false);
  // Restores the look of a half-played scene, once a level. Then runs, for each of the record's groups, the
  // action "<group>_func_end" of the scene's module.
  void ProcessHoStart(const std::string& ho, FoundObjects mode = FoundObjects::kDelete,
                      const FoundVisitor& visit = {});

  // A find of the word list in the current scene. An object counts once.
  void HoTaskFind(const std::string& object, const std::string& task = "", bool no_animation = false,
                  float depth = 1);
  // A find of the picture list; without a silhouette, an item that was dragged onto its place.
  void HoItemFind(const std::string& object, const std::string& silhouette = "", bool no_animation = false);

  // A marked task needs an action in the scene before its object can be found.
  void SetMarkedTask(const std::string& ho, const std::string& task);
  void UnmarkTask(const std::string& ho, const std::string& task);
  bool IsUnmarkedTask(const std::string& ho, const std::string& task) const;
  bool IsMarkedTask(const std::string& ho, const std::string& task) const;  // Also once unmarked.

  bool IsFindedTask(const std::string& ho, const std::string& task) const;
  // Another name for `IsFindedTask`, kept because scripts call both.
  bool IsFoundTask(const std::string& ho, const std::string& task) const;
  int GetFindedTaskCount(const std::string& ho, const std::string& task) const;

 private:
  std::set<std::string> restored_scenes_;
  std::set<std::string> registered_finds_;
};

}  // namespace sb
