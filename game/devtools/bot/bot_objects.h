#pragma once

#include "engine/math/geometry.h"

// What the bot must know of the interface by name.
namespace sb::bot_objects {

inline constexpr char kMapClose[] = "obj_map_btn_close";
inline constexpr char kSkipButton[] = "obj_int_button_skip_button";
inline constexpr char kSkipWidget[] = "int_button_skip";
inline constexpr char kVideoSkip[] = "obj_int_dialog_video_skip";
inline constexpr char kStorySkip[] = "obj_int_dialog_story_skip";

inline constexpr Vec2 kOffField{9999, 9999};

}  // namespace sb::bot_objects
