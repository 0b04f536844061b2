/*
 * Gives SettingsFromJson texts with one bad field each and checks the complaint passed to the
 * callback, then a good text that must raise none.
 */
#include <gmock/gmock.h>

#include "platform/files/settings_json.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A hand-edited settings file never stops the game: a bad field is named with its range and falls back.
TEST(SettingsJson, ABadFieldIsNamedWithItsRangeAndFallsBack) {
  const Settings defaults;
  const struct {
    std::string text;
    std::string complaint;
  } cases[] = {
      {R"({"gamma": "dark"})",
       "WARNING: the setting gamma in settings.json must be a number from 0 to 1; it keeps "
       "its default"},
      {R"({"fullscreen": "yes"})",
       "WARNING: the setting fullscreen in settings.json must be true or false; it "
       "keeps its default"},
      {R"({"volume_env": 7})",
       "WARNING: the setting volume_env in settings.json must be a number from 0 to 1; it "
       "is taken as 1.0"},
  };
  for (const auto& bad : cases) {
    std::vector<std::string> complaints;
    const Settings read =
        SettingsFromJson(bad.text, [&](const std::string& line) { complaints.push_back(line); });
    // ElementsAre asks for exactly one complaint, so a field missing from the text must not be
    // reported.
    EXPECT_THAT(complaints, ElementsAre(bad.complaint));
    // Both fields end at their defaults in each case, either because the bad value was dropped or
    // because the text never set them.
    EXPECT_EQ(read.gamma, defaults.gamma);
    EXPECT_EQ(read.fullscreen, defaults.fullscreen);
  }
  std::vector<std::string> complaints;
  // The unknown field "later" is passed over without a complaint.
  const Settings good = SettingsFromJson(R"({"gamma": 0.25, "fullscreen": true, "later": 1})",
                                         [&](const std::string& line) { complaints.push_back(line); });
  EXPECT_THAT(complaints, IsEmpty());
  // A quarter is exact in binary, so comparing for equality is sound.
  EXPECT_EQ(good.gamma, 0.25f);
  EXPECT_TRUE(good.fullscreen);
}

}  // namespace
}  // namespace sb
