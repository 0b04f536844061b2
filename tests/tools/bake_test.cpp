/*
 * Each test writes small SVG and text sources into a scratch folder, bakes them, and checks either
 * the errors or the output as AssetLibrary loads it. WriteScene and WriteArt put down the sources,
 * Bake turns them into files under out, and Object and PixelAt look into the result. The picture
 * cache and the output stay in place between two bakes of one test, which is how incremental
 * baking is checked. Each Bake replaces the library, so references taken from Object or Objects
 * end with the next one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/animation/clip.h"
#include "engine/assets/asset_library.h"
#include "engine/video/video_frame.h"
#include "tools/bake/embed.h"
#include "tools/bake/image_file.h"
#include "tools/bake/project.h"

namespace sb::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kModule = "assets/levels/level/rm_a/mod_a";

// Compares by distance, so the errors in x and y together must stay below 0.3 units.
MATCHER_P2(IsNear, x, y, "") { return (arg - Vec2(x, y)).Length() < 0.3f; }

// A project in a scratch folder, baked and then read as the game reads it.
class BakeTest : public testing::Test {
 protected:
  // Tests of one process share the path in root_, so without this a test would find the sources
  // and cache of the one before.
  ~BakeTest() override { fs::remove_all(root_); }

  // `body` starts on line 2.
  void WriteScene(const std::string& body, const std::string& file = "a",
                  const std::string& module = kModule) {
    WriteFile(root_ / "levels" / (file + ".svg"), "<svg data-module='" + module + "'>\n" + body + "</svg>");
  }
  void WriteArt(const std::string& body) { WriteFile(root_ / "art/kit.svg", "<svg>" + body + "</svg>"); }

  // Returns the bake's errors and leaves the library loaded even when there are some, so a test
  // can look at what was still written.
  std::vector<std::string> Bake() {
    // A new store over the same cache folder: drawn() tells of this bake alone, while pictures
    // from earlier bakes can be found again.
    PictureStore pictures(root_ / "cache");
    const BakeReport report = BakeProject(root_, root_ / "out", pictures);
    drawn_ = pictures.drawn();
    assets_.emplace([this](const std::string& path) { return ReadFile(root_ / "out" / path); });
    return report.errors;
  }
  // ASSERT_THAT returns from this helper only; after a failed bake the calling test still runs on.
  void BakeScene(const std::string& body) {
    WriteScene(body);
    ASSERT_THAT(Bake(), IsEmpty());
  }

  const std::vector<ObjectData>& Objects() { return assets_->FindScene(kModule)->objects; }
  const ObjectData& Object(const std::string& name) {
    // An unknown name makes find return the end, so at() gets the size as its index and throws,
    // which fails the test instead of reading past the list.
    return Objects().at(std::ranges::find(Objects(), name, &ObjectData::name) - Objects().begin());
  }
  // Takes a point in the object's own units and returns the colour as alpha, red, green, blue,
  // with the colour already multiplied by alpha. The offset is the picture's middle, so half the
  // size is added to count from its corner. With offset 20,0, size 40x10 and 80 pixels across, the
  // point 20,0 becomes (20,5) * 2 = pixel 40,10.
  std::uint32_t PixelAt(const PictureData& picture, Vec2 point) {
    const Vec2 pixel = (point - picture.offset + picture.size / 2) *
                       (static_cast<float>(picture.pixel_width) / picture.size.x);
    return LoadImage(root_ / "out" / picture.file).At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }

  // The process id keeps test programs that run at the same time out of each other's folder.
  const fs::path root_ = fs::temp_directory_path() / ("snowbound_bake_" + std::to_string(getpid()));
  std::optional<AssetLibrary> assets_;
  int drawn_ = 0;
};

// The unnamed <g> becomes no object; its shift of 50 goes into the positions of the objects inside
// it. An object's position is the middle of its shape unless data-origin or a <use> sets another.
TEST_F(BakeTest, TransformsBecomePosesAndPicturesStayWhereTheyWereDrawn) {
  WriteArt("<rect id='bar' y='-5' width='40' height='10'/>");
  BakeScene(R"svg(<g id="obj_root" transform="translate(100 0) scale(2)"><g transform="translate(0 50)">
      <use id="spr_turned" href="#bar" transform="translate(10 0) rotate(90) scale(-3 3)"/>
      <use id="spr_hinged" href="#bar" x="7" data-origin="40 0"/>
      <circle id="spr_in_place" cx="200" cy="20" r="10"/>
      <rect id="gfx_zone" x="10" y="10" width="20" height="40"/></g></g>)svg");

  EXPECT_THAT(Object("obj_root").pose.scale, IsNear(2, 2));
  const ObjectData& turned = Object("spr_turned");
  EXPECT_THAT(turned.pose.pos, IsNear(10, 50));
  EXPECT_THAT(turned.pose.scale, IsNear(1, 1));
  // The bar's middle is 20,0. Its scale of -3,3 takes that to -60,0 and the turn by 90 degrees to
  // 0,-60. The pose keeps only the turn, so the mirrored scale has to be in the picture and its
  // offset.
  EXPECT_THAT(Transform::Of({}, {1, 1}, turned.pose.angle).Apply(turned.picture->offset), IsNear(0, -60));
  // The bar is 40x10 and shows at 3 * 2 = 6 times that, 240x60, with two pixels to a unit.
  // Comparing the product leaves open which way round the picture is stored.
  EXPECT_EQ(turned.picture->pixel_width * turned.picture->pixel_height, 480 * 120)
      << "sharp at six times its size";
  // The origin counts from the <use>: 7 + 40 = 47. The bar's middle lies at 7 + 20 = 27, hence the
  // offset of -20.
  EXPECT_THAT(Object("spr_hinged").pose.pos, IsNear(47, 50));
  EXPECT_THAT(Object("spr_hinged").picture->offset, IsNear(-20, 0));
  EXPECT_THAT(Object("spr_in_place").pose.pos, IsNear(200, 70));
  EXPECT_THAT(Object("spr_in_place").picture->offset, IsNear(0, 0));
  EXPECT_THAT(Object("gfx_zone").pose.pos, IsNear(20, 80));
  // The rectangle is relative to the zone's middle, so it starts at minus half its width and
  // height.
  EXPECT_EQ(Object("gfx_zone").input_rect, (Rect{-10, -20, 20, 40}));
  EXPECT_EQ(Objects().size(), 5) << "a zone draws nothing";
}

TEST_F(BakeTest, SceneryKeepsItsPaintingOrderAndNeverTakesInput) {
  BakeScene(R"svg(<g id="rm_a"><rect width="9" height="9"/>
      <circle id="spr_key" r="9" data-press="get:key"/><circle id="spr_plain" r="9"/>
      <rect width="9" height="9"/><rect x="900" y="300" width="9" height="9"/>
      <g id="spr_box"><circle r="9"/><rect id="gzz_a_b" width="9" height="9" data-off=""/></g></g>)svg");

  // Names starting with ~ are the pieces made from plain artwork, numbered through their parent.
  // The two rects after spr_plain lie far apart and give two pieces, both painted before spr_box.
  std::vector<std::string> order;
  for (const ObjectData& object : Objects()) order.push_back(object.name + (object.input ? " on" : ""));
  EXPECT_THAT(order, ElementsAre("rm_a on", "~rm_a.1", "spr_key on", "spr_plain", "~rm_a.2", "~rm_a.3",
                                 "spr_box on", "gzz_a_b"));
  EXPECT_EQ(Object("spr_key").bindings.at(0).argument, "key");
  // Mask points are fractions of the picture. The corner point is about 0.68 from the middle and
  // the circle reaches only 0.5, so a click there must miss.
  const HitMask& mask = *assets_->FindMask(*Object("spr_key").picture);
  EXPECT_TRUE(mask.Covers({.5, .5}));
  EXPECT_FALSE(mask.Covers({.02, .02}));
}

// The library and the scene both define #ink, red in one and blue in the other, so a mix-up of ids
// shows in the colour.
TEST_F(BakeTest, PicturesKeepInheritedPaintLibraryIdsAndGroupOpacity) {
  WriteArt(
      "<linearGradient id='ink'><stop stop-color='#f00'/></linearGradient><rect id='tile' width='9' "
      "height='9' fill='url(#ink)'/>");
  BakeScene(R"svg(<linearGradient id="ink"><stop stop-color="#00f"/></linearGradient>
      <g id="obj_root" fill="url(#ink)" opacity=".5">
        <g id="spr_large"><use href="#tile"/><rect x="300" y="300" width="9" height="9"/>
          <g opacity=".2"><rect x="100" width="9" height="9"/><rect x="100" width="9" height="9"/></g></g>
        <radialGradient id="soft"><stop/><stop offset="1" stop-opacity="0"/></radialGradient>
        <circle id="spr_speck" r="3" fill="url(#soft)"/></g>)svg");

  const PictureData& picture = *Object("spr_large").picture;
  EXPECT_EQ(PixelAt(picture, {4, 4}), 0xffff0000) << "the library's own #ink";
  // Still opaque: the root's opacity of .5 must not be painted into a child's picture.
  EXPECT_EQ(PixelAt(picture, {304, 304}), 0xff0000ff);
  // Opacity applies to the group as a whole: .2 * 255 = 51 = 0x33. Applied to each of the two
  // overlapping rects it would give .36, or 0x5c.
  EXPECT_EQ(PixelAt(picture, {104, 4}), 0x33000033);
  EXPECT_TRUE(Object("spr_speck").picture);
}

// The piece is the one thing to be drawn. The others are hidden, transparent, switched off, a
// zone, or named in data-without, where ? stands for one character; spr_ring must be found even
// inside obj_shelf. All of them lie apart from the piece, so drawing one would widen the picture:
// spr_find_a alone would stretch it from 20 to 180.
TEST_F(BakeTest, AMiniatureOfAPlaceShowsItAsItFirstLooks) {
  BakeScene(R"svg(<defs><g data-res="assets/x/mini" data-without="spr_find_? spr_ring">
      <use href="#obj_board"/></g></defs>
      <g id="obj_board">
        <rect id="spr_piece" width="20" height="20" fill="#f00"/>
        <rect id="spr_note" x="40" width="20" height="20" fill="#00f" data-visible="0"/>
        <rect id="spr_glow" x="80" width="20" height="20" fill="#0f0" opacity="0"/>
        <rect id="spr_later" x="80" width="20" height="20" fill="#0f0" data-off=""/>
        <rect id="gfx_a_zone" x="120" width="20" height="20"/>
        <g id="spr_find_a"><rect x="160" width="20" height="20" fill="#ff0"/></g>
        <rect id="spr_find_b" x="-40" width="20" height="20" fill="#ff0"/>
        <g id="obj_shelf"><rect id="spr_ring" x="-80" width="20" height="20" fill="#ff0"/></g></g>)svg");

  const PictureData& mini = *assets_->FindResource("assets/x/mini")->picture;
  EXPECT_EQ(PixelAt(mini, {10, 10}), 0xffff0000);
  // Only the piece is drawn: the picture ends where it does.
  EXPECT_NEAR(mini.size.x, 20, 1);
  // The finds that a miniature leaves out are still in the place.
  EXPECT_TRUE(Object("spr_find_a").picture);

  // A pattern that matches no object is an error, so a renamed find can't slip back into the
  // picture. The line given is where the element starts, not the one its data-without stands on.
  WriteScene(R"svg(<defs><g data-res="assets/x/mini"
      data-without="spr_find_?? spr_piece"><use href="#obj_board"/></g></defs>
      <g id="obj_board"><rect id="spr_piece" width="20" height="20" fill="#f00"/></g>)svg");
  EXPECT_THAT(Bake(), ElementsAre(HasSubstr("a.svg:2: error: data-without names \"spr_find_??\"")));
}

TEST_F(BakeTest, AClipAndAFrameDecideTheWholeLook) {
  BakeScene(
      R"svg(<g id="anm_box"><g data-tag="lid" transform="translate(10 0)"/><g data-tag="key" opacity="0"/><metadata>
      clip open 60; lid move 0,-30 0-20; lid move 5,0 40-60; lid ang 0=0 60=90/lin; key reveal
      clip rattle 30; lid shake
      clip rattle_open 30 after open; lid shake</metadata></g>)svg");

  // Both lookups are dereferenced, so a clip must have a part even for a tag its own script never
  // names, such as the key in rattle.
  const auto pose = [&](const char* clip, const char* tag, float frame) {
    // Starts from values that no clip here gives, so anything the clip leaves unset shows up.
    Pose result{.pos = {-1, -1}, .angle = -1, .alpha = -1};
    ApplyClipPart(*FindClipPart(*FindClip(Object("anm_box").clips, clip), tag), frame, result);
    return result;
  };
  // Frame 30 lies between the two moves: the first is complete and the second has not begun, so
  // the lid is at 10,0 plus 0,-30.
  EXPECT_THAT(pose("open", "lid", 30).pos, IsNear(10, -30));
  // A quarter of the way to 90 degrees is 22.5, or pi/8; the pose counts angles the other way
  // round from the script.
  EXPECT_FLOAT_EQ(pose("open", "lid", 15).angle, -kPi / 8);
  // A frame past the end holds the last one, and the shake leaves no shift behind.
  EXPECT_THAT(pose("rattle", "lid", 999).pos, IsNear(10, 0));
  EXPECT_EQ(pose("rattle", "key", 0).alpha, 0);
  // A clip marked `after open` starts from where open ends: 10 + 5 across, -30 up, and the key
  // revealed. Plain rattle starts from the drawing, where the key is transparent.
  EXPECT_THAT(pose("rattle_open", "lid", 0).pos, IsNear(15, -30));
  EXPECT_EQ(pose("rattle_open", "key", 0).alpha, 1);
}

TEST_F(BakeTest, ANamedCutScenePansFadesAndSpeaks) {
  BakeScene(R"svg(<defs><g id="vid_intro" data-res="assets/intro">
      <rect data-tag="near" x="-171" width="1366" height="768"/><rect data-tag="far" x="-171" width="1366" height="768"/><metadata>
      shot near 100 to 600,400,2
      shot far 100 fade 20; say str_hello 10-50
      shot near 100 fade 20</metadata></g></defs>)svg");

  const VideoData& video = *assets_->FindResource("assets/intro")->video;
  const auto alphas = [&](float frame) {
    std::vector<VideoSprite> sprites;
    CollectVideoFrame(video, frame, sprites);
    std::vector<float> result;
    for (const VideoSprite& sprite : sprites) result.push_back(sprite.alpha);
    return result;
  };
  // Three shots of 100 frames; the fades overlap their neighbours and add no length.
  EXPECT_EQ(video.clip.frames, 300);
  for (const float frame : {0, 150, 300}) EXPECT_THAT(alphas(frame), ElementsAre(1)) << frame;
  // Frames 110 and 210 are 10 frames into a fade of 20, so one of the two sprites is at 10/20 = .5
  // while the other stays opaque.
  for (const float frame : {110, 210}) EXPECT_THAT(alphas(frame), ElementsAre(1, .5)) << frame;
  std::vector<VideoSprite> sprites;
  // Frame 100 is the end of the first pan. Sprite points count from the picture's middle, so
  // 600,400 is 600 - 512 = 88 across and 400 - 384 = 16 down.
  CollectVideoFrame(video, 100, sprites);
  // The picture's middle is the drawing's 512,384; its 600,400 is at the centre of the screen, and twice as
  // large.
  EXPECT_THAT(sprites.at(0).transform.Apply({88, 16}), IsNear(512, 384));
  EXPECT_THAT(sprites.at(0).transform.Apply({89, 16}), IsNear(514, 384));
  // The 10-50 counts from the start of its shot, so the line is spoken from 110 to 150; counted
  // from the start of the video it would already show at 30.
  EXPECT_EQ(SubtitleAt(video, 30), "");
  EXPECT_EQ(SubtitleAt(video, 130), "str_hello");
}

TEST_F(BakeTest, OnlyWhatChangedIsDrawnAgainAndStaleFilesGo) {
  WriteArt("<circle id='ball' r='5'/>");
  WriteScene("<circle id='spr_other' r='7'/>", "b", "assets/other");
  BakeScene("<use id='spr_a' href='#ball' x='1'/><use id='spr_b' href='#ball' x='50'/>");
  // Has to be a copy, as the next Bake destroys the library that holds the string.
  const std::string old_file = Object("spr_a").picture->file;
  EXPECT_EQ(Object("spr_b").picture->file, old_file);

  WriteArt("<circle id='ball' r='6'/><circle id='unused' r='8'/>");
  ASSERT_THAT(Bake(), IsEmpty());
  // Neither the unused shape nor the untouched spr_other in the second scene may add to the count.
  EXPECT_EQ(drawn_, 2) << "the two users of #ball";
  EXPECT_FALSE(fs::exists(root_ / "out" / old_file));

  fs::remove(root_ / "levels/b.svg");
  ASSERT_THAT(Bake(), IsEmpty());
  EXPECT_EQ(drawn_, 0);
  EXPECT_EQ(assets_->FindScene("assets/other"), nullptr);
}

// Names must be unique within a level, across its scenes, so obj_taken clashes with another file
// while obj_a in the menu does not.
TEST_F(BakeTest, BadDataIsRefusedWithFileAndLine) {
  WriteScene("<g id='obj_taken'/>", "0", "assets/levels/level/rm_b/mod_b");
  WriteScene("<g id='obj_a'/>", "1", "assets/levels/menu/rm_c/mod_c");  // Another level: no clash.
  const std::pair<const char*, const char*> cases[] = {
      {"<g id='obj_a'>\n</rect>", "malformed"},
      {"\n<g id='obj_taken'/>", "already defined at levels/0.svg:2"},
      {"\n<g id='obj_a' data-pres='x'/>", "data-pres means nothing"},
      {"\n<g id='obj_a' data-visible='no'/>", "cannot be \"no\""},
      {"<g id='obj_a'>\n<path data-press='x'/></g>", "plain artwork"},
      {"<g id='obj_a'>\n<path fill='url(#nowhere)'/></g>", "#nowhere"},
      {"<g id='anm_a'><metadata>clip c 9\nlid nudge</metadata></g>", "tag \"lid\""},
      {"\n<circle id='pfx_a' r='2' data-fx='rat 3'/>", "\"rat\""},
      {"\n<circle r='2'/>", "outside any object"},
      {"<defs><g id='vid_a' data-res='assets/v'><rect data-tag='p' width='1024' height='768'/><metadata>\n"
       "shot p 10</metadata></g></defs>",
       "at 0% of the shot of \"p\" the screen's -169"},
      {"<defs><g id='vid_a' data-res='assets/v'><rect data-tag='p' x='-171' width='1366' height='768'/>"
       "<metadata>\nshot p 10 to 700,384,1.2</metadata></g></defs>",
       "of the shot of \"p\" the screen's 1193,2 shows"},
  };
  for (const auto& [body, message] : cases) {
    WriteScene(body);
    // ElementsAre with one matcher also demands that a fault gives exactly one error, with no
    // others following from it.
    EXPECT_THAT(Bake(), ElementsAre(AllOf(StartsWith("levels/a.svg:3: error: "), HasSubstr(message))))
        << body;
  }
}

// A level or upright line has a bounding box without height or width, and a gradient measured in
// that box then paints nothing. The gradients #metal and #bent, which takes its units from #metal,
// are measured so; #lit gets userSpaceOnUse through #lamp and works.
TEST_F(BakeTest, AStraightStrokeThatItsGradientCannotPaintIsRefused) {
  WriteArt(
      "<linearGradient id='metal' x2='1' y2='1'><stop stop-color='#ccc'/><stop offset='1'/></linearGradient>"
      "<linearGradient id='lit' href='#lamp'/><linearGradient id='lamp' gradientUnits='userSpaceOnUse' "
      "x2='40'><stop stop-color='#ff0'/></linearGradient><linearGradient id='bent' href='#metal'/>");
  // The cases cover compact path numbers, where 1.5.0 is 1.5 and .0, several strokes on one line,
  // and a stroke inherited from a group.
  const std::pair<const char*, const char*> refused[] = {
      {"\n<path id='spr_a' d='M-16-44h32' stroke='url(#metal)'/>", "<path id=\"spr_a\">"},
      {"\n<line id='spr_a' x1='3' x2='3' y2='50' stroke='url(#metal)'/>", "<line id=\"spr_a\">"},
      {"\n<polyline id='spr_a' points='0,5 10,5 30,5' stroke='url(#metal)'/>", "<polyline"},
      {"<g id='spr_a' stroke='url(#metal)'>\n<path d='M0 0v20M0 30v5'/></g>", "this <path>"},
      {"\n<path id='spr_a' d='m10 10 5 0 1.5.0Z' stroke='url(#bent)'/>", "#bent"},
  };
  for (const auto& [body, named] : refused) {
    WriteScene(body);
    // The message has to name the culprit and both ways out.
    EXPECT_THAT(Bake(), ElementsAre(AllOf(StartsWith("levels/a.svg:3: error: "), HasSubstr(named),
                                          HasSubstr("userSpaceOnUse"), HasSubstr("solid colour"))))
        << body;
  }
  // The curve and the arc start and end at the same height yet bulge in between, so comparing end
  // points is not enough to refuse a path. The last path's own plain stroke overrides the group's
  // gradient.
  const char* passed[] = {
      "<path id='spr_a' d='M0 0l40 20' stroke='url(#metal)'/>",
      "<path id='spr_a' d='M0 0c0 5 10 5 10 0' stroke='url(#metal)'/>",
      "<path id='spr_a' d='M0 0a5 5 0 0 1 10 0' stroke='url(#metal)'/>",
      "<path id='spr_a' d='M0 9h40' stroke='url(#lit)' stroke-width='4'/>",
      "<path id='spr_a' d='M0 0h40v9h-40z' fill='url(#metal)' stroke='url(#metal)'/>",
      "<g id='spr_a' stroke='url(#metal)'><path d='M0 0h40' stroke='#888'/></g>",
  };
  for (const char* body : passed) {
    WriteScene(body);
    EXPECT_THAT(Bake(), IsEmpty()) << body;
  }
}

TEST_F(BakeTest, TextsGoToTheirTablesAndAnIdIsDefinedOnce) {
  // A row splits at its first =, so the text keeps the second one, and the two characters \n in
  // the file become a line break.
  WriteFile(root_ / "game/a.strings", "# Greetings\n\nstr_a = One = 1\\nTwo\n");
  WriteFile(root_ / "levels/b_ce.strings", "str_b=Extra\nstr_a = Again\n");
  // The second str_a is reported and dropped: the first definition stays, and the rest of the file
  // still reaches its table.
  EXPECT_THAT(Bake(), ElementsAre(StartsWith("levels/b_ce.strings:2: ")));
  EXPECT_EQ(assets_->ReadStrings("assets/strings"), (StringRows{{"str_a", "One = 1\nTwo"}}));
  EXPECT_EQ(assets_->ReadStrings("assets/strings_ce"), (StringRows{{"str_b", "Extra"}}));
}

TEST_F(BakeTest, EmbeddedArtIsIgnoredAndStripsWithoutATrace) {
  WriteArt("<linearGradient id='ink'><stop/></linearGradient><circle id='ball' r='5' fill='url(#ink)'/>");
  WriteScene("<use id='spr_a' href='#ball'/>");
  const std::string plain = *ReadFile(root_ / "levels/a.svg");
  std::vector<std::string> errors;
  // The embedded copy must bring along what the art refers to, here the gradient that fills the
  // ball.
  const std::string embedded = EmbedArt("a.svg", plain, LoadLibrary(root_, errors));
  EXPECT_THAT(embedded, HasSubstr("id=\"ink\""));
  EXPECT_EQ(StripArt(embedded), plain);

  WriteFile(root_ / "levels/a.svg", embedded);
  WriteArt("<circle id='ball' r='50'/>");
  ASSERT_THAT(Bake(), IsEmpty());
  // The library's new radius of 50 counts, giving a width of about 100; the copy embedded in the
  // scene would give about 10.
  EXPECT_GT(Object("spr_a").picture->size.x, 99);
}

TEST_F(BakeTest, AFileCutShortAnywhereIsRefused) {
  BakeScene("<circle id='spr_a' r='5' data-idle='sway'/>");
  const std::string bytes = Encode(*assets_->FindScene(kModule));
  // Tries every length from empty to one byte short; the whole file is left out because it must
  // decode.
  for (std::size_t size = 0; size < bytes.size(); ++size)
    EXPECT_FALSE(Decode<SceneData>(bytes.substr(0, size))) << size;
}

}  // namespace
}  // namespace sb::bake
