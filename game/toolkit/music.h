#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

// The one music track: a story theme, the hidden-object or mini-game music, or else a rotation of
// background tracks that never repeats itself.
class Music : public Service {
 public:
  using Service::Service;

  // A track that plays once hands back to the other music at its end.
  void SoundTheme(const std::string& name, bool loop = false);
  void SoundTheme(std::nullptr_t off);
  bool SoundHoTheme(bool play = true);
  bool SoundMgTheme(bool play = true);
  // Whether it acted; nothing while the rotation is forbidden or a scene's music is on.
  std::optional<bool> SoundBackTheme(bool play = true);
  void SoundBackThemeOn(bool allowed);

 private:
  // The music of one kind of scene. A single theme loops; several play in turn.
  struct SceneMusic {
    std::vector<std::string> themes;
    std::optional<std::size_t> current;
  };

  bool SwitchSceneMusic(SceneMusic& music, bool play);
  void PlayNextSceneTheme(SceneMusic& music);
  Callback MusicHandBack();

  std::string track_;
  SceneMusic ho_music_{{"aud_ho_mus"}, {}};
  SceneMusic mg_music_{{"aud_mg_mus"}, {}};
  bool rotation_allowed_ = true;
  bool rotation_on_ = false;
  int last_rotation_track_ = 0;
};

}  // namespace sb
