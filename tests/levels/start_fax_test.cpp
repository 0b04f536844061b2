#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "levels/level/ho_startfax3/start_fax.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kScene[] = "ho_startfax3";
constexpr char kDoor[] = "gho_reception3_startfax3";
constexpr char kBackground[] = "obj_startfax3_background_root";
constexpr Vec2 kSliderStart[] = {{172, 622}, {950, 122}};

// The slider values at which each thing lies under its shadow, as the wall is drawn.
struct Alignment {
  const char* task;
  StartFax::Values values;
};
constexpr Alignment kAligned[] = {{"aaa", {60, 40}},   {"bbb", {620, 60}},  {"ccc", {180, 360}},
                                  {"ddd", {500, 340}}, {"eee", {90, 250}},  {"fff", {640, 330}},
                                  {"ggg", {250, 120}}, {"hhh", {560, 180}}, {"iii", {30, 380}},
                                  {"jjj", {400, 20}},  {"kkk", {150, 160}}, {"lll", {660, 390}}};

// The fax scene behind the reception's door, read through its saved values.
class StartFaxTest : public StoryTest {
 protected:
  void Enter() {
    StartAt("opn_startfax3", "rm_reception3");
    Click(kDoor);
    ASSERT_EQ(play().Room(), kScene);
  }
  StartFax::Values Saved() const {
    return LoadBoard<StartFax::Values>(cmn().FindEntry("win_startfax3")->state,
                                       [](const StartFax::Values&) { return true; }, {-1, -1});
  }
  // Drags a slider's knob through the pointer to the value.
  void SlideTo(int slider, float value) {
    const std::string knob = "spr_startfax3_slider_" + std::to_string(slider);
    const Vec2 from = obj(knob).Pos();
    const Vec2 to =
        slider == 1 ? Vec2{kSliderStart[0].x + value, from.y} : Vec2{from.x, kSliderStart[1].y + value};
    play().Drag(knob, to);
    play().Settle();
  }
  void Align(const Alignment& alignment) {
    SlideTo(1, alignment.values[0]);
    SlideTo(2, alignment.values[1]);
  }
  std::string Thing(const std::string& task) const { return std::string("spr_startfax3_") + task; }
};

TEST_F(StartFaxTest, TheSlidersPanTheWallAndAThingCanBePickedOnlyUnderItsOutline) {
  Enter();
  EXPECT_EQ(Saved(), StartFax::kMiddle);
  EXPECT_EQ(obj(kBackground).Pos(), (Vec2{517, 384}));
  for (const Alignment& alignment : kAligned)
    EXPECT_FALSE(obj(Thing(alignment.task)).Input()) << alignment.task;

  // Held to the ends of the track, however far the knob is dragged.
  play().Drag("spr_startfax3_slider_1", Vec2{-100, 622});
  play().Settle();
  EXPECT_EQ(Saved()[0], 0);
  EXPECT_FLOAT_EQ(obj(kBackground).Pos().x, -161);

  Align(kAligned[6]);
  EXPECT_TRUE(CanClick(Thing("ggg")));
  EXPECT_EQ(obj("spr_startfax3_ggg_light").Alpha(), 1);
  EXPECT_FALSE(obj(Thing("aaa")).Input());
  Click(Thing("ggg"));
  EXPECT_FALSE(obj("spr_startfax3_ggg_tr").Visible());

  Restart();
  GoTo(kScene);
  EXPECT_EQ(Saved(), kAligned[6].values);
  EXPECT_EQ(obj(kBackground).Pos(), StartFax::BackgroundAt(kAligned[6].values));
  EXPECT_FALSE(obj(Thing("ggg")).Exists() || obj("spr_startfax3_ggg_tr").Visible());
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

TEST_F(StartFaxTest, ADamagedSavedPairOfSlidersStartsInTheMiddle) {
  Enter();
  GoTo("rm_reception3");
  EXPECT_THAT(WarningsAfterPlanting(ProgressType::kStd, "win_startfax3", ToSaved(StartFax::Values{NAN, 9000}),
                                    [this] {
                                      Restart();
                                      GoTo(kScene);
                                    }),
              testing::SizeIs(1));
  EXPECT_EQ(obj(kBackground).Pos(), (Vec2{517, 384}));
}

// The hint with nothing in view pans the wall and both sliders to bring a thing under the glass.
TEST_F(StartFaxTest, TheHintPansTheWallWhenNothingIsInView) {
  Enter();
  // Here no thing of the wall shows through the glass.
  SlideTo(1, 180);
  SlideTo(2, 300);
  const Vec2 before = obj(kBackground).Pos();
  Click("int_button_hint");
  play().Settle();
  EXPECT_NE(obj(kBackground).Pos(), before);
  EXPECT_NE(Saved(), (StartFax::Values{180, 300}));
}

// The last find leaves without a dialog: back in the reception the door is shut again and Sam storms out.
TEST_F(StartFaxTest, TheLastFindGoesBackToTheReceptionWhereSamComesOut) {
  Enter();
  for (const Alignment& alignment : kAligned) {
    Align(alignment);
    Click(Thing(alignment.task));
  }
  play().Settle();
  EXPECT_TRUE(Done("win_startfax3"));
  EXPECT_EQ(play().Room(), "rm_reception3");
  EXPECT_FALSE(obj(kDoor).Exists() && obj(kDoor).Input());
  SkipVideo();
  EXPECT_TRUE(Done("clk_vidangrysam"));
}

}  // namespace
}  // namespace sb
