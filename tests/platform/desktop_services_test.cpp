#include <gmock/gmock.h>

#include "platform/headless/headless_platform.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr char kSomeAsset[] = "assets/fonts/lobster.otf";

TEST(DesktopServices, OpensOnlyWebLinksAndPassesThemAsOneArgument) {
  HeadlessPlatform platform;
  for (const char* url : {"", "--manual", "file:///etc/passwd", "/bin/sh"})
    EXPECT_FALSE(platform.desktop.OpenUrl(url)) << url;
  EXPECT_TRUE(platform.desktop.OpenUrl("https://example.org/; rm x"));
  EXPECT_THAT(platform.launched, ElementsAre(ElementsAre("xdg-open", "https://example.org/; rm x")));
  EXPECT_FALSE(LaunchDetached({"no-such-program-anywhere"}));
}

TEST(DesktopServices, CopiesOnlyIntoTheDocumentsFolder) {
  HeadlessPlatform platform;
  EXPECT_TRUE(platform.desktop.CopyToDocuments(kSomeAsset, "../Keepsake"));
  EXPECT_TRUE(exists(platform.folders.documents / "Keepsake.otf"));
  EXPECT_FALSE(platform.desktop.CopyToDocuments("assets/absent", "Keepsake"));
  EXPECT_TRUE(platform.desktop.SetWallpaper(kSomeAsset));
  EXPECT_THAT(platform.launched.at(0).back(), EndsWith("/pictures/lobster.otf"));
  EXPECT_THAT(platform.desktop.SaveFile(kSomeAsset, "Tune", Desktop::Shelf::kMusic),
              EndsWith("/music/Tune.otf"));
  EXPECT_EQ(platform.desktop.SaveFile("assets/absent", "Tune", Desktop::Shelf::kPictures), "");
}

}  // namespace
}  // namespace sb
