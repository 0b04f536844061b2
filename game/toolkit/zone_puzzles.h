#pragma once

#include <map>
#include <set>
#include <string>

#include "game/context.h"

namespace sb {

struct ZoomPuzzleOptions {
  std::string sfx_zoom_in;
  std::string sfx_zoom_out;
  std::string off_step;  // Once it is done nothing is wired; by default the puzzle's own step.
};

// Small puzzles played on an overlay inside a zone, each known by its "win_" step. The zone "zz_x" holds
// the overlay "obj_x_<step>_zoom" and the click zone "gfx_x_<step>_zone" that opens it. The location
// may have actions "<step>_preopen", "_open", "_preclose" and "_close".
class ZonePuzzles : public Service {
 public:
  using Service::Service;

  void mmgZoomInit(const std::string& step, const ZoomPuzzleOptions& options = {});
  // The same for a small hidden-object scene, which has no mini-game rules around it.
  void mhoZoomInit(const std::string& step, const ZoomPuzzleOptions& options = {});
  // Opens the overlay when it is closed, and closes it when it is open.
  void mmgZoomShow(const std::string& step);
  // Closes an open overlay at once.
  void mmgZoomReset(const std::string& step);

  void mmgZoomMenter(const std::string& step);
  void mmgZoomMleave(const std::string& step);
  void mmgZoomMdown(const std::string& step);

  std::map<std::string, ZoomPuzzleOptions> mmgZoomInitSfx;
  std::set<std::string> mhoZoomInit_zz;

 private:
  void mmgZoomEvents(const std::string& event, const std::string& step);
};

}  // namespace sb
