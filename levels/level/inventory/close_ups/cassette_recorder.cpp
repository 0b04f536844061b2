#include "game/script/assembly.h"
#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kRecorder[] = "anm_portablecassetterecorder3_hh";
// The recorder as drawn before it is mended: its body, keys and door, and what has been fitted into it.
constexpr char kWhole[] = "obj_portablecassetterecorder3_whole";

std::string OnIcon(const std::string& part) { return "inv_portablecassetterecorder3_" + part; }
std::string Fitting(const std::string& part) { return "anm_portablecassetterecorder3_use_" + part; }

}  // namespace

// Sam's old recorder: its cassette door opens the first time it is looked at; the tangled cassette goes in,
// a pencil winds its tape back, and the lost power button goes into its gap. Then the door shuts and the
// recorder is ready to play.
void DefineCassetteRecorder(const Section& recorder) {
  // The opening step's name has lost a letter of the recorder's own, and so has everything that it keys.
  recorder.Opening(
      {.name = "portablecasseterecorder3opn",
       .clip = {kRecorder, "clk_cassetterecord", "aud_see_cassettrecord_portablecassetterecorder3"},
       .end = {Rest(kRecorder, "hh_cassetterecord", 0), Show(OnIcon("opened"))},
       .then = {Remark("after_clk_portablecassetterecorder3opn")}});
  Assemble(recorder, {.need = {kRecorder, "hh_cassetterecord"},
                      .parts = {{"powerbutton3", {Fitting("button"), "use_button_play"}, OnIcon("button")},
                                {"unwoundcassette", {Fitting("cassett"), "use_cassett"}, OnIcon("cassete")},
                                {"pencil", {Fitting("pencil"), "use_pencil"}, OnIcon("pencil")}},
                      .finish = {kRecorder, "get_cassetterecord", "aud_see_pencil_portablecassetterecorder3"},
                      .icon_leaves = {OnIcon("opened"), OnIcon("back_inv")},
                      .finished_icon = OnIcon("back"),
                      // The mended recorder that is taken stands in the whole one's place, not over it.
                      .end = {Hide(kWhole)},
                      .enables = {"spr_portablecassetterecorder3_readycassetterecorder",
                                  "gfx_portablecassetterecorder3_readycassetterecorder"}});
  recorder.Take({.item = "readycassetterecorder"});
}

}  // namespace sb
