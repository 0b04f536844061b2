#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/script/hidden_object_scene.h"

namespace sb {

// How a framed search ends.
enum class SearchEnding {
  kDialog,     // The completion dialog, with the reward picture; the dialog plays the fanfare.
  kDirect,     // No dialog: the scene marks its win and takes the player back by itself, in silence.
  kAnnounced,  // The same, with the fanfare.
};

// Every hidden-object scene of every chapter, framed: over `HiddenObjectScene` it ends either through the
// completion dialog or by itself, and checks a saved search before a visit uses it: finds that are not the
// scene's own, or a scene's own saved fields out of shape, start the search again with one warning. A plain
// search is one line, `DefineSearch({.owner = ..., .reward = ...}, ending)`.
class SearchFrame : public HiddenObjectScene {
 public:
  using HiddenObjectScene::HiddenObjectScene;

  void PreOpen() override;
  void HoComplete() override;

 protected:
  void DefineSearch(HoTraits traits, SearchEnding ending);

  // The objects of each task that a find may name. By default each task has its one object.
  virtual std::map<std::string, std::vector<std::string>> TaskObjects() const;
  // Whether the scene's own saved fields are sound and agree with the finds.
  virtual bool OwnStateIsSound() const { return true; }
  // Puts the scene's own saved fields back to their start.
  virtual void ResetOwnState() {}
  // An ending without the dialog, once the last find is made. By default the scene is won and left.
  virtual void EndWithoutDialog();

  std::string Owner() const { return "rm_" + owner_; }
  std::string OwnerGate() const { return "gho_" + owner_ + "_" + Word(); }
  int FindCount() const { return static_cast<int>(Record().found.size()); }
  bool HasFind(const std::string& task) const;
  // A field of the scene's own in its win step, beside the frame's.
  const SavedValue& OwnField(const std::string& name) const;
  void SetOwnField(const std::string& name, SavedValue value) const;

 private:
  bool FindsAreSound() const;
  void CheckSavedSearch();

  std::string owner_;
  SearchEnding ending_ = SearchEnding::kDialog;
};

}  // namespace sb
