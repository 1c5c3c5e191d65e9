/*
 * Lays out marked-up text and checks what a reader would see and click: the characters shown, line
 * breaks, boxes, carets, pages and glyphs. Many tests hand text, box and style to the layout kept
 * in the fixture and read the results back from it, while others go below it to the tag parser,
 * the shaper or the reordering of directions. Character indices count code points, not bytes, so
 * Cyrillic, Arabic and emoji samples can be checked with plain numbers. Vertical positions grow
 * upward from the bottom of the box.
 */
#include "Engine/Text/TextLayout.h"

#include <numeric>

#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Text/FallbackFonts.h"
#include "Engine/Text/RichText.h"
#include "Engine/Text/ShapedText.h"
#include "Engine/Text/TextDirections.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public EngineTest {
 protected:
  void SetUp() override { MountGameAssets(); }

  // Replaces text, style and box together, so nothing from an earlier call in the same test
  // carries over. The default box leaves the short samples room to stay on one line.
  void Set(std::string_view text, Vec2 size = {1000, 1000}, const TextStyle& style = {}) {
    layout.SetText(text);
    layout.SetStyle(style);
    layout.SetBox({{}, size});
  }

  // Leaves the measured text in the fixture's layout, so a test measures first and sets its real
  // text afterwards.
  float WidthOf(std::string_view text) {
    Set(text);
    return layout.PreferredWidth();
  }

  std::vector<std::string> LineTexts() const {
    std::vector<std::string> texts;
    for (const TextLine& line : layout.Lines()) {
      // Begin and End index code points of the plain text, End excluded, so a line's text includes
      // the space or line end it broke at.
      texts.emplace_back(Utf8::Substring(layout.PlainText(), line.Begin, line.End - line.Begin));
    }
    return texts;
  }

  TextLayout layout;
};

TEST_F(TextLayoutTest, KnownTagsVanishAndOthersShowAsText) {
  // Tags may close in the wrong order or once too often and still vanish. An unknown name, a
  // missing or unwanted value, a colour of two digits and an unfinished tag stay visible as typed,
  // and a byte that is not UTF-8 becomes U+FFFD.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<b><i>a</b>b</i><s>c", "abc"},
      {"<color=#EB3A2A>a<color=#00000000>b</color></color></color>", "ab"},
      {"<link=\"https://example.org/?a=b\">a</link>", "a"},
      {"1 < 2 <b>> 0", "1 < 2 > 0"},
      {"<odd>a</odd><><b=1><color><color=#12></", "<odd>a</odd><><b=1><color><color=#12></"},
      {"a\xFF<b", "a\uFFFD<b"}};
  for (const auto& [text, shown] : cases) {
    Set(text);
    EXPECT_EQ(layout.PlainText(), shown);
  }
  TextStyle plain;
  plain.RichText = false;
  Set("<b>a", {}, plain);
  EXPECT_EQ(layout.PlainText(), "<b>a");
}

TEST(RichTextTest, ColoursNestAndAnUnclosedOneRunsToTheEnd) {
  RichText text;
  text.Parse("a<color=#FF0000>b<color=#00FF0000>c</color>d", true);
  EXPECT_FALSE(text[0].Format.Tint);
  EXPECT_EQ(text[1].Format.Tint, (Color{1, 0, 0, 1}));
  // Eight digits carry alpha last, so 00FF0000 is a fully transparent green. The closing tag after
  // it brings back the red around it, not the untinted default.
  EXPECT_EQ(text[2].Format.Tint, (Color{0, 1, 0, 0}));
  EXPECT_EQ(text[3].Format.Tint, (Color{1, 0, 0, 1}));
}

TEST(RichTextTest, AnEscapedTextShowsAsGivenAndLeavesTheTagsAroundIt) {
  for (const std::string_view name : {"<color=#FF0000>Rob", "<b>Robin</b><i>x", "<b>x</b>", "<lt>", "</i>a<<b>"}) {
    const std::string source = "<i>Hi, " + RichText::Escaped(name) + "</i>! <b>Go</b>";
    RichText text;
    text.Parse(source, true);
    EXPECT_EQ(Utf8::Encode(text.CodePoints()), "Hi, " + std::string(name) + "! Go");
    for (int index = 0; index < text.Size(); ++index) {
      // "Hi, " takes indices 0 to 3, so the name starts at 4. Italics must cover both up to the
      // outer closing tag, even where the name itself contains "</i>", and bold must cover just
      // the last two characters, "Go".
      const int fromName = index - 4;
      const bool isInside = fromName >= 0 && fromName < static_cast<int>(Utf8::Length(name));
      EXPECT_EQ(text[index].Format.Italic, index < 4 || isInside) << name << ' ' << index;
      EXPECT_EQ(text[index].Format.Bold, index >= text.Size() - 2) << name << ' ' << index;
      EXPECT_FALSE(text[index].Format.Tint) << name;
    }
  }
}

TEST_F(TextLayoutTest, PairsAreKernedEvenAcrossAColourTag) {
  const float pair = WidthOf("AV");
  // The margin of 1 asks for a real kerning step rather than a rounding difference. The colour tag
  // in the next check must not split the pair, so the width has to be exactly the same.
  EXPECT_LT(pair, WidthOf("A") + WidthOf("V") - 1);
  EXPECT_EQ(WidthOf("A<color=#00000000>V"), pair);
  EXPECT_GT(WidthOf("<b>AV"), pair);
}

TEST_F(TextLayoutTest, WrapsAtWordsAndReportsWhatDoesNotFit) {
  // The box is exactly as wide as the first two words, so the space after them must hang past the
  // edge without pushing a word down. The blank line between the paragraphs counts as a line of
  // its own.
  const float width = WidthOf("маяк горит");
  Set("маяк горит ярко\n\nвсю ночь", {width, 1000});
  EXPECT_THAT(LineTexts(), ElementsAre("маяк горит ", "ярко\n", "\n", "всю ночь"));
  EXPECT_FALSE(layout.Overflows());
  const float height = layout.PreferredHeight(width);
  EXPECT_EQ(layout.RenderedSize().y, height);
  // With a width of 1000 the first paragraph no longer wraps, so the text needs fewer lines and
  // less height.
  EXPECT_LT(layout.PreferredHeight(1000), height);

  layout.SetBox({{}, {width, height}});
  EXPECT_FALSE(layout.Overflows());
  layout.SetBox({{}, {width, height - 5}});
  EXPECT_TRUE(layout.Overflows());
  // A single word wider than the box is broken over several lines, and that still counts as not
  // fitting, although the height would do.
  Set("достопримечательность", {width, 1000});
  EXPECT_GT(layout.Lines().size(), 1U);
  EXPECT_TRUE(layout.Overflows());
  Set("маяк горит ярко", {width, 1000}, {.Wrap = false});
  EXPECT_EQ(layout.Lines().size(), 1U);
  EXPECT_TRUE(layout.Overflows());
}

TEST_F(TextLayoutTest, EveryLineEndEndsALineAndNoSpaceAtItsEndTakesRoom) {
  // A carriage return with a line feed is one line end, not two. A text that closes with a line
  // end has an empty last line after it, as the third case shows with its final "".
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"a\nb", {"a\n", "b"}},
      {"a\u2028b\u2029c", {"a\u2028", "b\u2029", "c"}},
      {"a\rb\r\nc\r", {"a\r", "b\r\n", "c\r", ""}},
      {"a\u0085b", {"a\u0085", "b"}}};
  for (const auto& [text, lines] : cases) {
    Set(text);
    EXPECT_EQ(LineTexts(), lines) << text;
  }

  // The width of the bare word is the reference: a trailing space of any of these kinds, the
  // no-break ones included, must add nothing to the line's box or make it overflow.
  const float width = WidthOf("lamp");
  for (const std::string_view space : {" ", "\u00A0", "\u3000", "\u2003", "\u202F"}) {
    Set(Format("lamp{}", space), {width, 1000}, {.Wrap = false});
    EXPECT_EQ(layout.Lines()[0].Box.Width(), width) << space;
    EXPECT_FALSE(layout.Overflows()) << space;
  }
}

TEST_F(TextLayoutTest, AlignsInItsBox) {
  // The trailing space is left out of the centring, so the line's middle lands on the box's
  // middle, (200, 100).
  Set("lamp ", {400, 200}, {.Align = TextAlign::Center, .VerticalAlign = TextVerticalAlign::Middle});
  EXPECT_LT(Distance(layout.Lines()[0].Box.Center(), {200, 100}), 0.01F);
  Set("lamp", {400, 200}, {.Align = TextAlign::Right, .VerticalAlign = TextVerticalAlign::Bottom});
  EXPECT_NEAR(layout.Characters().back().Box.max.x, 400, 0.01F);
  // The bottom of the box is y = 0, since heights grow upward.
  EXPECT_NEAR(layout.Characters().back().Box.min.y, 0, 0.01F);
}

TEST_F(TextLayoutTest, PagesKeepTheirOpenTagsAndNeverStartBlank) {
  const TextStyle paged{.Paged = true};
  // The first page takes two lines with text and also the blank line after them, which would
  // otherwise open the second page. The colour is still open at that break, so the second page
  // repeats its tag, while the bold, already closed, is not repeated. The final line end makes no
  // fourth page.
  Set("раз\n<color=#FF0000><b>два</b>\n\nтри</color>\nчетыре\nпять\n", {400, 80}, paged);
  EXPECT_FALSE(layout.Overflows());
  ASSERT_EQ(layout.PageCount(), 3);
  const std::vector pages{layout.PageText(0), layout.PageText(1), layout.PageText(2)};
  EXPECT_THAT(pages,
              ElementsAre("раз\n<color=#FF0000><b>два</b>\n\n", "<color=#FF0000>три</color>\nчетыре\n", "пять\n"));
  // A page's text set alone in the same box must fit on one page, otherwise splitting it again
  // would give a different result.
  for (const std::string& page : pages) {
    Set(page, {400, 80}, paged);
    EXPECT_EQ(layout.PageCount(), 1);
  }
}

TEST_F(TextLayoutTest, ASetAfterAnyChangeOfStyleIsTheSetThatTheNewStyleGivesAtOnce) {
  const std::string_view text = "<b>Маяк</b> горит, <i>the lamp</i> is lit ok\nall night";
  TextStyle styles[] = {{.FontSize = 20},
                        {.FontSize = 20, .LineSpacing = 1.5F},
                        {.FontSize = 44, .Align = TextAlign::Right},
                        {.FontSize = 44, .Wrap = false},
                        {.FontSize = 44},
                        {.FontSize = 30},
                        {.FontSize = 30},
                        {.FontSize = 30}};
  // Together with the initialisers this makes neighbouring styles differ in spacing, size,
  // alignment, wrapping, typeface, weight, slant or the reading of tags, so that each step asks
  // for a different part of the work to be redone.
  styles[4].Font = styles[5].Font = Typeface::Title;
  styles[5].Bold = styles[6].Italic = true;
  styles[6].RichText = false;
  const Rect box({}, {300, 200});
  Set(text, box.Size());
  for (const TextStyle& style : styles) {
    // Reading the results before the style changes makes the layout compute them for the old
    // style. Anything it then wrongly kept would differ from the fresh layout, which has never
    // seen another style.
    static_cast<void>(layout.Lines());
    static_cast<void>(layout.PreferredHeight(250));
    layout.SetStyle(style);
    TextLayout fresh;
    fresh.SetText(text);
    fresh.SetStyle(style);
    fresh.SetBox(box);
    EXPECT_EQ(layout.PreferredWidth(), fresh.PreferredWidth()) << style.FontSize;
    EXPECT_EQ(layout.PreferredHeight(250), fresh.PreferredHeight(250)) << style.FontSize;
    EXPECT_EQ(layout.Overflows(), fresh.Overflows()) << style.FontSize;
    ASSERT_EQ(layout.Lines().size(), fresh.Lines().size()) << style.FontSize;
    for (size_t line = 0; line < fresh.Lines().size(); ++line) {
      EXPECT_EQ(layout.Lines()[line].Box, fresh.Lines()[line].Box) << style.FontSize << ' ' << line;
    }
    ASSERT_EQ(layout.Characters().size(), fresh.Characters().size()) << style.FontSize;
    for (size_t index = 0; index < fresh.Characters().size(); ++index) {
      EXPECT_EQ(layout.Characters()[index].Box, fresh.Characters()[index].Box) << style.FontSize << ' ' << index;
    }
  }
}

TEST_F(TextLayoutTest, FindsCharactersLinksAndCarets) {
  Set("я <link=\"home\">дом</link>\nfi");
  const std::span<const CharacterBox> characters = layout.Characters();
  ASSERT_EQ(characters.size(), 8U);
  // The index points into the source with its tags: two characters and the 13 of the opening tag
  // come before the first linked letter, so it is 2 + 13 = 15. In bytes it would be 16.
  EXPECT_EQ(characters[2].SourceIndex, 15);
  EXPECT_EQ(layout.LinkAt(characters[3].Box.Center()), "home");
  EXPECT_FALSE(layout.LinkAt(characters[0].Box.Center()));
  // Eight characters have nine caret places, the last one after the final letter. The place
  // between "f" and "i" must be found too, even if a font joins them into one glyph.
  for (int index = 0; index <= 8; ++index) EXPECT_EQ(layout.CaretAt(layout.CaretBox(index).Center()), index);
}

TEST_F(TextLayoutTest, WrapsBetweenClustersAndNeverInsideOne) {
  const std::string_view flag = "\U0001F1FA\U0001F1F8";
  const std::string_view family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
  // A box one unit wide forces a break wherever one is allowed. The two flags may part without a
  // space between them, but the two halves of a flag and the joined members of the family may not.
  Set(Format("{0}{0} {1}", flag, family), {1, 1000});
  EXPECT_THAT(LineTexts(), ElementsAre(flag, Format("{} ", flag), family));
  // An accent stays with its letter, and the Thai vowel sign U+0E33 with the consonant before it.
  Set("e\u0301e\u0301 ก\u0E33ก\u0E33", {1, 1000});
  EXPECT_THAT(LineTexts(), ElementsAre("e\u0301", "e\u0301 ", "ก\u0E33", "ก\u0E33"));
}

TEST_F(TextLayoutTest, ReadsArabicAndHebrewRightToLeftInsideALatinLineAndJoinsArabicLetters) {
  struct Case {
    std::string_view word;
    bool joins;
  };
  for (const auto& [word, joins] : {Case{"ليلى", true}, Case{"יעל", false}}) {
    const int length = static_cast<int>(Utf8::Length(word));
    Set(Format("Hi {}, ok", word));
    const std::span<const CharacterBox> boxes = layout.Characters();
    // "Hi " gives three characters and ", ok" four, hence 7. The word's first letter is at index 3
    // and its last at 2 + length.
    ASSERT_EQ(boxes.size(), 7U + length);
    EXPECT_GT(boxes[3].Box.min.x, boxes[2 + length].Box.min.x) << word << " reads right to left";
    EXPECT_GE(boxes[3].Box.min.x, boxes[2].Box.max.x) << word << " stays where it was typed";
    EXPECT_LE(boxes[2 + length].Box.max.x, boxes[3 + length].Box.min.x) << word;
    const Rect first = boxes[3].Box;
    // In a word read from right to left, the caret before a letter stands at that letter's right
    // edge. So a point just inside the right edge gives index 3, and one just inside the left edge
    // gives 4.
    EXPECT_EQ(layout.CaretBox(3).min.x, first.max.x) << word << " puts the caret before its first letter on the right";
    EXPECT_EQ(layout.CaretAt({first.max.x - 1, first.Center().y}), 3) << word;
    EXPECT_EQ(layout.CaretAt({first.min.x + 1, first.Center().y}), 4) << word;

    ShapedText joined;
    joined.Shape(word, {});
    std::vector<uint32_t> isolated;
    // Shaping every letter alone gives its unjoined glyph. If the whole word yields the same
    // glyphs in whatever order, nothing was joined, which is right for Hebrew and wrong for
    // Arabic.
    for (int index = 0; index < length; ++index) {
      ShapedText alone;
      alone.Shape(Utf8::Substring(word, index, 1), {});
      isolated.push_back(alone.Glyphs()[0].Id);
    }
    std::vector<uint32_t> shown;
    for (const ShapedGlyph& glyph : joined.Glyphs()) shown.push_back(glyph.Id);
    EXPECT_EQ(!std::ranges::is_permutation(shown, isolated), joins) << word << " joins";
  }

  ShapedText latin;
  latin.Shape("Hi Mira, ok", {});
  float pen = 0;
  Set("Hi Mira, ok");
  for (int index = 0; const CharacterBox& box : layout.Characters()) {
    EXPECT_FLOAT_EQ(box.Box.min.x, pen) << index;
    // An advance is given for a font size of 1, so it is multiplied by the size. The running sum
    // must equal the left edge of every box, which shows that a left-to-right line gets no extra
    // shifts.
    pen += latin.Advance(index++) * TextStyle{}.FontSize;
  }
}

/// A script's ISO 15924 code as ShapingRun holds it.
uint32_t Script(std::string_view name) {
  // Packs four letters with the first in the highest byte: "Latn" becomes 0x4C61746E. The name
  // must have at least four characters, since they are read without a check.
  return static_cast<uint32_t>(name[0]) << 24 | static_cast<uint32_t>(name[1]) << 16 |
         static_cast<uint32_t>(name[2]) << 8 | static_cast<uint32_t>(name[3]);
}

// Collects the glyphs that belong to characters from begin up to, but not including, end, in the
// order the shaper gave them. Ids can be compared between two texts only where both use the same
// face.
std::vector<uint32_t> GlyphIds(const ShapedText& text, int begin, int end) {
  std::vector<uint32_t> ids;
  for (const ShapedGlyph& glyph : text.Glyphs()) {
    if (glyph.Character >= begin && glyph.Character < end) ids.push_back(glyph.Id);
  }
  return ids;
}

TEST_F(TextLayoutTest, ShapesEachScriptByItsOwnRulesAndInTheGamesLanguage) {
  // The language is a setting of Font that shaping reads, so it has to be set before the texts
  // below are shaped.
  Font::SetLanguage("ru");
  // One system face has both, and Arabic after Hebrew was shaped as Hebrew, its letters apart.
  ShapedText mixed;
  mixed.Shape("שלוםسلام", {});
  ASSERT_EQ(mixed.Glyphs().front().Face, mixed.Glyphs().back().Face);
  ShapedText arabic;
  arabic.Shape("سلام", {});
  EXPECT_EQ(GlyphIds(mixed, 4, 8), GlyphIds(arabic, 0, 4));

  struct Run {
    int begin;
    int end;
    std::string_view script;
  };
  // Characters without a script of their own join a neighbour: the opening quote goes with the
  // Latin word after it, and the comma and space with the same word before them, so that run ends
  // at 1 + 4 + 2 = 7. Digits at the start join the word that follows. With no letter at all, the
  // run stays "Zyyy", the code for common characters.
  const std::pair<std::string_view, std::vector<Run>> cases[] = {{"שלוםسلام", {{0, 4, "Hebr"}, {4, 8, "Arab"}}},
                                                                 {"«Mira, Мира!»", {{0, 7, "Latn"}, {7, 13, "Cyrl"}}},
                                                                 {"42 Zoe\u0308", {{0, 7, "Latn"}}},
                                                                 {"...", {{0, 3, "Zyyy"}}}};
  for (const auto& [text, runs] : cases) {
    ShapedText shaped;
    shaped.Shape(text, {});
    ASSERT_EQ(shaped.Runs().size(), runs.size()) << text;
    for (size_t index = 0; index < runs.size(); ++index) {
      const ShapingRun& run = shaped.Runs()[index];
      EXPECT_EQ(run.Begin, runs[index].begin) << text;
      EXPECT_EQ(run.End, runs[index].end) << text;
      EXPECT_EQ(run.ShapedScript, Script(runs[index].script)) << text << ' ' << index;
      EXPECT_EQ(run.ShapedLanguage, "ru") << text;
    }
  }

  Set("Mira");
  EXPECT_EQ(layout.PlainText(), "Mira");
  Font::SetLanguage("en");
  ShapedText english;
  english.Shape("Mira", {});
  EXPECT_EQ(english.Runs()[0].ShapedLanguage, "en");
}

TEST_F(TextLayoutTest, AnOrderWithoutUsableLevelsIsTheOrderAsTyped) {
  // The stale sevens are there to be overwritten: each call must resize the list to its own line,
  // down to none for the empty one.
  std::vector<int> order{7, 7, 7};
  // The levels are unusable because they are missing, fewer than the characters, or above what the
  // Unicode bidirectional algorithm allows.
  const std::pair<std::u32string_view, std::vector<uint8_t>> cases[] = {
      {U"ab ", {}}, {U"ab", {1}}, {U"ab", {200, 200}}, {U"", {}}};
  for (const auto& [line, levels] : cases) {
    TextDirections::Reorder(line, levels, 0, order);
    std::vector<int> typed(line.size());
    std::iota(typed.begin(), typed.end(), 0);
    EXPECT_EQ(order, typed) << levels.size();
  }
  ShapedText latin;
  latin.Shape("lamp lit", {});
  // The range leaves out its end, and the indices returned count from the start of the text, not
  // of the range.
  latin.VisualOrder(2, 6, order);
  EXPECT_THAT(order, ElementsAre(2, 3, 4, 5));
}

TEST_F(TextLayoutTest, TakesWhatOurFontsLackFromTheSystemsAndDrawsEmojiInColour) {
  for (const std::string_view text : {"日本語", "한국어", "سلام", "שלום", "ภาษาไทย", "\U0001F1FA\U0001F1F8"}) {
    ShapedText shaped;
    shaped.Shape(text, {});
    // Glyph 0 is the one a font shows for a character it lacks.
    for (const ShapedGlyph& glyph : shaped.Glyphs()) EXPECT_NE(glyph.Id, 0U) << text << " shows a box";
  }

  Set("\U0001F600");
  DrawList list;
  list.Begin({}, {{}, {1000, 1000}});
  // The tint is deliberately not white, so a white vertex proves that the emoji keeps its own
  // colours.
  layout.Draw(list, Palette::kBad);
  ASSERT_EQ(list.Batches().size(), 1U);
  // The low corner starts at the far end of the texture, so the first vertex replaces it. The loop
  // then finds the rectangle of the texture that the glyph covers.
  Vec2 low{1, 1};
  Vec2 high;
  for (const Vertex& corner : list.Vertices()) {
    EXPECT_EQ(corner.Tint, (Pixel{255, 255, 255, 255})) << "a colour glyph is not tinted";
    low = {std::min(low.x, corner.Uv.x), std::min(low.y, corner.Uv.y)};
    high = {std::max(high.x, corner.Uv.x), std::max(high.y, corner.Uv.y)};
  }
  const Bitmap page = list.Batches()[0].Source->Load(0);
  low *= static_cast<float>(page.Width());
  // Both axes are scaled by the width, which relies on the texture page being square.
  high *= static_cast<float>(page.Width());
  int yellow = 0;
  for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
    for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
      const Pixel pixel = page.At(x, y);
      // The limits accept a broad range of yellows, so the count does not depend on the exact
      // shades of the system's emoji.
      yellow += pixel.r > 150 && pixel.g > 100 && pixel.b < 80;
    }
  }
  EXPECT_GT(yellow, 100);
}

TEST_F(TextLayoutTest, AsksTheSystemToSortItsFacesOnceHoweverManyCharactersItLacks) {
  std::u32string text = U"日本 سلام \U0001F600 ";
  // These are private-use code points, to which Unicode assigns no characters, so every one of the
  // 500 sends the layout looking for a fallback.
  for (char32_t each = U'\U00100000'; each < U'\U00100000' + 500; ++each) text += each;
  const int before = FallbackFonts::Sorts();
  Set(Utf8::Encode(text));
  EXPECT_EQ(layout.Characters().size(), text.size());
  // The counter runs on from earlier tests, so the difference is what counts. It must not grow
  // with the number of characters looked up.
  EXPECT_LE(FallbackFonts::Sorts() - before, 2);
}

TEST_F(TextLayoutTest, DrawsAnEmojiSequenceWholeFromTheColourFont) {
  struct Case {
    std::string_view text;
    bool isColor;
  };
  // The body font has the digits, the keycap mark and the heart, and would draw each cluster as a letter and a box.
  for (const auto& [text, isColor] :
       {Case{"1\uFE0F\u20E3", true}, Case{"#\uFE0F\u20E3", true}, Case{"*\uFE0F\u20E3", true},
        Case{"\u2764\uFE0F", true}, Case{"\u263A\uFE0F", true}, Case{"\u263A\uFE0E", false}, Case{"1\u20E3", true},
        Case{"\U0001F44B\U0001F3FD", true}, Case{"\U0001F3F3\uFE0F\u200D\U0001F308", true}}) {
    ShapedText shaped;
    shaped.Shape(Format("a{}b", text), {});
    const std::span<const ShapedGlyph> glyphs = shaped.Glyphs();
    ASSERT_GE(glyphs.size(), 3U) << text;
    // The letters "a" and "b" give the first and the last glyph, so what lies between belongs to
    // the cluster. They also show that the colour font does not spread to the neighbours.
    for (const ShapedGlyph& glyph : glyphs.subspan(1, glyphs.size() - 2)) {
      EXPECT_NE(glyph.Id, 0U) << text << " shows a box";
      EXPECT_EQ(glyph.Face->IsColor(), isColor) << text;
    }
    EXPECT_FALSE(glyphs.front().Face->IsColor()) << text;
    EXPECT_FALSE(glyphs.back().Face->IsColor()) << text;
    if (isColor) EXPECT_EQ(glyphs.size(), 3U) << text << " is one picture";
  }
}

TEST_F(TextLayoutTest, ShowsTheScriptsOfADesktopAndMarksOnALetterOfOurFont) {
  for (const std::string_view text :
       {"नमस्ते", "বাংলা", "ਪੰਜਾਬੀ", "ગુજરાતી", "தமிழ்", "తెలుగు", "ಕನ್ನಡ", "മലയാളം", "සිංහල", "ខ្មែរ", "ພາສາລາວ", "မြန်မာ",
        "አማርኛ", "Հայերեն", "ქართული", "ᏣᎳᎩ", "ދިވެހި", "ܐܪܡܝܐ", "e\u0363\u0364\u036A a\u1DC6 x\u20D7"}) {
    ShapedText shaped;
    shaped.Shape(text, {});
    for (const ShapedGlyph& glyph : shaped.Glyphs()) EXPECT_NE(glyph.Id, 0U) << text << " shows a box";
  }
  // A conjunct is one shape, which takes the script's own rules.
  ShapedText conjunct;
  // Three code points go in, two consonants and the virama that binds them, and one glyph must
  // come out.
  conjunct.Shape("क्ष", {});
  EXPECT_EQ(conjunct.Glyphs().size(), 1U);
}

TEST_F(TextLayoutTest, ALetterShowsNoMoreThanItsFirstTwelveCodePointsAndTheTextGoesOnAfterIt) {
  // In our font and in the system's, which places the marks of the Hebrew letter.
  for (const auto& [base, mark] : {std::pair{U'a', U'\u0301'}, std::pair{U'\u05D0', U'\u05B4'}}) {
    std::vector<size_t> shownOfTheLetter;
    // With its base, 11 marks make exactly the twelve code points that are shown, while 40 go far
    // beyond them. The final "b" is then at index 12 or 41 and must still have its one glyph.
    for (const size_t marks : {11, 40}) {
      const std::u32string text = base + std::u32string(marks, mark) + U"b";
      ShapedText shaped;
      shaped.Shape(Utf8::Encode(text), {});
      const int after = static_cast<int>(marks) + 1;
      EXPECT_EQ(std::ranges::count(shaped.Glyphs(), after, &ShapedGlyph::Character), 1) << marks;
      shownOfTheLetter.push_back(shaped.Glyphs().size() - 1);
      Set(Utf8::Encode(text));
      // The marks that are not drawn keep their character boxes, so indices into the text stay
      // valid.
      EXPECT_EQ(layout.Characters().size(), text.size());
    }
    EXPECT_EQ(shownOfTheLetter[1], shownOfTheLetter[0]) << "the letter shows only its first eleven marks";
  }
}

TEST_F(TextLayoutTest, NoTextBreaksIt) {
  const std::vector<std::string_view> pieces{
      "<",       ">",      "</",       "<b>",    "</b>",       "<s>",    "<link=a>", "<color=#1", "\n",   " ",
      "\r",      "\xD0",   "\xF4\x90", "\uFFFF", "\u0301",     "\u200D", "ж",        "日本",      "שלום", "\U0001F600",
      {"\0", 1}, "\u2028", "word",     "\u00AD", "\U0001F1FA", "\u0E33", "لا",       "\u202E"};
  // A fixed seed gives the same texts in every run, so a failing round can be repeated.
  Random random(1);
  DrawList list;
  for (int round = 0; round < 1500; ++round) {
    std::string text;
    // The upper bound is excluded, as its use for an index into the pieces requires. A text
    // therefore has 0 to 13 pieces and may be empty.
    for (int count = random.Next(0, 14); count > 0; --count) text += pieces[random.Next(0, std::ssize(pieces))];
    TextStyle style{.Paged = true};
    style.Font = static_cast<Typeface>(round % 2);
    // The sizes start at -10, so boxes with no room or a negative side are tried as well.
    Set(text, {random.NextFloat(-10, 200), random.NextFloat(-10, 100)}, style);
    ASSERT_EQ(layout.Characters().size(), Utf8::Length(layout.PlainText()));
    for (int page = 0; page < layout.PageCount(); ++page) {
      list.Begin({}, {{}, {200, 200}});
      layout.Draw(list, Palette::kWhite, page);
      // A page's text keeps its tags, so even a text made of nothing but tags must give a page
      // that is not empty.
      ASSERT_EQ(layout.PageText(page).empty(), text.empty());
    }
    // Whatever index a point gives must be accepted as a caret place, also in an empty text.
    layout.CaretBox(layout.CaretAt({50, 50}));
  }
}

}  // namespace
}  // namespace lk
