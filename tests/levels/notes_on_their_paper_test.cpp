#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_data.h"
#include "game/core/names.h"
#include "levels/level/places.h"
#include "levels/levelext/places.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

constexpr std::string_view kNote = "note";
constexpr std::string_view kOpenNote = "_note_big";

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Every note that a player reads, in every place and close-up of both chapters: its words are text objects
// set from the string tables, so that they come in the game's own faces and wrap as the other notes do, and
// each of their lines, laid out in those faces, stays on the note's paper.
class NotesOnTheirPaper : public GameFixture {
 protected:
  // The module's notes, each with the text objects that hang under it.
  std::vector<std::pair<std::string, std::vector<std::string>>> NotesOf(const std::string& module) {
    std::vector<std::pair<std::string, std::vector<std::string>>> notes;
    const SceneData* data = engine().Assets().FindScene(module);
    if (!data) return notes;
    std::vector<int> note_of(data->objects.size(), -1);
    for (std::size_t i = 0; i < data->objects.size(); ++i) {
      const ObjectData& object = data->objects[i];
      if (object.parent >= 0) note_of[i] = note_of[object.parent];
      if (object.kind != ObjectKind::kText && object.name.find(kNote) != std::string::npos) {
        note_of[i] = static_cast<int>(notes.size());
        notes.push_back({object.name, {}});
      } else if (note_of[i] >= 0 && object.kind == ObjectKind::kText) {
        notes[note_of[i]].second.push_back(object.name);
      }
    }
    // A note that is read open must carry its words; a closed one, or a part of a note, may have none.
    std::erase_if(notes,
                  [](const auto& note) { return note.second.empty() && !note.first.ends_with(kOpenNote); });
    return notes;
  }

  void ExpectEachOnItsPaper(const std::vector<std::string>& modules) {
    for (const std::string& module : modules) {
      const auto notes = NotesOf(module);
      if (notes.empty()) continue;
      scene().Load(module);
      for (const auto& [note, texts] : notes) {
        ++checked;
        EXPECT_FALSE(texts.empty()) << note << " has its words drawn into its picture";
        const Rect paper = obj(note).BoundsIn();
        for (const std::string& text : texts) {
          EXPECT_NE(obj(text).ShownText(), obj(text).Text()) << text << " shows its id";
          const Rect lines = obj(text).BoundsIn();
          EXPECT_TRUE(Holds(paper, lines))
              << text << " runs off " << note << ": lines from (" << lines.x << ", " << lines.y << ") to ("
              << lines.x + lines.w << ", " << lines.y + lines.h << "), paper from (" << paper.x << ", "
              << paper.y << ") to (" << paper.x + paper.w << ", " << paper.y + paper.h << ")";
        }
      }
    }
  }

  int checked = 0;
};

// The places of both chapters, and the close-ups of their compound items.
std::vector<std::string> ModulesWithNotes() {
  std::vector<std::string> modules = {"assets/levels/level/mod_level_inv",
                                      "assets/levels/levelext/mod_levelext_inv"};
  for (const std::string& place : StoryPlaceNames()) modules.push_back(PlaceModulePath("level", place));
  for (const std::string& place : BonusPlaceNames()) modules.push_back(PlaceModulePath("levelext", place));
  return modules;
}

TEST_F(NotesOnTheirPaper, InEveryPlaceAndCloseUp) {
  Start();
  ExpectEachOnItsPaper(ModulesWithNotes());
  EXPECT_GT(checked, 20) << "the notes were found";
}

}  // namespace
}  // namespace sb
