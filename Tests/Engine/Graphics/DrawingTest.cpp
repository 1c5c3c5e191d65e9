/*
 * Draws small scenes without a visible window and compares single pixels of the captured picture
 * with the colour expected at a world point. Most tests load a scene from YAML text, capture it
 * and read pixels through the fixture's helpers; a capture is a snapshot, so a change shows only
 * after the next one. The later text tests drive a layout, a draw list and sometimes a renderer
 * directly, to watch uploads and atlas pages. The last test counts allocations over warm frames
 * and leaves a screenshot behind.
 */
#include <fstream>
#include <set>

#include "Engine/Assets/Catalog.h"
#include "Engine/Assets/Scenes.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Tests/Support/AllocationCounter.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};
// The colour the tests expect where nothing is drawn and the camera sets no other background.
const Pixel kNight = Pixel::From(Palette::kNight);

class DrawingTest : public EngineTest {
 protected:
  void SetUp() override { MountGameAssets(); }

  // The text goes right behind `Children:`, so it must begin with a line break and be indented as
  // a YAML list.
  void Load(std::string_view children) {
    MountFiles({{"scene", Format("!Scene\nChildren:{}", children)}});
    Scenes::LoadFirst("scene");
  }

  static Ref<SceneObject> Find(std::string_view name) { return SceneGraph::MainScene().Find(name); }

  void Capture() { screen = application.CaptureScreen(); }

  // Reads the last capture, so `Capture` must come first. Screen points count y from the bottom
  // and bitmap rows from the top: with 100 rows, a point at y = 0.5 is read from row 99.
  Pixel At(Vec2 world) const {
    const Vec2 point = Camera::MainView().WorldToScreen(world);
    return screen.At(FloorToInt(point.x), screen.Height() - 1 - FloorToInt(point.y));
  }

  Application application{{.Windowless = true}};
  Bitmap screen;
};

TEST_F(DrawingTest, SpritesFollowPivotFlipTintAndSlices) {
  Load(R"(
  - {SpriteRenderer: {Sprite: test.flag}}
  - {Position: [0, -2], SpriteRenderer: {Sprite: test.flag, FlipX: true, FlipY: true}}
  - {Position: [5, 0], SpriteRenderer: {Sprite: test.disc, Color: FF0000}}
  - {Position: [5, 0], SpriteRenderer: {Sprite: test.disc, Color: 0000FF, Blend: Additive}}
  - {Position: [-5, 3], SpriteRenderer: {Sprite: test.frame, Size: [8, 2]}})");
  Capture();

  EXPECT_EQ(At({0.5F, 0.75F}), kRed);
  EXPECT_EQ(At({1.9F, 0.1F}), kBlue);
  EXPECT_EQ(At({2.1F, 0.1F}), kNight);
  // Flips mirror about the pivot: the red point at (0.5, 0.75) goes to (-0.5, -0.75), and the
  // position then lowers it by 2.
  EXPECT_EQ(At({-0.5F, -2.75F}), kRed);
  // Blue added to red gives magenta; plain blending would leave blue.
  EXPECT_EQ(At({5, 0}), (Pixel{255, 0, 255, 255}));
  // The frame is 8 wide around x = -5, so its left edge is at -9. The border is still there 0.03
  // units in, and must have ended 0.15 units in although the sprite is stretched.
  EXPECT_EQ(At({-8.97F, 3}), Pixel::From(Palette::kLantern));
  EXPECT_EQ(At({-8.85F, 3}), Pixel::From(Palette::kPanel)) << "the border was stretched";
}

TEST_F(DrawingTest, OrderComesBeforeHierarchyAndBothMayChange) {
  Load(R"(
  - {Name: Red, SpriteRenderer: {Sprite: test.disc, Color: FF0000}}
  - {Name: Blue, SpriteRenderer: {Sprite: test.disc, Color: 0000FF}}
  - {Name: White, SpriteRenderer: {Sprite: test.disc, Order: -1}})");
  // The three discs lie on one another at the origin, so a fresh capture shows there which one is
  // on top.
  const auto top = [&] { return Capture(), At({}); };

  EXPECT_EQ(top(), kBlue);
  // Red and Blue share an order, so the later sibling covers the earlier one.
  Find("Red")->SetAsLastSibling();
  EXPECT_EQ(top(), kRed);
  const Ref<SpriteRenderer> white = Find("White")->GetComponent<SpriteRenderer>();
  white->SetSortingOrder(1);
  EXPECT_EQ(top(), kWhite);
  white->SetComponentEnabled(false);
  Find("Red")->Destroy();
  EXPECT_EQ(top(), kBlue);
}

TEST_F(DrawingTest, MaskClipsOnlyMaskedSprites) {
  Load(R"(
  - {Scale: [4, 2], SpriteMask: {}}
  - {Name: Chip, Position: [0, 1], SpriteRenderer: {Sprite: test.disc, Masked: true}})");
  Capture();
  // The disc sits across the mask's upper edge: y = 0.8 is inside the mask and y = 1.2 outside,
  // where the disc shows only once it is no longer masked.
  EXPECT_EQ(At({0, 0.8F}), kWhite);
  EXPECT_EQ(At({0, 1.2F}), kNight);

  Find("Chip")->GetComponent<SpriteRenderer>()->SetMasked(false);
  Capture();
  EXPECT_EQ(At({0, 1.2F}), kWhite);
}

TEST_F(DrawingTest, LineJoinsItsWorldPointsAndBlendsItsColours) {
  Load(R"(
  - Position: [3, 3]
    LineRenderer: {Points: [[0, 0], [4, 0], [4, 4]], Width: 0.4, StartColor: FF0000, EndColor: 0000FF})");
  Capture();
  // The object's position of [3, 3] must not move the points. This one lies just before the first
  // point, so the line reaches beyond its ends.
  EXPECT_EQ(At({-0.1F, 0}), kRed);
  EXPECT_EQ(At({4, 4.1F}), kBlue);
  // The corner is 4 units along a line of 8, so its colour is half red: about 128.
  EXPECT_NEAR(At({4.1F, -0.1F}).r, 128, 2);
  // Half the width is 0.2, so 0.25 from the middle is already outside.
  EXPECT_EQ(At({2, 0.25F}), kNight);
}

TEST_F(DrawingTest, CameraLetterboxesAndConvertsPoints) {
  Load(R"(
  - {Position: [10, 5], Camera: {Size: 2, Background: White}}
  - {Position: [10, 7], Scale: 2, SpriteRenderer: {Sprite: test.disc, Color: FF0000}})");
  application.Resize(1024, 768);
  Capture();

  const Ref<Camera> camera = Camera::Main();
  // A 16:9 view 1024 wide is 576 high, which leaves (768 - 576) / 2 = 96 rows for each bar.
  EXPECT_EQ(camera->View().Pixels, (Rect{{0, 96}, {1024, 672}}));
  // `Size` is half the height in units: the view around y = 5 runs from 3 to 7. So y = 4 lies at
  // (4 - 3) / 4 = 0.25 of it.
  EXPECT_LT(Distance(camera->ScreenToWorld({512, 672}), {10, 7}), 0.001F);
  EXPECT_LT(Distance(camera->WorldToViewport({10, 4}), {0.5F, 0.25F}), 0.001F);
  // The disc's centre is on the view's upper edge, so without clipping its upper half would cover
  // the bar. Row 95 is the bar's last, row 96 the view's first.
  EXPECT_EQ(screen.At(512, 95), kBlack) << "a sprite spilled into the bar";
  EXPECT_EQ(screen.At(512, 96), kRed);
  EXPECT_EQ(screen.At(0, 671), kWhite);
}

TEST_F(DrawingTest, ShrunkPicturesAreSmoothAndHaveNoDarkFringe) {
  Load(R"(
  - {Camera: {Background: White}}
  - {Scale: 1.37, Rotation: 20, SpriteRenderer: {Sprite: test.disc}}
  - {Name: Stripes, Position: [4, 0], Scale: 0.31, SpriteRenderer: {}})");
  // Columns of black and white average to about 128. Shrinking without averaging would pick out
  // single columns and leave the tolerance of 4.
  Bitmap stripes(256, 256, kWhite);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; x += 2) stripes.At(x, y) = kBlack;
  }
  const std::shared_ptr<Sprite> sprite = Sprite::FromBitmap(stripes);
  Find("Stripes")->GetComponent<SpriteRenderer>()->SetSprite(sprite.get());
  Capture();

  for (int step = -100; step <= 100; ++step) {
    const float x = static_cast<float>(step) / 100;
    // A white disc on white must not be seen at all: a darker pixel along its edge would be the
    // fringe.
    ASSERT_GE(At({x, 0.3F}).r, 254);
    ASSERT_NEAR(At({4 + x * 0.3F, 0}).r, 128, 4);
  }
}

TEST_F(DrawingTest, APictureThatIsDrawnIntoIsUploadedAgainOnlyWhereItChanged) {
  Load(R"(
  - {Camera: {Background: White}}
  - {Name: Board, Scale: 4, SpriteRenderer: {}})");
  // 128 pixels at 100 to the unit, four times as large: a pixel is 0.04 units, and the top row is at 2.56.
  const auto page = std::make_shared<Texture>(Bitmap(128, 128, kBlack));
  const Sprite sprite(page, {.Size = {128, 128}});
  Find("Board")->GetComponent<SpriteRenderer>()->SetSprite(&sprite);
  Capture();
  // Paints eight rows through two edits of four, then captures once, so that both edits wait for
  // the same upload. An edit is given the rows that are about to be written.
  const auto paint = [&](int top) {
    for (const int from : {top, top + 4}) {
      Bitmap& pixels = page->Edit({.Left = 0, .Top = from, .Width = 128, .Height = 4});
      for (int y = from; y < from + 4; ++y) {
        for (int x = 0; x < 128; ++x) pixels.At(x, y) = kRed;
      }
    }
    Capture();
  };
  // Two edits between two frames, near the top and near the bottom: only their rows are sent again.
  for (const int top : {8, 112}) {
    paint(top);
    EXPECT_EQ(At({0, 2.56F - 0.04F * static_cast<float>(top + 4)}), kRed) << top;
  }
  // This is the point from the first round, row 8 + 4, read after the second round's upload.
  EXPECT_EQ(At({0, 2.56F - 0.04F * 12}), kRed) << "the rows sent before stay";
  // The origin falls on row 64, which neither round painted.
  EXPECT_EQ(At({0, 0}), kBlack);
  page->Edit() = Bitmap(128, 128, kWhite);
  Capture();
  EXPECT_EQ(At({0, 0}), kWhite) << "an edit of unknown rows uploads them all";
}

TEST_F(DrawingTest, PictureIsReadOnlyWhenShownAndADamagedOneIsReportedOnce) {
  folder.Write("Broken/torn.png", "not a picture");
  // The sprite's size is written in its own file, apart from the damaged picture.
  folder.Write("Broken/torn.sprite", "Size: [40, 20]");
  Catalog::Mount(folder.Path() / "Broken");
  Load("\n  - {SpriteRenderer: {Sprite: torn}}");
  // A step without a capture shows nothing, so the picture must not have been read and the log
  // stays empty.
  application.Step(kFrameTime);
  EXPECT_TRUE(log.Entries().empty());

  Capture();
  Capture();
  // Two captures were made, but the report must not repeat in each frame.
  EXPECT_EQ(log.Take("torn.png"), 1);
  EXPECT_EQ(At({}), kNight);
}

TEST_F(DrawingTest, ListBatchesNeighboursAndTellsWhenNothingMoved) {
  Load(R"(
  - {Name: Moving, SpriteRenderer: {Sprite: test.disc}}
  - {Position: [1, 0], SpriteRenderer: {Sprite: test.disc, Color: Bad}}
  - {Position: [50, 0], SpriteRenderer: {Sprite: test.flag}}
  - {Position: [2, 0], SpriteRenderer: {Sprite: test.disc}})");
  application.Step(kFrameTime);
  // A copy, to be compared with the lists of later frames.
  const DrawList first = application.LastDrawList();
  // Discs of different tint share a batch. The flag at x = 50 is far outside the view; if it were
  // listed, it would stand between the discs and split them.
  EXPECT_EQ(first.Batches().size(), 2U) << "the background and the discs";

  application.Step(kFrameTime);
  EXPECT_TRUE(application.LastDrawList().LooksLike(first));
  // Even a move of 0.01 units must count as a change.
  Find("Moving")->SetLocalPosition({0, 0.01F});
  application.Step(kFrameTime);
  EXPECT_FALSE(application.LastDrawList().LooksLike(first));
}

TEST_F(DrawingTest, TextIsPaintedInItsColoursAndHiddenTextIsNot) {
  Load(R"(
  - WorldLabel: {Text: "I<color=#FF0000>I<color=#00000000>I", FontSize: 800, Bold: true, Color: White})");
  Capture();
  EXPECT_EQ(At({-2.25F, 0}), kWhite);
  EXPECT_EQ(At({0, 0}), kRed);
  // The third letter's colour has zero alpha, so the background shows where it would be.
  EXPECT_EQ(At({2.25F, 0}), kNight);
}

TEST_F(DrawingTest, ALabelDrawsItsFirstCharactersWhereTheWholeTextPutsThem) {
  Load(R"(
  - Name: Screen
    Canvas: {}
    Children:
      - {Name: Typed, Label: {Text: "I<b>I</b><color=#FF0000>I</color>I", FontSize: 400, Bold: true, Color: White}})");
  Label& label = *Find("Screen/Typed")->GetComponent<Label>();
  // Finds the middle of a character from its box in the layout and reads the capture there. The
  // index counts characters from 0 without the tags, so 2 is the red one.
  const auto middleOf = [&](int index) {
    const Vec2 point = label.Rectangle().LocalToScreen(label.Layout().Characters()[index].Box.Center());
    return screen.At(FloorToInt(point.x), screen.Height() - 1 - FloorToInt(point.y));
  };
  label.SetShownCharacters(2);
  Capture();
  // The box is that of the whole text, so a label that centred only its two shown characters would
  // miss this point.
  EXPECT_EQ(middleOf(1), kWhite);
  EXPECT_EQ(middleOf(2), kNight);
  EXPECT_EQ(middleOf(3), kNight);
  label.SetShownCharacters(TextLayout::kAllCharacters);
  Capture();
  EXPECT_EQ(middleOf(2), kRed);
  EXPECT_EQ(middleOf(3), kWhite);
}

TEST_F(DrawingTest, TextLooksTheSameAfterTheGlyphAtlasHasStartedAfresh) {
  Load(R"(
  - {Name: Label, WorldLabel: {Text: "ЖШЩЮMW\nФЫQGOD", FontSize: 60}})");
  Capture();
  const Bitmap before = screen;
  // The scales run from 1/24 to 150/24 = 6.25, so the glyphs are wanted at many sizes and crowd
  // the atlas until it starts again. Back at scale 1, the picture must match to the pixel.
  for (int step = 1; step <= 150; ++step) {
    Find("Label")->SetLocalScale(Vec2{1, 1} * (static_cast<float>(step) / 24));
    application.Step(kFrameTime);
  }
  Find("Label")->SetLocalScale({1, 1});
  Capture();
  EXPECT_TRUE(screen == before);
}

TEST_F(DrawingTest, NewGlyphsUploadOnlyTheirPartOfTheAtlasAndShowAsAWholeUploadWould) {
  const Window window("text", 600, 200, Window::Mode::Offscreen);
  // The second renderer gets a window of its own and is first used at the end, when the atlas
  // already holds every glyph of the test.
  const Window other("text", 600, 200, Window::Mode::Offscreen);
  Renderer renderer(window.Handle());
  TextLayout layout;
  layout.SetStyle({.FontSize = 12});
  layout.SetBox({{}, {600, 200}});
  DrawList list;
  // Returns the picture of one text. Layout and list are reused, so only the text and the renderer
  // differ between calls.
  const auto draw = [&](Renderer& target, std::string_view text) {
    layout.SetText(text);
    list.Begin({}, {{}, {600, 200}});
    layout.Draw(list, Palette::kWhite);
    return target.Capture(list, 600, 200);
  };
  std::u32string many;
  for (char32_t each = U'\u4E00'; each < U'\u4E00' + 400; ++each) many += each;

  draw(renderer, "ЖШЩ");
  size_t before = renderer.UploadedBytes();
  const Bitmap grown = draw(renderer, "ЖШЩЮMW");
  // The counter only grows, so the difference is what this one draw sent: less than a square of 64
  // x 64 pixels.
  EXPECT_LT(renderer.UploadedBytes() - before, 64 * 64 * sizeof(Pixel)) << "three glyphs, not the page";
  // More new glyphs at once than the page keeps a record of.
  before = renderer.UploadedBytes();
  const Bitmap crowded = draw(renderer, Utf8::Encode(many));
  EXPECT_GT(renderer.UploadedBytes() - before, 0U);

  Renderer fresh(other.Handle());
  // The first renderer built its copy of the atlas from partial uploads, this one starts with
  // none. Equal pictures show that no part was left out.
  EXPECT_TRUE(draw(fresh, "ЖШЩЮMW") == grown);
  EXPECT_TRUE(draw(fresh, Utf8::Encode(many)) == crowded);
}

TEST_F(DrawingTest, AFrameThatShowsMoreGlyphsThanTheAtlasKeepsDrawsThemOnceAndWhatIsTooLargeIsSaidOnce) {
  // Some five pages of large glyphs, all on show at once.
  std::u32string many;
  for (char32_t each = U'\u4E00'; each < U'\u4E00' + 500; ++each) many += each;
  TextLayout layout;
  layout.SetStyle({.FontSize = 100});
  layout.SetText(Utf8::Encode(many));
  layout.SetBox({{}, {10'000, 10'000}});
  DrawList list;
  // Lays the text into a new list and returns the distinct textures it uses, which here are the
  // atlas pages. The pointers serve only for comparison.
  const auto pagesDrawn = [&] {
    list.Begin({}, {{}, {10'000, 10'000}});
    layout.Draw(list, Palette::kWhite);
    std::set<const Texture*> pages;
    for (const DrawList::Batch& batch : list.Batches()) pages.insert(batch.Source.get());
    return pages;
  };
  const std::set<const Texture*> first = pagesDrawn();
  EXPECT_GT(first.size(), 4U);
  RunFrames();
  // Glyphs drawn afresh would land on other pages, so equal sets mean that the old ones were used
  // again.
  EXPECT_EQ(pagesDrawn(), first) << "every glyph was drawn again";

  layout.SetStyle({.FontSize = 256});
  // The glyph stands twice in the text and the text is drawn twice, yet one message must come of
  // it.
  layout.SetText("\uFDFD \uFDFD");
  static_cast<void>(pagesDrawn());
  static_cast<void>(pagesDrawn());
  EXPECT_EQ(log.Take("larger than a page of glyphs"), 1);
}

TEST_F(DrawingTest, TheAtlasKeepsThePageOfAGlyphThatIsDrawnInEveryFrameWhileOthersFillUp) {
  DrawList list;
  const auto pagesDrawn = [&](TextLayout& layout) {
    list.Begin({}, {{}, {10'000, 10'000}});
    layout.Draw(list, Palette::kWhite);
    std::set<const Texture*> pages;
    for (const DrawList::Batch& batch : list.Batches()) pages.insert(batch.Source.get());
    return pages;
  };
  const auto layoutOf = [](std::u32string_view text) {
    auto layout = std::make_unique<TextLayout>();
    layout->SetStyle({.FontSize = 200});
    layout->SetText(Utf8::Encode(text));
    layout->SetBox({{}, {10'000, 10'000}});
    return layout;
  };
  const auto kept = layoutOf(U"ЖШЩЮMW");
  const std::set<const Texture*> first = pagesDrawn(*kept);
  // More pages than a frame may fill before it draws glyphs again, a page or so in each frame.
  for (char32_t start = U'\u4E00'; start < U'\u4E00' + 20 * 30; start += 30) {
    RunFrames();
    ASSERT_EQ(pagesDrawn(*kept), first);
    std::u32string others;
    for (char32_t each = start; each < start + 30; ++each) others += each;
    pagesDrawn(*layoutOf(others));
    ASSERT_EQ(pagesDrawn(*kept), first) << "drawn again after " << (start - U'\u4E00') << " others";
  }
}

TEST_F(DrawingTest, WarmFrameOfTheGalleryAllocatesNothing) {
  Scenes::LoadFirst("test.gallery");
  // The first 120 frames let buffers and caches grow to their lasting size. The counter is made
  // only afterwards, so it sees just the 60 frames that follow.
  for (int frame = 0; frame < 120; ++frame) application.Step(kFrameTime);
  const AllocationCounter allocations;
  for (int frame = 0; frame < 60; ++frame) application.Step(kFrameTime);
  EXPECT_EQ(allocations.Count(), 0U);

  // The picture is for people to look at; nothing checks it. Writing it allocates, so it has to
  // come after the count is read.
  const std::filesystem::path screenshots = Paths::ReadOnlyData().parent_path() / "Screenshots";
  std::filesystem::create_directories(screenshots);
  std::ofstream(screenshots / "gallery.png", std::ios::binary) << AsText(application.CaptureScreen().ToPng());
}

}  // namespace
}  // namespace lk
