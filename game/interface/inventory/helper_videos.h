/*
 * Names the companion's videos singly and gathers them in one array, for code that has to treat
 * them all alike.
 */
#pragma once

#include <array>

// The companion's videos, one for each thing it does.
namespace sb::helper_video {

inline constexpr char kFirst[] = "vid_helper_vid_first";
inline constexpr char kReady[] = "vid_helper_vid_doready";
inline constexpr char kBackToRest[] = "vid_helper_vid_dobackready";
inline constexpr char kJump[] = "vid_helper_vid_dojump";
inline constexpr char kReturn[] = "vid_helper_vid_doreturn";
inline constexpr char kAttention[] = "vid_helper_static";
inline constexpr char kIdle[] = "vid_helper_vid_static_1";
// kIdle is not among these, so code that wants every idle video has to add it.
inline constexpr std::array kIdleVariants = {"vid_helper_vid_static_2", "vid_helper_vid_static_3",
                                             "vid_helper_vid_static_4", "vid_helper_vid_static_5"};
// The size is written out: seven single videos and four variants make 11. A new video needs a new
// entry and a larger size; raising the size alone would leave a null pointer at the end.
inline constexpr std::array<const char*, 11> kAll = {
    kFirst,           kReady,           kBackToRest,      kJump,           kReturn, kAttention, kIdle,
    kIdleVariants[0], kIdleVariants[1], kIdleVariants[2], kIdleVariants[3]};

}  // namespace sb::helper_video
