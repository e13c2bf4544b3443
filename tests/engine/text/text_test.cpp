/*
 * Checks how a text turns its source into plain characters, coloured and positioned glyph quads,
 * and finally vertices on the canvas. Most tests set a text or change its format, then read
 * Geometry, which brings the layout up to date when it is asked for. The fixture's text has size
 * 60 in a rect of 600 by 300, and the expected widths are measured from the font rather than
 * written down.
 */
#include "engine/text/text.h"

#include <set>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/rect_clip.h"
#include "engine/text/font.h"
#include "engine/text/typewriter.h"
#include "engine/text/visible_texts.h"
#include "support/canvas_test.h"

namespace boltara {
namespace {

class TextTest : public CanvasTest {
 protected:
  float WidthOf(std::string line) const {
    return Text(std::move(line), text.format).PreferredWidth();
  }

  // The visible characters, with a bar between lines. For texts of single bytes.
  std::string Lines() const {
    std::string lines;
    int line = 0;
    // Blanks have no quad, so they drop out; one bar is added for each line passed, which makes an
    // empty line show as two bars together.
    for (const GlyphQuad& quad : text.Geometry().quads) {
      for (; line < quad.line; ++line) lines += '|';
      lines += text.PlainText()[quad.character];
    }
    return lines;
  }

  static std::size_t DrawnGlyphs() {
    DrawList list;
    list.Gather();
    // Four vertices make a glyph's quad. The list gathers what the canvas draws, so the count is
    // right only while texts are all there is.
    return list.Vertices().size() / 4;
  }

  Node& node = AddRect(canvas, {600, 300});
  Text& text = node.Add<Text>("", TextFormat{.size = 60});
};

TEST_F(TextTest, ReadsKnownTagsAndSurvivesAnyBytes) {
  // Unknown or unclosed tags stay as text, a stray closing tag vanishes, and each byte of a broken
  // UTF-8 sequence becomes one replacement character: five bad bytes give five.
  const std::pair<std::string, std::string> cases[] = {
      {"a<color=#C10400>b</color><BR>c", "ab\nc"},
      {"</color>1 < 2 <b> <color=nope> <color=red", "1 < 2 <b> <color=nope> <color=red"},
      {"Đây €\t\r\x01", "Đây € "},
      {"a\xff\x80z\xe2\x82", "a\ufffd\ufffdz\ufffd\ufffd"},
      {"\xc0\xaf\xed\xa0\x80", "\ufffd\ufffd\ufffd\ufffd\ufffd"},
      {"", ""}};
  for (const auto& [given, plain] : cases) {
    text.SetText(given);
    EXPECT_EQ(text.PlainText(), plain);
    EXPECT_EQ(DrawnGlyphs() == 0, plain.empty());
  }

  // Closing a tag goes back to the colour around it, so d is red again; outside the tags a quad
  // has no colour of its own.
  text.SetText("a<color=#f00>b<color=#00f>c</color>d</color>e");
  std::vector<std::optional<Rgba>> colors;
  for (const GlyphQuad& quad : text.Geometry().quads) colors.push_back(quad.color);
  const Rgba red = Rgba::Hex(0xff0000), blue = Rgba::Hex(0x0000ff);
  EXPECT_EQ(colors, (decltype(colors){{}, red, blue, red, {}}));

  text.SetPlainText("<color=#f00>me<br>");
  EXPECT_EQ(text.PlainText(), "<color=#f00>me<br>");
}

TEST_F(TextTest, AccentedLettersHaveGlyphsOfTheirOwnAndReachTheAtlas) {
  const int kLetters = 16;
  text.SetText("éüşñçãğİıöŞĞÜÖÇÑ");
  std::set<unsigned> glyphs;
  for (const GlyphQuad& quad : text.Geometry().quads) {
    ASSERT_TRUE(quad.glyph);
    EXPECT_NE(quad.glyph->index, 0u) << "a missing glyph at " << quad.character;
    glyphs.insert(quad.glyph->index);
  }
  EXPECT_EQ(glyphs.size(), kLetters);
  EXPECT_EQ(DrawnGlyphs(), kLetters);
  EXPECT_TRUE(text.Geometry().fits);
}

TEST_F(TextTest, IsKernedAndAlignedWithItsCapitalsCentred) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);

  text.SetText("H");
  const auto corners = text.Geometry().quads.at(0).corners;
  // Opposite corners average to the glyph's middle, which must lie within 1 of the rect's centre,
  // the origin.
  EXPECT_LT(glm::length(corners[0] + corners[2]) / 2, 1);
  text.format.align = TextAlign::Right;
  text.format.verticalAlign = VerticalAlign::Top;
  EXPECT_LT(glm::distance(text.Geometry().bounds.max, Vec2(300, 150)), 0.01f);
}

TEST_F(TextTest, WrapsAtBlanksAndOnlyOtherwiseInsideWords) {
  text.format.wrap = true;
  // Just wide enough for two groups and a blank, so a line that fits exactly must not wrap. Six
  // zeros fit here but seven do not, hence 0|000000|00.
  node.UiRect().SetWidth(WidthOf("000 000"));
  const std::pair<const char*, const char*> cases[] = {{"000 000 000", "000000|000"},
                                                       {"000<br><br>0", "000||0"},
                                                       {"000-0000", "000-|0000"},
                                                       {"0 00000000", "0|000000|00"}};
  for (const auto& [given, lines] : cases) {
    text.SetText(given);
    EXPECT_EQ(Lines(), lines);
  }
  EXPECT_GT(text.PreferredHeight(node.UiRect().Size().x), 2.9f * text.PreferredHeight(0));

  // Narrower than any of the letters: a line still takes at least one, so the layout ends.
  node.UiRect().SetWidth(1);
  text.SetText("abc");
  EXPECT_EQ(Lines(), "a|b|c");
}

TEST_F(TextTest, ShrinksRatherThanSplitAWordAndThenEndsInDots) {
  text.format = {.size = 60, .wrap = true, .shrinkToFit = true, .minSize = 20, .ellipsis = true};
  text.SetText("Congratulations");
  EXPECT_EQ(text.Geometry().fontSize, 60);
  // Half the width needs half the size, 30, which is still above the minimum of 20.
  node.UiRect().SetWidth(text.PreferredWidth() / 2);
  EXPECT_NEAR(text.Geometry().fontSize, 30, 0.2f);
  EXPECT_TRUE(text.Geometry().fits);

  // Now even size 20 is too wide, so shrinking stops there, one line is kept and it ends in dots,
  // with and without wrapping.
  node.UiRect().SetSize({100, 25});
  for (const bool wrap : {true, false}) {
    text.format.wrap = wrap;
    const TextGeometry& geometry = text.Geometry();
    EXPECT_EQ(geometry.fontSize, 20);
    EXPECT_FALSE(geometry.fits);
    EXPECT_EQ(geometry.lineOffsets.size(), 1u);
    EXPECT_LE(geometry.bounds.Size().x, 100.5f);
    EXPECT_EQ(geometry.quads.back().glyph,
              ShapedText(".", text.format.font, false).glyphs[0].glyph);
  }
}

TEST_F(TextTest, IsLaidOutAgainOnlyWhenThatMatters) {
  text.SetText("110");
  DrawnGlyphs();
  text.SetText("110");
  text.color.a = 0.5f;
  node.SetLocalScale(2);
  DrawnGlyphs();
  // Layout happens on demand: the fixture's empty text cost none, and setting an equal text, a
  // colour or a scale leaves the first layout valid.
  EXPECT_EQ(text.LayoutCount(), 1);
}

TEST_F(TextTest, OnlyWhatCanBeReadIsAVisibleText) {
  text.SetText("Seen");
  node.Add<RectClip>();
  AddRect(node, {}, {0, 250}).Add<Text>("Clipped");
  AddRect(canvas, {}, {700, 0}).Add<Text>("Off");
  AddRect(canvas, {}).Add<Text>(" ");
  AddRect(canvas, {}).Add<Text>("Faded").GetNode().Add<CanvasGroup>().alpha = 0;

  const std::vector<VisibleText> texts = VisibleTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, &text);
}

TEST_F(TextTest, ATypewriterRevealsAndRemovesCharacterByCharacter) {
  Typewriter& typewriter = node.Add<Typewriter>();
  typewriter.secondsPerCharacter = 1;
  std::string notices;
  typewriter.onTextShown.Subscribe(owner, [&] { notices += "shown "; });
  typewriter.onTextDisappeared.Subscribe(owner, [&] { notices += "gone"; });

  typewriter.ShowText("a<color=#f00>b</color>c");
  const TaskHandle reveal = node.Run([&]() -> Task<> {
    co_await typewriter.Finished();
    notices += "awaited ";
  });
  EXPECT_EQ(DrawnGlyphs(), 0u);
  Wait(1.5);
  // The first character comes without waiting a full second, so 1.5 seconds show two; the third,
  // at about 2 seconds, finishes the text. Removal keeps the same pace.
  EXPECT_EQ(DrawnGlyphs(), 2u);
  EXPECT_TRUE(reveal.IsRunning());
  Wait(1);
  EXPECT_EQ(DrawnGlyphs(), 3u);

  typewriter.StartDisappearingText();
  Wait(1.5);
  EXPECT_EQ(DrawnGlyphs(), 1u);
  Wait(2);
  EXPECT_EQ(DrawnGlyphs(), 0u);
  EXPECT_EQ(notices, "shown awaited gone");
}

}  // namespace
}  // namespace boltara
