#pragma once

#include <string>

#include "game/script/zone_puzzle.h"

namespace sb {

class PlaceModule;

struct MiniSceneTraits {
  enum class Panel {
    kItems,  // Pictures: the resources `pictures` + "<key>" + `picture_suffix`.
    kTasks,  // Words: the texts "tsk_<zone>_<key>".
  };

  steps::Names prerequisites;
  int count = 6;  // Of the keys "aaa", "bbb" ...
  Panel panel = Panel::kItems;
  std::string pictures;
  std::string picture_suffix = "_cont";
  std::string reward;    // The item, without "inv_", that flies in from "spr_<scene>_win".
  std::string tutorial;  // Offered at every opening, without "tutorial_".
  float fade = 0.5f;     // Seconds under the general lock as the root comes and goes.
  bool fades_in = false;
  // The search's own name, where it is not the zone's ("mhowallpictureext"): it is won by "win_<scene>",
  // its first showing marks "opn_<scene>" done, and the panel's words and pictures are named after it.
  std::string scene;
};

// A small hidden-object scene inside a zone, won by "win_<scene>", where the scene is named after the zone
// unless its traits say otherwise. It shows whenever the zone is open and the scene playable.
// "obj_<zone>_win_<scene>_root" starts switched off and holds the objects "spr_<zone>_<key>", each with an
// optional shadow "..._sh". A plain list needs no derived class.
class MiniScene : public ZonePuzzle {
 public:
  MiniScene(const steps::Section& zone, MiniSceneTraits traits);

  // Registers the win, the zone's hooks and the restoring of a saved search.
  void Define(steps::ClickRow win);
  // For the `logic` of every prerequisite; it waits for the last of them.
  steps::Effect Unlock();
  // For their `then`: the last one shows the scene at once.
  steps::Act Enter();

 protected:
  // By default a press on an object finds it.
  void Build() override;
  // By default the panel's own hint.
  virtual void ShowHint();
  // Every object that belongs to a key, the one that the panel counts first.
  virtual steps::Names ObjectsOf(const std::string& key) const;
  // At every opening once the panel is up; and when the root has gone again.
  virtual void Shown() {}
  virtual void Hidden() {}

  // Counts the find, and lets the key's objects sparkle away.
  void Find(const std::string& key);
  bool IsFound(const std::string& key) const;
  const steps::Names& Keys() const { return keys_; }
  // The search's name, as the panel and the saved finds know it.
  const std::string& Scene() const { return scene_; }
  std::string Sprite(const std::string& key) const;
  std::string Root() const;

 private:
  enum class Closing { kFast, kFading };

  void PreOpen();
  void PreClose(Closing closing);
  void ShowPanel();
  void MakePanelPictures();
  void Restore();
  void DropUnsoundFinds() const;
  void Remove(const std::string& key) const;
  bool HasItemPanel() const { return traits_.panel == MiniSceneTraits::Panel::kItems; }
  std::string PanelPicture(const std::string& key) const;

  PlaceModule& place_;
  MiniSceneTraits traits_;
  std::string scene_;
  steps::Names keys_;
  bool open_ = false;
};

}  // namespace sb
