/*
 * Checks what the desktop services hand to other programs and where they put copies of assets. The
 * headless platform records the commands in its launched list instead of running them, and the
 * wallpaper test passes in launchers that simply report success or failure. Copies are looked for
 * in the user folders, which lie in a temporary place in that test.
 */
#include <gmock/gmock.h>

#include "platform/files/desktop_services.h"
#include "platform/headless/headless_platform.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// Its ending matters below: each copy takes over .otf from the asset, whatever name is asked for.
constexpr char kSomeAsset[] = "assets/fonts/lobster.otf";

TEST(DesktopServices, OpensOnlyWebLinksAndPassesThemAsOneArgument) {
  HeadlessPlatform platform;
  for (const char* url : {"", "--manual", "file:///etc/passwd", "/bin/sh"})
    EXPECT_FALSE(platform.desktop.OpenUrl(url)) << url;
  EXPECT_TRUE(platform.desktop.OpenUrl("https://example.org/; rm x"));
  // One command of two arguments: the space and the semicolon stay inside the link, as no shell
  // splits it.
  EXPECT_THAT(platform.launched, ElementsAre(ElementsAre("xdg-open", "https://example.org/; rm x")));
  EXPECT_FALSE(LaunchDetached({"no-such-program-anywhere"}));
}

TEST(DesktopServices, CopiesOnlyIntoTheDocumentsFolder) {
  HeadlessPlatform platform;
  // The folder part of the name is dropped and the asset's ending added, so ../Keepsake becomes
  // Keepsake.otf in the documents folder.
  EXPECT_TRUE(platform.desktop.CopyToDocuments(kSomeAsset, "../Keepsake"));
  EXPECT_TRUE(exists(platform.folders.documents / "Keepsake.otf"));
  EXPECT_FALSE(platform.desktop.CopyToDocuments("assets/absent", "Keepsake"));
  EXPECT_TRUE(platform.desktop.SetWallpaper(kSomeAsset));
  // The last argument of the command is the copy in the pictures folder, not the asset itself.
  EXPECT_THAT(platform.launched.at(0).back(), EndsWith("/pictures/lobster.otf"));
  EXPECT_THAT(platform.desktop.SaveFile(kSomeAsset, "Tune", Desktop::Shelf::kMusic),
              EndsWith("/music/Tune.otf"));
  // A failed save answers with an empty path.
  EXPECT_EQ(platform.desktop.SaveFile("assets/absent", "Tune", Desktop::Shelf::kPictures), "");
}

// The game saves a wallpaper that the desktop did not take under a name of its own, and says where: the
// desktop's copy must not stay behind as a second, unnamed file.
TEST(DesktopServices, AWallpaperThatNoDesktopTookLeavesNoCopy) {
  TemporaryFolder folder;
  const UserFolders folders = UserFolders::Below(folder.path());
  const Path copy = folders.pictures / "lobster.otf";
  struct Case {
    const char* session;
    bool launches;
  };
  // The two ways to fail: a session that is refused although its launcher would succeed, and a
  // known one whose launcher fails.
  for (const Case& desktop : {Case{"sway", true}, Case{"GNOME", false}}) {
    DesktopServices services(FindAssetRoot(), folders, desktop.session,
                             [&](const DesktopServices::Command&) { return desktop.launches; });
    EXPECT_FALSE(services.SetWallpaper(kSomeAsset)) << desktop.session;
    EXPECT_FALSE(exists(copy)) << desktop.session;
  }
  // A copy that an earlier desktop took stays where that desktop reads it.
  DesktopServices gnome(FindAssetRoot(), folders, "GNOME",
                        [](const DesktopServices::Command&) { return true; });
  // Shares the folders with the GNOME services, so both would use the same path for the copy.
  DesktopServices unknown(FindAssetRoot(), folders, "sway",
                          [](const DesktopServices::Command&) { return true; });
  EXPECT_TRUE(gnome.SetWallpaper(kSomeAsset));
  EXPECT_FALSE(unknown.SetWallpaper(kSomeAsset));
  EXPECT_TRUE(exists(copy));
}

}  // namespace
}  // namespace sb
