/*
 * Checks how text becomes placed glyphs, from decoding bytes to breaking lines, measuring,
 * cutting, sizing, aligning and reading tags. The fixture keeps one font, one style and one
 * layout; a test edits the style, calls Arrange and then reads the glyphs, ink bounds or font size
 * back from the layout. Style edits last for the rest of a test, so later arrangements in it build
 * on earlier ones.
 */
#include "Engine/Text/Font.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/Utf8.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Keepstone
{
namespace
{

using testing::ElementsAre;

/// At size 10 a Han character is 10 units wide and a line 12 high.
class TextTest : public EngineTest
{
protected:
    void Arrange(std::string_view text, Vec2 boxSize)
    {
        layout.Arrange(text, *font, style, Rect::FromMinMax({}, boxSize));
    }

    /// How many glyphs each line draws.
    std::vector<int> LineLengths() const
    {
        // A new line starts wherever the baseline differs from that of the glyph before. The empty
        // optional equals no number, so the first glyph opens a line too. Blanks and empty lines
        // place no glyph and therefore leave no trace in the result.
        std::vector<int> lengths;
        std::optional<float> baseline;
        for (const PlacedGlyph& glyph : layout.Glyphs())
        {
            if (std::exchange(baseline, glyph.origin.y) != glyph.origin.y)
                lengths.push_back(0);
            ++lengths.back();
        }
        return lengths;
    }

    const Asset<Font> font = Font::Default();
    TextStyle style{.fontSize = 10.0f};
    TextLayout layout;
};

TEST(Utf8, WhatIsNotUtf8ReadsAsReplacementsAndNeverSwallowsText)
{
    // A broken sequence gives one replacement for the bytes that belong to it: the cut-off E9 87
    // gives one and leaves the z, and so do the overlong C0 AF and the surrogate ED A0 80 as a
    // whole. The letter z is no hex digit, so it also ends the escape before it.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a×金", U"a×金"},
        {"\xE9\x87z", U"\uFFFDz"},
        {"\x80z", U"\uFFFDz"},
        {"\xC0\xAF", U"\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xFFz\xE9", U"\uFFFDz\uFFFD"},
    };
    // The pair is copied, because TakeCharacter shortens the view it is given. The loop ends only
    // if each call takes at least one byte, even from broken input.
    for (auto [bytes, expected] : cases)
    {
        std::u32string read;
        while (!bytes.empty())
            read += TakeCharacter(bytes);
        EXPECT_EQ(read, expected);
    }
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects)
{
    struct Case
    {
        std::string_view situation;
        std::string_view text;
        float width;
        std::vector<int> lengths;
    };
    // A width of 40 holds four Han characters. In the second case the full stop would open line
    // two, so the character before it moves down as well, giving 3 and 4. The lengths count drawn
    // glyphs, so "one two" counts as 6.
    const Case cases[] = {
        {"between Han characters", "装备商店招募", 40, {4, 2}},
        {"never before closing punctuation", "装备商店。招募", 40, {3, 4}},
        {"never after opening punctuation", "装备商（店）", 40, {3, 3}},
        {"not inside a number", "装备商175", 40, {3, 3}},
        {"at a blank near the end, before any Han character", "装备商店 招募英雄", 55, {4, 4}},
        {"at blanks, which may overhang", "one two     three", 42, {6, 5}},
        {"inside a word that is longer than the line", "0000000", 24, {4, 3}},
        {"after every character when there is no room at all", "装备", 0, {1, 1}},
        {"at line feeds", "装\r\n备商", 100, {1, 2}},
    };
    for (const Case& c : cases)
    {
        Arrange(c.text, {c.width, 100.0f});
        EXPECT_EQ(LineLengths(), c.lengths) << c.situation;
    }
}

TEST_F(TextTest, ABoxOfThePreferredSizeHoldsTheWholeText)
{
    style.overflow = TextOverflow::Truncate;
    style.lineSpacing = 50.0f;
    EXPECT_EQ(layout.Measure("", *font, style), Vec2());
    // Four characters fit into 45, and the result is the 40 they use, not the limit. Line spacing
    // 50 adds 5 units at size 10, so the second line adds 17 to the first line's 12; the first
    // gets no extra.
    EXPECT_EQ(layout.Measure("装备商店招募", *font, style, 45.0f), Vec2(40.0f, 12.0f + 17.0f));

    // The blank before the line feed and the empty line are the hard parts: a measurement that
    // missed either could wrap or cut the text when its own result is used as the box. The empty
    // line does not show in the lengths.
    constexpr std::string_view Text = "攻速 1.3/秒 \n\n射程";
    Arrange(Text, layout.Measure(Text, *font, style));
    EXPECT_THAT(LineLengths(), ElementsAre(7, 2));
    EXPECT_FALSE(layout.IsTruncated());
}

TEST_F(TextTest, OverflowIsCutButTheFirstLineIsAlwaysDrawn)
{
    style.overflow = TextOverflow::Truncate;
    Arrange("装备商店招募", {40.0f, 5.0f});
    EXPECT_THAT(LineLengths(), ElementsAre(4));
    EXPECT_TRUE(layout.IsTruncated());

    // A height of 20 holds one line of 12 but not two. The ellipsis needs room of its own, so
    // three characters and the ellipsis make up the four glyphs, whether the rest was wrapped or
    // ran on.
    style.overflow = TextOverflow::Ellipsis;
    for (const bool wrap : {true, false})
    {
        style.wordWrap = wrap;
        Arrange("装备商店招募", {40.0f, 20.0f});
        EXPECT_THAT(LineLengths(), ElementsAre(4));
        EXPECT_EQ(layout.Glyphs().back().glyph, &font->GlyphOf(U'…'));
    }
}

TEST_F(TextTest, AutoSizeTakesTheLargestSizeThatFits)
{
    style.autoSize = {10.0f, 20.0f};
    style.wordWrap = false;
    // Four characters at size s take 4s by 1.2s. A width of 60 therefore allows 15 and a height of
    // 15 allows 12.5. The roomy box stops at the upper limit of 20, and the one where nothing fits
    // falls back to the lower limit of 10.
    const std::pair<Vec2, float> cases[] = {{{200, 50}, 20}, {{60, 50}, 15}, {{200, 15}, 12.5f}, {{5, 5}, 10}};
    for (const auto& [box, size] : cases)
    {
        Arrange("装备商店", box);
        EXPECT_NEAR(layout.FontSize(), size, 0.2f);
        // The search may end up to 0.2 below the ideal size but hardly above it, since a larger
        // size would not fit the box.
        EXPECT_LE(layout.FontSize(), size + 0.01f);
    }
}

TEST_F(TextTest, AlignmentPlacesTheLinesAndInkCenterIgnoresEmptyHalves)
{
    style.alignment = TextAlignment::LowerRight;
    Arrange("装备", {100.0f, 50.0f});
    EXPECT_NEAR(layout.InkBounds()->XMax(), 100.0f, 1.0f);
    EXPECT_NEAR(layout.InkBounds()->y, 1.0f, 1.0f);

    style.alignment = TextAlignment::MiddleCenter;
    Arrange("胜利！", {100.0f, 50.0f});
    EXPECT_NEAR(layout.InkBounds()->Center().y, 25.0f, 0.5f);
    // The full-width exclamation mark has its ink in the left half of its cell. Centring by cell
    // width therefore leaves the visible ink left of the middle, which InkCenter corrects.
    EXPECT_LT(layout.InkBounds()->Center().x, 49.0f);

    style.alignment = TextAlignment::InkCenter;
    Arrange("胜利！", {100.0f, 50.0f});
    EXPECT_NEAR(layout.InkBounds()->Center().x, 50.0f, 0.01f);
}

TEST_F(TextTest, TagsColourAndPositionTheTextAndAnythingElseIsShown)
{
    // The tags and the line feed place no glyphs, which leaves six. A plain pos counts units from
    // the left edge, and a percentage is taken of the box width: 75% of 200 is 150.
    Arrange("攻<color=#FF0000>击<pos=88>1</color>2\n金<pos=75%>3", {200.0f, 50.0f});
    const std::span<const PlacedGlyph> glyphs = layout.Glyphs();
    ASSERT_EQ(glyphs.size(), 6u);
    EXPECT_EQ(glyphs[0].color, std::nullopt);
    EXPECT_EQ(glyphs[2].color, Color::FromHex(0xFF0000));
    EXPECT_EQ(glyphs[3].color, std::nullopt);
    EXPECT_EQ(glyphs[2].origin.x, 88.0f);
    EXPECT_EQ(glyphs[5].origin.x, 150.0f);

    // A tag that cannot be read is drawn as it stands. These texts are ASCII without blanks, so
    // bytes and glyphs can be compared one to one.
    for (const std::string_view text : {"<b>", "<color=red>", "<pos=nan>", "<pos=", "a<"})
    {
        Arrange(text, {200.0f, 50.0f});
        EXPECT_EQ(layout.Glyphs().size(), text.size()) << text;
    }
    style.richText = false;
    Arrange("<pos=8>", {200.0f, 50.0f});
    EXPECT_EQ(layout.Glyphs().size(), 7u);
}

TEST_F(TextTest, EveryShippedFontCoversChineseAndDrawsABoxForTheRest)
{
    for (const std::string_view path : {Font::DefaultPath, std::string_view("Fonts/NotoSansSC")})
    {
        const Asset<Font> shipped = LoadAsset<Font>(path);
        ASSERT_TRUE(shipped) << path;
        // A character the font lacks gets the glyph of U+25A1, so equal texture coordinates mean
        // missing and different ones mean covered.
        const Rect& box = shipped->GlyphOf(U'□').field.uv;
        EXPECT_FALSE(shipped->GlyphOf(U'□').ink.IsEmpty());
        EXPECT_NE(shipped->GlyphOf(U'哨').field.uv, box);
        EXPECT_EQ(shipped->GlyphOf(U'\U0001F600').field.uv, box);
    }
}

} // namespace
} // namespace Keepstone
