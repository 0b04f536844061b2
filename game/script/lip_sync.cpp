/*
 * Moves a conversation from phrase to phrase, changing the voice, the talking video and the still
 * face together. The constructor settles the voice list, from the plan or by building names from
 * the phrase numbers, and the scene objects are then looked up by name at each use. `MoveTo` fades
 * out the phrase before and starts the new one, and `RemoveVideos` clears up at the end. Phrases
 * count from 1 while the lists count from 0, so lookups go through the range-checked `Voice` and
 * `Speaker`.
 */
#include "game/script/lip_sync.h"

#include "engine/assets/asset_library.h"
#include "game/core/names.h"
#include "game/hubs.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr float kFadeInTime = 0.275f;
constexpr float kFadeOutTime = 0.3f;

}  // namespace

// `stem_` is built from `room_word_`, and members are initialised in the order the class declares
// them, so `room_word_` must stay declared before it.
LipSync::LipSync(const Context& context, const ConversationPlan& plan)
    : Service(context),
      room_word_(GetObjectName(room.GetCurrent())),
      stem_(room_word_ + "_" + plan.object_name),
      voices_(plan.voc_list),
      speakers_(plan.voc_rules),
      max_number_(plan.max_number),
      has_widget_list_(plan.interface_visible_rool.has_value()) {
  // This must come before the stem is shortened below, because the character's animation is looked
  // up by the full id, such as "anm_hall_nick_2".
  if (voices_.empty()) NameVoicesAfterPhrases(plan.object_name);
  for (int phrase = 1; phrase <= std::ssize(speakers_); ++phrase) {
    if (StillFace(phrase).Exists()) StillFace(phrase).AttachTo(VideoParent(phrase));
  }
  // With a widget list, "nick_1" and "nick_2" share the objects of "nick".
  if (has_widget_list_) stem_ = room_word_ + "_" + NamePart(plan.object_name, 1);
}

// The videos lie beside the character's animation, and get their objects only when they are needed.
void LipSync::NameVoicesAfterPhrases(const std::string& id) {
  const Obj animation = scene["anm_" + stem_];
  // An animation that is drawn in its location's scene has no path of its own.
  const std::string source = animation.Res().starts_with("assets/")
                                 ? animation.Res()
                                 : PlaceModulePath(cmn.ActiveProgress().common.chapter, room.GetCurrent());
  // Keeps the path up to and with its last slash. With no slash, `rfind` gives npos, adding 1
  // wraps it to 0, and the folder is empty.
  const std::string folder = source.substr(0, source.rfind('/') + 1);
  // `max_number_` is one past the last phrase: a value of 4 names the takes 1, 2 and 3.
  for (int phrase = 1; phrase < max_number_; ++phrase) {
    const std::string take = room_word_ + "_" + id + "_" + std::to_string(phrase) + "_voc";
    // The voice goes into the list before `Video(phrase)` is asked for, since that name is derived
    // from it. It stays there even if no video is found.
    voices_.push_back("aud_" + take);
    const std::string resource = folder + "vid_" + take;
    if (Video(phrase).Exists() || !animation.Exists() || !engine.Assets().FindResource(resource)) continue;
    scene.Create(Video(phrase).Name(), ObjectKind::kVideo).SetRes(resource);
  }
}

void LipSync::MoveTo(int phrase) {
  // Past the end of the list both voices can be nullopt and compare equal; the first test lets
  // such a move through, so the last phrase is still ended.
  if (Voice(phrase) && Voice(phrase) == Voice(phrase - 1)) return;  // One take spans both.
  EndPhrase(phrase - 1);
  BeginPhrase(phrase);
}

void LipSync::EndPhrase(int phrase) {
  if (const Obj video = Video(phrase); video.Exists()) {
    ld.SoundVoice(kSoundOff);
    // The last one stays, to fade with the whole character.
    const float alpha = phrase + 1 >= max_number_ ? 1 : 0;
    video.AnimateTo(Prop::kAlpha, alpha, kFadeOutTime, Ease::kIn, [video] { video.Detach(); });
    if (const Obj face = StillFace(phrase); face.Exists()) {
      face.AttachTo(VideoParent(phrase)).AnimateTo(Prop::kAlpha, 1, kFadeInTime, Ease::kOut);
    }
  }
}

void LipSync::BeginPhrase(int phrase) {
  const std::string voice = Voice(phrase).value_or("");
  if (voice.empty()) return;
  const Obj video = Video(phrase);
  if (!video.Exists()) {
    if (const Obj lip_root = LipRoot(phrase); lip_root.Exists()) {
      engine.log.Trace("WARNING: Missing Lipsink >> dlg_" + stem_ + " >> " + video.Name());
      lip_root.Set(Prop::kAnimTag, "").AttachTo("dlg_" + stem_);
    }
    ld.SoundVoice(voice);
    return;
  }

  video.AttachTo(VideoParent(phrase));
  if (phrase == 1) {
    video.SetAlpha(1);
    if (StillMouth().Exists()) StillMouth().SetAlpha(0);
  } else {
    // A new speaker's video fades in from nothing. If the speaker is the same, or the one before
    // is unnamed, the fade starts from the alpha the video already has.
    if (!Speaker(phrase - 1).empty() && Speaker(phrase - 1) != Speaker(phrase)) video.SetAlpha(0);
    video.AnimateTo(Prop::kAlpha, 1, kFadeInTime, Ease::kOut);
  }
  // Picture and sound start together, at the next update.
  video.AnimateTo(Prop::kAng, video.Angle(), 0, Ease::kLinear, [&sounds = ld, video, voice] {
    video.PlayVideo();
    sounds.SoundVoice(voice);
  });
  if (const Obj face = StillFace(phrase); face.Exists()) {
    face.AnimateTo(Prop::kAlpha, 0, kFadeOutTime, Ease::kIn, [face] { face.Detach(); });
  }
}

void LipSync::FadeInStillMouth() {
  if (has_widget_list_ && StillMouth().Exists()) ld.Anim.Light(StillMouth().Name(), true);
}

void LipSync::RemoveVideos() {
  if (has_widget_list_ && StillMouth().Exists()) StillMouth().SetAlpha(1);
  for (int phrase = 1; phrase <= std::ssize(voices_); ++phrase) {
    const Obj video = Video(phrase);
    if (!video.Exists()) continue;
    if (has_widget_list_) {
      ld.Anim.Light(video.Name(), false, [video] { video.Detach(); });
    } else {
      video.Detach();
    }
  }
}

std::optional<std::string> LipSync::Voice(int phrase) const {
  if (phrase < 1 || phrase > std::ssize(voices_)) return std::nullopt;
  return voices_[phrase - 1];
}

std::string LipSync::Speaker(int phrase) const {
  return phrase < 1 || phrase > std::ssize(speakers_) ? "" : speakers_[phrase - 1];
}

Obj LipSync::Video(int phrase) const {
  return scene["vid_" + room_word_ + "_" + ReplacePrefix(Voice(phrase).value_or(""), "aud_", "vid_")];
}

Obj LipSync::LipRoot(int phrase) const {
  const std::string speaker = Speaker(phrase);
  return scene["dlg_" + stem_ + "_lipsing_root" + (speaker.empty() ? "" : "_" + speaker)];
}

Obj LipSync::StillFace(int phrase) const { return scene["spr_" + stem_ + "_voc_" + Speaker(phrase)]; }

Obj LipSync::StillMouth() const { return scene["spr_" + stem_ + "_lipsing"]; }

std::string LipSync::VideoParent(int phrase) const {
  return LipRoot(phrase).Exists() ? LipRoot(phrase).Name() : "dlg_" + stem_;
}

}  // namespace sb
