#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kRecorder[] = "anm_portablecassetterecorder3_hh";
constexpr char kButton[] = "anm_portablecassetterecorder3_use_button";
constexpr char kCassette[] = "anm_portablecassetterecorder3_use_cassett";
constexpr char kPencil[] = "anm_portablecassetterecorder3_use_pencil";

std::string OnIcon(const std::string& part) { return "inv_portablecassetterecorder3_" + part; }

}  // namespace

// Sam's old recorder: its cassette door opens the first time it is looked at; the tangled cassette goes in,
// a pencil winds its tape back, and the lost power button goes into its gap. Then the door shuts and the
// recorder is ready to play.
void DefineCassetteRecorder(const Section& recorder) {
  const Effects pieces_away = {Hide(kButton), Hide(kCassette), Hide(kPencil)};
  Effects ready = pieces_away;
  for (const std::string part : {"opened", "back_inv", "button", "cassete", "pencil"})
    ready.push_back(Hide(OnIcon(part)));
  ready.push_back(Rest(kRecorder, "get_cassetterecord"));
  ready.push_back(Show(OnIcon("back")));
  const Group assemble{
      .steps = {"use_powerbutton3", "use_unwoundcassette", "use_pencil"},
      .show = {pieces_away[0], pieces_away[1], pieces_away[2],
               Play(kRecorder, "get_cassetterecord", "aud_see_pencil_portablecassetterecorder3")},
      .end = ready,
      .enables = {"spr_portablecassetterecorder3_readycassetterecorder",
                  "gfx_portablecassetterecorder3_readycassetterecorder"}};

  // The opening step's name has lost a letter of the recorder's own, and so has everything that it keys.
  recorder.Opening(
      {.name = "portablecasseterecorder3opn",
       .clip = {kRecorder, "clk_cassetterecord", "aud_see_cassettrecord_portablecassetterecorder3"},
       .end = {Rest(kRecorder, "hh_cassetterecord", 0), Show(OnIcon("opened"))},
       .then = {Remark("after_clk_portablecassetterecorder3opn")}});
  for (const auto& [item, animation, clip, mirror] :
       {std::tuple{"powerbutton3", kButton, "use_button_play", "button"},
        std::tuple{"unwoundcassette", kCassette, "use_cassett", "cassete"},
        std::tuple{"pencil", kPencil, "use_pencil", "pencil"}}) {
    recorder.Use({.item = item,
                  .need = {kRecorder, "hh_cassetterecord"},
                  .clip = {animation, clip},
                  .group = assemble,
                  .end = {Show(OnIcon(mirror))}});
  }
  recorder.Take({.item = "readycassetterecorder"});
}

}  // namespace sb
