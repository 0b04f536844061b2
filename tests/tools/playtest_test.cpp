/*
 * Feeds playtest scripts to RunCommands and checks the answers and the state of a small game.
 * Driver builds a SceneGame whose scene comes from Build; Run plays a script and splits its
 * answers into lines, and ValueAfter takes the value out of the last one. Game and scene live on
 * from one Run to the next within a test, so later scripts start where earlier ones stopped.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/input/keys.h"
#include "platform/media/bitmap.h"
#include "tests/support/scene_game.h"
#include "tools/playtest/commands.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A door that locks the game for a second, a key to drag, and a chest under a lid.
class PlaytestTest : public testing::Test {
 protected:
  // The cast holds because the factory given to driver_ makes nothing but a SceneGame.
  SceneGame& TheGame() { return static_cast<SceneGame&>(driver_.GetGame()); }

  void Build(Scene& scene) {
    const auto add = [&](const std::string& name, Vec2 position) {
      return scene.Create(name, ObjectKind::kNode, kLevelRoot)
          .SetPos(position)
          .SetInputRect(Rect::Around({}, {40, 40}));
    };
    add("gfx_door", {100, 100}).On(Event::kPress, [this, &scene] {
      // Unsettled until the timer fires a second later: waiting half a second still finds the room
      // empty, while settle runs on to rm_hall.
      TheGame().is_settled = false;
      scene.Create("tmr_walk", ObjectKind::kTimer, kLevelRoot).StartTimer(1, [this] {
        TheGame().room = "rm_hall";
        TheGame().is_settled = true;
      });
    });
    add("gfx_key", {200, 100}).Set(Prop::kDrag, true).On(Event::kDrop, [this, &scene] {
      // Both rectangles are 40x40, so a drop at 300,300 misses the chest at 500,400 and adds no
      // coin.
      if (scene["gfx_key"].Overlaps("gfx_chest")) TheGame().items.push_back("coin");
    });
    add("gfx_chest", {500, 400}).SetAlpha(0.3f);
    // Created after the chest at the same place, so it lies on top and takes the chest's clicks.
    add("gfx_lid", {500, 400});
  }

  std::vector<std::string> Run(const std::string& script) {
    std::istringstream commands(script);
    std::stringstream answers;
    succeeded_ = RunCommands(driver_, {}, commands, answers);
    std::vector<std::string> lines;
    for (std::string line; std::getline(answers, line);) lines.push_back(line);
    return lines;
  }

  std::string ValueAfter(const std::string& script) {
    const std::vector<std::string> lines = Run(script);
    EXPECT_TRUE(succeeded_) << testing::PrintToString(lines);
    constexpr std::string_view kFront = R"({"ok":true,"value":)";
    // Cuts off the fixed front and the closing brace and leaves the value as JSON, so a text keeps
    // its quotes: "rm_hall".
    return lines.back().substr(kFront.size(), lines.back().size() - kFront.size() - 1);
  }

  bool succeeded_ = false;
  Driver driver_{[this](Engine& engine) {
    return std::make_unique<SceneGame>([this, &engine] { Build(engine.GetScene()); });
  }};
};

TEST_F(PlaytestTest, PlaysThroughTheHitTestAndAnswersQuestions) {
  EXPECT_EQ(ValueAfter("# a comment\n\n  click gfx_door  # another\r\nwait 0.5\nroom"), R"("")");
  EXPECT_EQ(ValueAfter("settle\nroom"), R"("rm_hall")");
  EXPECT_EQ(ValueAfter("drag gfx_key 300,300\nitems"), "[]");
  EXPECT_EQ(ValueAfter("drag gfx_key gfx_chest\nitems"), R"(["coin"])");
  EXPECT_EQ(ValueAfter("get gfx_chest alpha"), "0.3");
  EXPECT_EQ(ValueAfter("get gfx_chest visible"), "true");
  TheGame().record = R"({"steps":{"door":1}})";
  EXPECT_EQ(ValueAfter("profile /steps/door"), "1");

  // Declared before the listener so that it outlives the handler that writes to it.
  std::vector<int> pressed;
  const Subscription listener =
      driver_.GetEngine().bus.Subscribe<Event_Key_Pressed>([&](auto event) { pressed.push_back(event.key); });
  Run("key h\nkey F12\nkey Escape");
  EXPECT_THAT(pressed, ElementsAre('H', keys::kF12, keys::kEscape));
}

TEST_F(PlaytestTest, AFailedCommandSaysWhyAndTheRestStillRun) {
  // Nothing in this test settles the game again, so settle has to run into its time limit.
  TheGame().is_settled = false;
  const std::pair<std::string, const char*> cases[] = {{"click gfx_chest", "reaches gfx_lid"},
                                                       {"click gfx_ghost", "no object gfx_ghost"},
                                                       {"click 1,x", "not a point"},
                                                       {"drag gfx_key", "usage: drag"},
                                                       {"begin ext more", "usage: begin [CHAPTER]"},
                                                       {"begin ext", "no story"},
                                                       {"wait -1", "not a time"},
                                                       {"key hyper", "no key"},
                                                       {"get gfx_door smell", "no property"},
                                                       {"profile /absent", "has no /absent"},
                                                       {"profile absent", "pointer"},
                                                       {"settle", "after 60 s"},
                                                       {"shot /absent/x.png", "cannot write"},
                                                       {"dance", "no command"}};
  for (const auto& [command, reason] : cases) {
    // The room command after each failure must still answer ok, yet the run as a whole counts as
    // failed.
    EXPECT_THAT(Run(command + "\nroom"), ElementsAre(HasSubstr(reason), HasSubstr(R"("ok":true)")))
        << command;
    EXPECT_FALSE(succeeded_) << command;
  }
}

TEST_F(PlaytestTest, ARestartKeepsOnlyWhatIsOnDiskAndTheProblems) {
  ProfileStore& profiles = *driver_.GetPlatform().profiles;
  profiles.AddPlayer("Saved");
  // Saving between the two players is what puts only the first on disk.
  profiles.SaveAll("{}");
  profiles.AddPlayer("Unsaved");
  driver_.GetEngine().log.Error("before the restart");
  driver_["gfx_door"].SetX(7);
  // Back at the 100 that Build gives it, not the 7 set above, so the scene was built anew.
  EXPECT_EQ(ValueAfter("restart\nget gfx_door pos_x"), "100");
  // Asked for again, since `profiles` refers to the store from before the restart.
  EXPECT_THAT(driver_.GetPlatform().profiles->Players(), ElementsAre("Saved"));
  EXPECT_EQ(ValueAfter("problems"), R"(["before the restart"])");
}

TEST_F(PlaytestTest, AShotShowsTheBakedPictures) {
  driver_.GetScene().Load("assets/fixtures/crowd");
  driver_["obj_crowd"].AttachTo(kLevelRoot);
  // The space in the name checks that shot takes the whole rest of its line as the path.
  const Path file = driver_.GetPlatform().folders.data / "a shot.png";
  ValueAfter("shot " + file.string());
  const Bitmap shot = DecodeBitmap(file).value();
  EXPECT_EQ(shot.width, 1366);
  // The picture is 1366 wide and the scene's x = 0 lies 171 pixels in, so the scene's 100,100 is
  // at pixel 271,100.
  EXPECT_NEAR(shot.At(171 + 100, 100).r, 0xCC, 2);
}

}  // namespace
}  // namespace sb
