/*
 * Checks the notification schedule and some text and number helpers of the energy panel and the
 * shop, called on their classes with no game started. The schedule tests fill a
 * NotificationInputs, and DueHours turns the entries of one kind into hours from now for
 * comparison. Fields that a test does not name keep their defaults. The last two tests compare
 * plain return values, with negative and zero input among them.
 */
#include <gmock/gmock.h>

#include "game/port/panels/port_energy_panel.h"
#include "game/port/panels/port_shop.h"
#include "game/port/port_common.h"

namespace sb {
namespace {

constexpr double kHour = 3600;

// The due time of each notification of that kind, in hours.
std::vector<double> DueHours(const NotificationInputs& inputs, const std::string& kind) {
  std::vector<double> hours;
  for (const PhoneNotification& entry : PortCommon::NotificationSchedule(inputs)) {
    // Dividing by kHour turns the entry's seconds into the hours that the expectations use.
    if (entry.type == kind) hours.push_back(entry.time / kHour);
    EXPECT_EQ(entry.header, entry.type);
  }
  return hours;
}

TEST(NotificationSchedule, EnergyRestoreIsDueWhenTheEnergyIsFullAgainThenFourAndEightHoursLater) {
  const NotificationInputs low{
      .energy = 3, .max_energy = 10, .seconds_per_energy = 600, .seconds_to_next_energy = 120};
  const std::vector<std::string> kinds = {"energy_restore", "energy_restore_4hours", "energy_restore_8hours"};
  // From 3 to 10 takes seven points: 120 s for the one under way and 600 s for each of the other
  // six, 3720 s or about 1.03 hours.
  const double full = (6 * 600 + 120) / kHour;
  for (std::size_t i = 0; i < kinds.size(); ++i)
    EXPECT_THAT(DueHours(low, kinds[i]), testing::ElementsAre(full + 4 * i));
  // The last missing point is due in 0 s, so the energy counts as full already and nothing is
  // scheduled.
  const NotificationInputs almost{
      .energy = 9, .max_energy = 10, .seconds_per_energy = 600, .seconds_to_next_energy = 0};
  EXPECT_THAT(DueHours(almost, "energy_restore"), testing::IsEmpty());
}

TEST(NotificationSchedule, RemindersWaitForSevenInTheEvening) {
  struct Case {
    double now_hours;
    double free_in_hours;
    double free_due;     // Hours from now; -1 for none.
    double absence_due;  // Of "absence_game_3".
  };
  const Case cases[] = {
      {17.5, 3, 25.5, 72 + 1.5},  // The free energy comes back after seven: the next day's evening.
      {10, 2, 9, 72 + 9},
      {20, 0, 23, 95},
      {19, 0, -1, 72},  // Free energy that is there now, at seven exactly: nothing to remind of.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now_hours);
    const NotificationInputs inputs{.seconds_to_free_energy = c.free_in_hours * kHour,
                                    .local_seconds_of_day = c.now_hours * kHour};
    const std::vector<double> free = DueHours(inputs, "free_energy");
    if (c.free_due < 0) {
      EXPECT_THAT(free, testing::IsEmpty());
    } else {
      // Hours become seconds and then hours again, so the result may differ by rounding.
      EXPECT_THAT(free, testing::ElementsAre(testing::DoubleNear(c.free_due, 1e-9)));
    }
    EXPECT_THAT(DueHours(inputs, "absence_game_3"),
                testing::ElementsAre(testing::DoubleNear(c.absence_due, 1e-9)));
    EXPECT_THAT(DueHours(inputs, "absence_game_90"), testing::SizeIs(1));
  }
}

TEST(PortScreens, CountdownsAndTheEnergyBar) {
  // Minutes do not roll over into hours here: 61 * 60 + 40 = 3700. The shop's countdown does have
  // an hours field.
  EXPECT_EQ(PortEnergyPanel::CountdownText(3700), "61:40");
  EXPECT_EQ(PortEnergyPanel::CountdownText(-1), "00:00");
  EXPECT_EQ(PortShop::CountdownText(3725), "01:02:05");
  EXPECT_EQ(PortShop::CountdownText(100 * 3600), "100:00:00");
  EXPECT_EQ(PortShop::CountdownText(-1), "00:00:00");
  EXPECT_EQ(PortEnergyPanel::FillWidth(0, 10), 0);
  // Half the energy fills 60, while 30 of 10 stops at the full width instead of growing in
  // proportion.
  EXPECT_EQ(PortEnergyPanel::FillWidth(5, 10), 60);
  EXPECT_EQ(PortEnergyPanel::FillWidth(30, 10), PortEnergyPanel::kFullWidth);
  EXPECT_EQ(PortEnergyPanel::FillWidth(5, 0), 0) << "no maximum draws an empty bar";
}

TEST(PortScreens, OffersAreNumberedFromZeroWithinTheirKind) {
  EXPECT_EQ(PortShop::OfferNumber("lot_1"), 0);
  EXPECT_EQ(PortShop::OfferNumber("lot_5"), 4);
  EXPECT_EQ(PortShop::OfferNumber("energy_3"), 2);
  EXPECT_EQ(PortShop::OfferNumber("free"), 0);
  EXPECT_EQ(PortShop::OfferNumber("free_tutorial"), 0);
}

}  // namespace
}  // namespace sb
