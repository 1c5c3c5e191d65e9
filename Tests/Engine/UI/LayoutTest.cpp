/*
 * Builds small screens from YAML, lets the engine lay them out and compares the rectangles with
 * numbers that follow from the template. The fixture puts the given children under a canvas, runs
 * frames so that the layout settles, and then looks objects up by name. Rectangles are compared as
 * left, top, width and height, measured downward as a designer would, although the engine's own
 * heights grow upward. Later tests change a label or a rectangle and check what updates at once,
 * what waits for a frame, and how text too long for its box is cut.
 */
#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Text/WorldLabel.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

class Layout : public EngineTest {
 protected:
  void Show(std::string_view yaml) {
    MountGameAssets();
    // The text must be a YAML list indented to fit under Children. Format turns the doubled braces
    // into a plain pair, an empty canvas.
    MountFiles({{"screen", Format("!Template\nCanvas: {{}}\nChildren:\n{}", yaml)}});
    screen = Instantiate(Catalog::Load<SceneObject>("screen"));
    RunFrames();
  }

  UIRect& RectOf(std::string_view name) const { return UIRect::Of(*screen->Find(name)); }

  /// Left, top, width and height, from the top left of the parent.
  std::array<float, 4> Box(std::string_view name) const {
    const UIRect& rect = RectOf(name);
    // The top edge is max.y, because heights grow upward. Subtracting it from the parent's max.y
    // turns it into a distance down from the parent's top.
    const Vec2 topLeft = rect.Owner().LocalPosition() + Vec2{rect.LocalRect().min.x, rect.LocalRect().max.y};
    return {topLeft.x - rect.ParentArea().min.x, rect.ParentArea().max.y - topLeft.y, rect.Width(), rect.Height()};
  }

  Ref<SceneObject> screen;
};

auto Is(float left, float top, float width, float height) {
  return testing::Pointwise(testing::FloatNear(0.01F), std::array{left, top, width, height});
}

TEST_F(Layout, AnchorsPlaceRectangles) {
  Show(R"(
  - {Name: Fills, Image: {}}
  - {Name: Centred, UIRect: {Size: [200, 100]}}
  - {Name: Band, UIRect: {Size: [0, 100], Margin: [60, 0]}}
  - {Name: Corner, UIRect: {Anchor: BottomRight, Size: [200, 100], Position: [-10, 20]}}
  - {Name: Header, UIRect: {Anchor: StretchTop, Size: [0, 80], Margin: [1, 2, 3, 4]}}
  - {Name: Half, UIRect: {AnchorMin: [0.5, 0], AnchorMax: [1, 1]}}
)");
  // The canvas measures 1920 by 1080. Band has no width of its own and stretches between its
  // margins, 1920 - 2 × 60 = 1800. Corner ends 10 from the right and 20 from the bottom, so its
  // left is 1920 - 10 - 200 = 1710. Header's margins are left, top, right and bottom, which leaves
  // 1920 - 1 - 3 = 1916.
  EXPECT_THAT(Box("Fills"), Is(0, 0, 1920, 1080));
  EXPECT_THAT(Box("Centred"), Is(860, 490, 200, 100));
  EXPECT_THAT(Box("Band"), Is(60, 490, 1800, 100));
  EXPECT_THAT(Box("Corner"), Is(1710, 960, 200, 100));
  EXPECT_THAT(Box("Header"), Is(1, 2, 1916, 80));
  EXPECT_THAT(Box("Half"), Is(960, 0, 960, 1080));
}

TEST_F(Layout, ARectangleStaysWhereItIsMovedAndFollowsItsParentFromThere) {
  Show(R"(
  - Name: Parent
    UIRect: {Anchor: Stretch}
    Children: [{Name: Child, UIRect: {Anchor: TopRight, Size: [10, 10]}}]
)");
  RectOf("Child").Owner().SetLocalPosition({900, 500});
  // The parent's top right corner is at (960, 540) from its centre, so the offset from the anchor
  // is (900 - 960, 500 - 540). After the parent shrinks to 200, that offset still holds and the
  // left edge is 200 - 60 - 10 = 130.
  EXPECT_EQ(RectOf("Child").AnchoredPosition(), (Vec2{-60, -40}));
  RunFrames();
  RectOf("Parent").SetSize(Axis::Horizontal, 200);
  EXPECT_THAT(Box("Child"), Is(130, 40, 10, 10));
}

TEST_F(Layout, LinesShareTheirRoom) {
  Show(R"(
  - UIRect: {Size: [1000, 100]}
    HorizontalLayout: {Padding: 10, Spacing: 20, Align: BottomLeft}
    Children:
      - {Name: Fixed, UIRect: {Size: [140, 30]}}
      - {Active: false, UIRect: {Size: [140, 30]}}
      - {UIRect: {IgnoreLayout: true, Size: [140, 30]}}
      - {Name: One, UIRect: {Grow: 1}}
      - {Name: Three, UIRect: {Grow: 3}}
  - UIRect: {Size: [100, 100]}
    VerticalLayout: {Align: Center, Stretch: true}
    Children: [{Name: Middle, UIRect: {Size: [20, 20]}}]
)");
  EXPECT_THAT(Box("Fixed"), Is(10, 60, 140, 30));
  // Padding takes 20, two gaps 40 and Fixed 140, so 800 of the 1000 remain and are shared 1 to 3
  // as 200 and 600. The inactive child and the one that ignores the layout take neither room nor a
  // gap.
  EXPECT_THAT(Box("One"), Is(170, 10, 200, 80));
  EXPECT_THAT(Box("Three"), Is(390, 10, 600, 80));
  EXPECT_THAT(Box("Middle"), Is(0, 40, 100, 20));

  // Moving a child does not by itself start a new layout, so the position lasts over the following
  // frames until a rebuild is asked for.
  RectOf("Fixed").Owner().SetLocalPosition({});
  RunFrames();
  EXPECT_EQ(RectOf("Fixed").Owner().LocalPosition(), Vec2{}) << "a tween is not fought";
  RectOf("Fixed").RebuildLayout();
  EXPECT_THAT(Box("Fixed"), Is(10, 60, 140, 30));
}

TEST_F(Layout, AGridWrapsAndItsRectangleFitsIt) {
  Show(R"(
  - Name: Grid
    UIRect: {Anchor: TopLeft, Size: [250, 0], Fit: Height}
    GridLayout: {CellSize: [100, 50], Spacing: 10, Padding: 5}
    Children: [{Image: {}}, {Name: Second, Image: {}}, {Name: Third, Image: {}}]
)");
  // Inside the padding 240 remain, enough for two cells of 100 and a gap of 10, so the third
  // starts a new row. The height is 5 + 50 + 10 + 50 + 5 = 120.
  EXPECT_THAT(Box("Grid"), Is(0, 0, 250, 120));
  EXPECT_THAT(Box("Second"), Is(115, 5, 100, 50));
  EXPECT_THAT(Box("Third"), Is(5, 65, 100, 50));
}

TEST_F(Layout, ABoxFitsItsTextAtOnceOnRequestButNotWhileItsCanvasIsOff) {
  Show(R"(
  - Name: Box
    Canvas: {}
    UIRect: {Fit: Both, MaxSize: [300, 0]}
    VerticalLayout: {Padding: 10}
    Children: [{Name: Text, Label: {Text: Fog}}]
)");
  Label& label = *screen->GetComponentInChildren<Label>();
  int announcements = 0;
  label.OnPreRender.Add(&label, [&] { ++announcements; });
  const Vec2 oneWord = RectOf("Box").Size();
  EXPECT_EQ(oneWord, RectOf("Text").Size() + (Vec2{20, 20}));

  Canvas& canvas = *RectOf("Box").OwnParts().canvas;
  // While the canvas is off, frames must neither resize the box for the new text nor announce a
  // rendering.
  canvas.SetComponentEnabled(false);
  label.SetText("Fog rolls over the moor and hides the path");
  RunFrames();
  EXPECT_EQ(RectOf("Box").Size(), oneWord);
  EXPECT_EQ(announcements, 0);

  // The rebuild is asked of the label, yet it also resizes the box around it, without a frame and
  // with the canvas still off. The width stops at the limit of 300 and the text wraps. A limit of
  // 0, as for the height, sets none.
  label.Rectangle().RebuildLayout();
  EXPECT_EQ(RectOf("Box").Width(), 300);
  EXPECT_GT(label.Layout().Lines().size(), 1U);
  EXPECT_EQ(label.Layout().Style().FontSize, label.FontSize());
  EXPECT_FALSE(label.Overflows());
  canvas.SetComponentEnabled(true);
  RunFrames(3);
  EXPECT_EQ(announcements, 1);
}

TEST_F(Layout, TextThatDoesNotFitAtTheSmallestSizeEndsInAnEllipsisInsideItsBox) {
  Show(R"(
  - {Name: Date, UIRect: {Size: [240, 56]}, Label: {FontSize: 24, Align: Center, VerticalAlign: Middle}}
  - {Name: Line, UIRect: {Size: [240, 56]}, Label: {FontSize: 34, Wrap: false}}
  - {Name: Typed, UIRect: {Size: [240, 56]}, Label: {FontSize: 34, Wrap: false, Shrink: false}}
  - Name: Sign
    WorldLabel: {Size: [240, 56], FontSize: 24}
)");
  std::string date;
  while (date.size() < 1'000'000) date += "12.05.2026 <b>21:14</b> ";
  const std::pair<const char*, std::string> cases[] = {{"Date", date}, {"Line", "Туман съедает тропу, ёлки и эхо"}};
  for (const auto& [name, text] : cases) {
    Label& label = *screen->Find(name)->GetComponent<Label>();
    label.SetText(text);
    RunFrames();
    // The label keeps the full text and reports that it overflows, while its layout holds the cut
    // text, which fits.
    EXPECT_EQ(label.Text(), text);
    EXPECT_TRUE(label.Overflows()) << name;
    EXPECT_THAT(label.Layout().PlainText(), testing::EndsWith("…")) << name;
    EXPECT_FALSE(label.Layout().Overflows()) << name;
    // The ellipsis takes 3 bytes, so more than 6 means that real text stands before it.
    EXPECT_GT(label.Layout().PlainText().size(), 6U) << name;
  }
  // A cut never splits a flag or takes a letter from its accent, wherever the box's edge falls.
  Label& line = *screen->Find("Line")->GetComponent<Label>();
  // A keycap's digit alone is narrower than the whole keycap, so an edge can fall where the digit fits and the cap not.
  for (const std::string cluster : {"\U0001F1FA\U0001F1F8", "e\u0301", "1\uFE0F\u20E3"}) {
    for (int count = 30; count < 34; ++count) {
      std::string text = "A";
      for (int i = 0; i < count; ++i) text += cluster;
      line.SetText(text);
      RunFrames();
      const std::string shown = line.Layout().PlainText();
      ASSERT_THAT(shown, testing::EndsWith("…"));
      // Without the leading "A" and the ellipsis, a whole number of clusters must remain.
      EXPECT_EQ((Utf8::Length(shown) - 2) % Utf8::Length(cluster), 0U) << shown;
    }
  }
  // Words that read right to left keep as much as fits too, a name set apart among them, and the ellipsis stands at
  // the line's right end.
  const std::string hebrew = "שלום לך שומר המגדלור שבערפל הכבד";
  // U+2068 and U+2069 isolate the name, so its direction does not affect the words around it.
  for (const std::string& text : {"Hi " + hebrew, "Hi \u2068" + hebrew + "\u2069, keeper"}) {
    line.SetText(text);
    RunFrames();
    const std::span<const CharacterBox> shown = line.Layout().Characters();
    ASSERT_THAT(line.Layout().PlainText(), testing::EndsWith("…"));
    EXPECT_FALSE(line.Layout().Overflows());
    EXPECT_GT(line.Layout().RenderedSize().x, 200) << "as much as fits of 240";
    const auto rightmost = std::ranges::max_element(shown, {}, [](const CharacterBox& each) { return each.Box.max.x; });
    // Edges are compared instead of characters, as another one may end at the same place.
    EXPECT_EQ(rightmost->Box.max.x, shown.back().Box.max.x) << text;
  }
  // A label whose box follows its text, such as a text field's, is never cut.
  Label& typed = *screen->Find("Typed")->GetComponent<Label>();
  typed.SetText(cases[1].second);
  EXPECT_EQ(typed.Layout().PlainText(), cases[1].second);

  WorldLabel& sign = *screen->Find("Sign")->GetComponent<WorldLabel>();
  sign.SetText(date);
  EXPECT_EQ(sign.Text(), date);
  EXPECT_TRUE(sign.Overflows());
  // The tags in the source are read before the cut, so none shows up in the sign's text.
  EXPECT_THAT(sign.Layout().PlainText(), testing::StartsWith("12.05.2026 21:14"));
  EXPECT_THAT(sign.Layout().PlainText(), testing::EndsWith("…"));
  EXPECT_FALSE(sign.Layout().Overflows());
  // A short text after a long one must come back whole, with no trace of the earlier cut.
  sign.SetText("Moor");
  EXPECT_FALSE(sign.Overflows());
  EXPECT_EQ(sign.Layout().PlainText(), "Moor");
}

}  // namespace
}  // namespace lk
