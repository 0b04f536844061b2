#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/context.h"
#include "game/toolkit/step_condition.h"

namespace sb {

// One video's name, or the names of variants of which each play draws one.
class VideoSet {
 public:
  VideoSet(const char* name) : names{name} {}         // NOLINT(google-explicit-constructor)
  VideoSet(const std::string& name) : names{name} {}  // NOLINT(google-explicit-constructor)
  VideoSet(std::vector<std::string> variants);        // NOLINT(google-explicit-constructor)

  std::vector<std::string> names;
  bool has_variants = false;
};

struct LoopingVideoOptions {
  // The owning place, then the zones that interrupt it. A room given alone brings its own zones.
  std::vector<std::string> owners;
  std::vector<std::string> sfx;  // One for all variants, or one each ("" is silence).
  float min_delay = 0;
  float max_delay = 0;
  StepCondition condition;
  std::vector<std::string> sfx_rnd;  // Each play draws one of these as well.
  std::string root;                  // Holds the variants; by default the owning place.
};

struct LoopingVideo {
  VideoSet videos;
  LoopingVideoOptions options;
  std::optional<std::size_t> now;  // The current variant, once one has been chosen.
  std::string sfx_rnd_now;
  std::string root_last;  // The parent that a detach took it from.
  bool in_play = false;   // Between the start and the end of a play, so that it can be resumed.
};

// Scene videos that play again and again, with a pause between plays, while their place is on screen.
// An operation does nothing while its condition fails, or for a video that was never declared.
class LoopingVideos : public Service {
 public:
  using Service::Service;

  void VidStaticInit(const VideoSet& video, LoopingVideoOptions options);
  // Ties the declared videos to their places; needs the level's place connections.
  void VidStaticInitAll();
  void VidStaticInitNow(const VideoSet& video, std::vector<std::string> owners,
                        const StepCondition& condition = {});

  void VidStaticPlay(const VideoSet& video, const StepCondition& condition = {}, bool keep_variant = false);
  void VidStaticPause(const VideoSet& video, const StepCondition& condition = {});
  void VidStaticContinue(const VideoSet& video, const StepCondition& condition = {});
  void VidStaticReset(const VideoSet& video, const StepCondition& condition = {});
  void VidStaticHide(const VideoSet& video, float seconds = 0.5);
  void VidStaticShow(const VideoSet& video, float seconds = 0.5, std::optional<float> start_alpha = {});
  void VidStaticAttach(const VideoSet& video);
  void VidStaticDetach(const VideoSet& video);

  std::map<std::vector<std::string>, LoopingVideo> VidStaticList;

 private:
  LoopingVideo* FindLoopingVideo(const VideoSet& video, const StepCondition& condition = {});
  void VidStaticCheckDraw(const VideoSet& video, const StepCondition& condition);
};

}  // namespace sb
