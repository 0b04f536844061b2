/*
 * Turns parsed statements into keyframed clips. A compiler takes the statements in order and
 * remembers the clip or shot being written: a `clip` or `shot` statement opens it, and the
 * statements after it add keys to the tracks of the parts they name. Clips each get a draft of
 * their own, while the shots of a video all extend a single one. Drafts are turned into clips only
 * at the end, when it is known which channels they move between them. Idle loops take a simpler
 * path, with one set of tracks and no tags.
 */
#include "tools/bake/clip_script.h"

#include <fmt/core.h>

#include "engine/animation/clip.h"
#include "tools/bake/motions.h"

namespace sb::bake {
namespace {

constexpr float kDefaultFade = 30;
constexpr int kDefaultIdlePeriod = 180;

// Fractions are cut off before the check, so 12.7 gives 12, while 0.5 gives 0 and fails.
int ParseLength(const std::string& text, const SourcePlace& place) {
  const auto frames = static_cast<int>(ParseNumber(text, place));
  if (frames < 1) place.Fail("a length is at least one frame");
  return frames;
}

// A clip while it is being written.
struct Draft {
  ClipData clip;
  std::map<std::string, Pose> start;  // For the parts that do not start at rest.
  std::map<std::string, PartTracks> parts;
};

// Takes the statements of one object in order.
class Compiler {
 public:
  Compiler(TaggedParts parts, std::optional<Vec2> screen_centre)
      : parts_(std::move(parts)), screen_centre_(screen_centre) {}

  void Take(const Statement& statement) {
    const std::string& keyword = statement.words[0];
    if (keyword == "tag") return DeclareTag(statement);
    if (keyword == "clip") return BeginClip(statement);
    // Without a screen centre, `shot` and `say` are not keywords and go on to the code below like
    // the tag of a part.
    if (keyword == "shot" && screen_centre_) return BeginShot(statement);
    if (drafts_.empty())
      statement.place.Fail(screen_centre_ ? "start with a shot or a clip" : "start with: clip NAME FRAMES");
    if (keyword == "say" && screen_centre_) return AddSubtitle(statement);
    // One statement can move several parts: `a,b` adds it to the tracks of both.
    for (const std::string& tag : Split(keyword, ",")) {
      Tracks(drafts_.back(), tag, statement.place).Add(statement, 1, offset_, length_);
    }
  }

  ClipScript Finish() {
    // A channel that one clip moves is held in all of them: if only `open` moves the x of `door`,
    // `Hold` is called for that x in `shut` too, which gains an entry for `door` if it had none.
    // This must be done before the next loop copies the tracks out.
    for (const Draft& source : drafts_) {
      for (const auto& [tag, part] : source.parts) {
        for (const ClipTrack& track : part.Tracks()) {
          for (Draft& draft : drafts_) Tracks(draft, tag, {}).Hold(track.channel);
        }
      }
    }
    for (Draft& draft : drafts_) {
      for (const auto& [tag, part] : draft.parts) draft.clip.parts.push_back({tag, part.Tracks()});
      script_.clips.push_back(std::move(draft.clip));
    }
    return std::move(script_);
  }

 private:
  PartTracks& Tracks(Draft& draft, const std::string& tag, const SourcePlace& place) {
    const auto part = parts_.find(tag);
    if (part == parts_.end()) place.Fail(fmt::format("no part has the tag \"{}\"", tag));
    const Pose& rest = part->second.rest;
    // A part that the draft already has is left alone, so the start pose counts only when the part
    // is first mentioned. Entries of a map stay where they are, so the returned reference survives
    // later additions.
    return draft.parts.try_emplace(tag, rest, draft.start.contains(tag) ? draft.start.at(tag) : rest)
        .first->second;
  }

  // The result points into `drafts_` and is void once another draft is added.
  const Draft* FindDraft(const std::string& name) const {
    const auto found =
        std::ranges::find_if(drafts_, [&](const Draft& draft) { return draft.clip.name == name; });
    return found == drafts_.end() ? nullptr : &*found;
  }

  void DeclareTag(const Statement& statement) {
    const Vec2 pos = statement.words.size() > 2 ? ParsePoint(statement.words[2], statement.place) : Vec2{};
    // A tag that is already known keeps its rest pose and order. A new one without a point rests
    // at the origin.
    parts_.try_emplace(statement.Word(1), TaggedPart{{.pos = pos}});
  }

  void BeginClip(const Statement& statement) {
    const SourcePlace& place = statement.place;
    Draft draft{{.name = statement.Word(1), .frames = ParseLength(statement.Word(2), place)}};
    if (screen_centre_ && !drafts_.empty()) place.Fail("a video has either shots or one clip");
    if (FindDraft(draft.clip.name) != nullptr)
      place.Fail(fmt::format("there already is a clip \"{}\"", draft.clip.name));
    for (std::size_t i = 3; i < statement.words.size(); ++i) {
      const std::string& option = statement.words[i];
      if (option == "loop") {
        draft.clip.loop = true;
      } else if (option == "auto") {
        script_.auto_clip = draft.clip.name;
      } else if (option == "after") {
        // The new draft joins `drafts_` only after its options are read, so a clip cannot come
        // after itself.
        const Draft* earlier = FindDraft(statement.Word(++i));
        if (earlier == nullptr) place.Fail(fmt::format("there is no clip \"{}\" above", statement.words[i]));
        draft.start = FinalPoses(*earlier);
      } else {
        place.Fail(fmt::format("unknown clip option \"{}\" (is a ';' missing?)", option));
      }
    }
    // `offset_` is still 0 here, because a clip is refused once there are shots.
    length_ = static_cast<float>(draft.clip.frames);
    drafts_.push_back(std::move(draft));
  }

  static std::map<std::string, Pose> FinalPoses(const Draft& draft) {
    // Beginning with the start poses carries a part through clips that do not mention it: with `b`
    // after `a` and `c` after `b`, a part moved only in `a` still starts `c` where `a` left it.
    std::map<std::string, Pose> poses = draft.start;
    for (const auto& [tag, part] : draft.parts) {
      ApplyClipPart({tag, part.Tracks()}, static_cast<float>(draft.clip.frames),
                    poses.try_emplace(tag, part.rest()).first->second);
    }
    return poses;
  }

  void BeginShot(const Statement& statement) {
    const SourcePlace& place = statement.place;
    // Drafts without `has_shots` mean that a clip came first.
    if (!drafts_.empty() && !script_.has_shots) place.Fail("a video has either shots or one clip");
    if (drafts_.empty()) drafts_.emplace_back();
    script_.has_shots = true;
    ClipData& clip = drafts_.back().clip;
    // The old end of the clip is where the shot starts. After a first shot of 90 frames, one of 60
    // gets offset 90 and length 60, and the clip grows to 150.
    offset_ = static_cast<float>(clip.frames);
    clip.frames += ParseLength(statement.Word(2), place);
    length_ = static_cast<float>(clip.frames) - offset_;

    ShotCamera from{*screen_centre_};
    std::optional<ShotCamera> to;
    float fade = kDefaultFade;
    for (std::size_t i = 3; i < statement.words.size(); i += 2) {
      const std::string& option = statement.words[i];
      if (option == "fade") {
        fade = ParseNumber(statement.Word(i + 1), place);
      } else if (option == "from" || option == "to") {
        // The numbers are the x and y of the centre, then the zoom. `to` gets a value only when it
        // is written; otherwise the end keys repeat `from` and the camera stands still.
        const std::vector<float> n = ParseNumbers(statement.Word(i + 1), 3, 3, place);
        (option == "from" ? from : to.emplace()) = {{n[0], n[1]}, n[2]};
      } else {
        place.Fail(fmt::format("unknown shot option \"{}\" (is a ';' missing?)", option));
      }
    }
    const std::string& tag = statement.words[1];
    PartTracks& shot = Tracks(drafts_.back(), tag, place);
    AimCamera(shot, from, offset_, ClipEase::kStep);
    AimCamera(shot, to.value_or(from), offset_ + length_, ClipEase::kBoth);
    script_.shots.push_back({tag, from, to.value_or(from), place});
    // A shot with the same tag as the one before gets new camera keys but no fade. A fade never
    // outlasts its shot: 30 frames in a shot of 20 become 20.
    if (tag != shot_tag_) CrossFade(tag, std::min(fade, length_));
  }

  void AimCamera(PartTracks& shot, const ShotCamera& camera, float frame, ClipEase ease) const {
    // The point at the camera's centre lands on the screen's centre, and distances from it grow
    // with the zoom. With the screen centre at x 512, a part resting at 100, and a camera at 200
    // with zoom 2, x is 512 + (100 - 200) * 2 = 312.
    const Vec2 pos = *screen_centre_ + (shot.rest().pos - camera.centre) * camera.zoom;
    const Vec2 scale = shot.rest().scale * camera.zoom;
    shot.AddKey(ClipChannel::kX, {frame, pos.x, ease});
    shot.AddKey(ClipChannel::kY, {frame, pos.y, ease});
    shot.AddKey(ClipChannel::kScaleX, {frame, scale.x, ease});
    shot.AddKey(ClipChannel::kScaleY, {frame, scale.y, ease});
  }

  // Only the shot in front fades, over the other at full strength, so the backdrop never shows through.
  void CrossFade(const std::string& tag, float frames) {
    const auto change = [&](const std::string& part, float from, float begin, float end) {
      PartTracks& tracks = Tracks(drafts_.back(), part, {});
      tracks.AddKey(ClipChannel::kAlpha, {offset_ + begin, from, ClipEase::kStep});
      tracks.AddKey(ClipChannel::kAlpha, {offset_ + end, 1 - from});
    };
    // With a fade of 30, a new shot in front rises from 0 to 1 over frames 0 to 30, and the old
    // one stays at 1 until it drops at 30. Otherwise the new one is at full strength from frame 0
    // while the old one fades out above it. Equal orders count as not in front, and the first shot
    // has nothing to fade from.
    const bool in_front = !shot_tag_.empty() && parts_.at(tag).order > parts_.at(shot_tag_).order;
    change(tag, 0, 0, in_front ? frames : 0);
    if (!shot_tag_.empty()) change(shot_tag_, 1, in_front ? frames : 0, frames);
    shot_tag_ = tag;
  }

  void AddSubtitle(const Statement& statement) {
    const FloatRange frames = ParseFrames(statement.Word(2), statement.place);
    // Subtitle frames count from the start of the shot: 10 to 40 in a shot at offset 90 become 100
    // to 130.
    script_.subtitles.push_back({statement.words[1], static_cast<int>(offset_ + frames.low),
                                 static_cast<int>(offset_ + frames.high)});
  }

  TaggedParts parts_;
  std::optional<Vec2> screen_centre_;
  std::vector<Draft> drafts_;
  ClipScript script_;
  // The tag of the latest shot, empty before the first one.
  std::string shot_tag_;
  float offset_ = 0;  // Where the clip or shot being written starts, and how long it is.
  float length_ = 0;
};

}  // namespace

ClipScript CompileClips(const std::vector<Statement>& statements, TaggedParts parts,
                        std::optional<Vec2> screen_centre) {
  Compiler compiler(std::move(parts), screen_centre);
  for (const Statement& statement : statements) compiler.Take(statement);
  return compiler.Finish();
}

ClipData CompileIdle(const std::vector<Statement>& statements, const std::string& name) {
  ClipData idle{.frames = kDefaultIdlePeriod, .loop = true};
  PartTracks tracks({}, {});
  bool in_step = false;
  for (const Statement& statement : statements) {
    // The tracks are given the period as they are added, so a lone number sets it only as the very
    // first statement.
    if (&statement == &statements.front() && statement.words.size() == 1 &&
        std::isdigit(statement.words[0][0]) != 0) {
      idle.frames = ParseLength(statement.words[0], statement.place);
    } else if (statement.words[0] == "sync") {
      in_step = true;
    } else {
      tracks.Add(statement, 0, 0, static_cast<float>(idle.frames));
    }
  }
  // The remainder lies between 0 and `frames` - 1: a hash of 1000 with 180 frames gives phase 100.
  // `ParseLength` keeps the divisor from being 0.
  if (!in_step) idle.phase = static_cast<int>(std::hash<std::string>{}(name) % idle.frames);
  idle.parts.push_back({"", tracks.Tracks()});
  return idle;
}

}  // namespace sb::bake
