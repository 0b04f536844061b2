#pragma once

// Compiles the notation for clips, cut-scenes and idle loops (docs/SCENES.md) into keyframes.

#include <map>
#include <string>
#include <vector>

#include "engine/assets/scene_data.h"
#include "tools/bake/parse.h"

namespace sb::bake {

struct TaggedPart {
  Pose rest;
  int order = 0;  // Higher is painted later.
};
using TaggedParts = std::map<std::string, TaggedPart>;

// Where a shot's camera looks, in the video's drawing, and how near.
struct ShotCamera {
  Vec2 centre;
  float zoom = 1;
};

// A shot as written, so that the bake can see what its camera shows.
struct ShotFraming {
  std::string tag;
  ShotCamera from;
  ShotCamera to;  // Glides from `from`; the same when the camera stays.
  SourcePlace place;
};

struct ClipScript {
  std::vector<ClipData> clips;  // A list of shots makes one.
  std::vector<ShotFraming> shots;
  std::string auto_clip;
  std::vector<SubtitleCue> subtitles;
  bool has_shots = false;
};

// A shot's camera aims at `screen_centre`; without one, as in an animation, shots are refused.
ClipScript CompileClips(const std::vector<Statement>& statements, TaggedParts parts,
                        std::optional<Vec2> screen_centre);

// `name` decides the phase.
ClipData CompileIdle(const std::vector<Statement>& statements, const std::string& name);

}  // namespace sb::bake
