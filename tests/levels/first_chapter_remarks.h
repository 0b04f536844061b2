#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

namespace sb {

// The steps of the first chapter whose end may say something on the bar, "bbt_after_<step>": the talks, the
// films, a few takes, the one use that is answered in words, and the close-ups' first openings. Every other
// step of the chapter ends in silence, however it went, and leaves the bar as it was.
inline constexpr std::string_view kFirstChapterRemarksAfter[] = {
    "dlg_entrypoint_nick1",
    "dlg_entrypoint_nick2",
    "clk_vidgrivvel",
    "get_icicle",
    "dlg_toystoreyard1_jonathan1",
    "clk_jonathanstory",
    "dlg_toystoreyard1_jonathan2",
    "dlg_toystoreyard1_jonathan3",
    "get_cassettebutton",
    "use_bone",
    "clk_afterhoroute1",
    "clk_vidsnowmandance",
    "get_bone",
    "dlg_busstop1_driver1",
    "clk_aftermgrepaircar1",
    "dlg_busstop1_driver2",
    "dlg_busstop1_driver3",
    "clk_taxishape1opn",
    "clk_musicbox1opn",
    "clk_brokensnowman1opn",
    "clk_brokenremotecontrol1opn",
    "clk_lostbox1opn",
};

inline bool SpeaksAfter(std::string_view step) {
  return std::ranges::find(kFirstChapterRemarksAfter, step) != std::end(kFirstChapterRemarksAfter);
}

}  // namespace sb
