/*
 * Plans one job for each typeface source, which draws the characters in use onto a single page and
 * writes the font descriptions that refer to it. PlanFonts gathers the characters and fingerprints
 * them with the source text; the job itself runs BakeFonts, which renders, sorts, places and draws
 * the glyphs. After the sort, glyphs and boxes are matched by index, so neither list may be
 * reordered on its own.
 */
#include "Fonts/FontStep.h"

#include "Engine/Text/Utf8.h"
#include "Fonts/Typeface.h"
#include "Pipeline/BakeError.h"
#include "Pipeline/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <utility>

namespace Keepstone
{
namespace
{
constexpr std::string_view SourceSuffix = ".typeface";
constexpr int PageWidth = 2048;
constexpr int MaxPageHeight = 4096;
constexpr int Gutter = 1;
constexpr char32_t ByteOrderMark = 0xFEFF;

using CharacterSet = std::set<char32_t>;

void CollectCharacters(const std::filesystem::path& folder, CharacterSet& characters)
{
    // A folder that does not exist adds nothing, where the iterator would throw.
    if (!std::filesystem::is_directory(folder))
        return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        if (!entry.is_regular_file())
            continue;
        const std::string bytes = ReadWholeFile(entry.path());
        // The loop ends because TakeCharacter removes what it has read from the front of `rest`.
        for (std::string_view rest = bytes; !rest.empty();)
        {
            const char32_t character = TakeCharacter(rest);
            // ASCII is left out here because CharactersInUse adds its printable range itself; this
            // keeps line breaks and other ASCII control characters off the page.
            if (character > 0x7F && character != ByteOrderMark && character != ReplacementCharacter)
                characters.insert(character);
        }
    }
}

CharacterSet CharactersInUse(const BakeSettings& settings)
{
    CharacterSet characters;
    for (char32_t character = U' '; character <= U'~'; ++character)
        characters.insert(character);
    CollectCharacters(settings.content, characters);
    CollectCharacters(settings.content / ".." / "src", characters);
    return characters;
}

/// Fills rows from the top. Glyphs are so alike in size that, tallest first, this wastes next to nothing.
std::vector<PixelBox> PlaceInRows(const std::vector<RenderedGlyph>& tallestFirst)
{
    std::vector<PixelBox> boxes;
    int x = Gutter;
    int y = Gutter;
    int rowHeight = 0;
    for (const RenderedGlyph& glyph : tallestFirst)
    {
        // The right gutter counts too: at x = 1997 a glyph 50 wide reaches exactly 2048 and still
        // fits, while one of 51 starts a new row.
        if (x + glyph.field.width + Gutter > PageWidth)
        {
            x = Gutter;
            // exchange() reads the height of the finished row and resets it for the next. A first
            // row 60 high moves y from 1 to 1 + 60 + 1 = 62.
            y += std::exchange(rowHeight, 0) + Gutter;
        }
        boxes.push_back({x, y, glyph.field.width, glyph.field.height});
        x += glyph.field.width + Gutter;
        rowHeight = std::max(rowHeight, glyph.field.height);
    }
    return boxes;
}

Raster DrawPage(const std::vector<RenderedGlyph>& glyphs, const std::vector<PixelBox>& boxes)
{
    int height = 0;
    // The page is only as high as its lowest box plus a gutter, so a small set of characters makes
    // a small image.
    for (const PixelBox& box : boxes)
        height = std::max(height, box.y + box.height + Gutter);
    if (height > MaxPageHeight)
        throw BakeError("{} glyphs do not fit on one page; lower pixelsPerEm", glyphs.size());

    Raster page(PageWidth, height, {255, 255, 255, 0});
    for (std::size_t i = 0; i < glyphs.size(); ++i)
    {
        // A glyph without a picture keeps its box in the list, so that the indexes still agree,
        // but there is nothing to paste.
        if (!boxes[i].IsEmpty())
            page.Paste(glyphs[i].field, boxes[i].x, boxes[i].y, 0);
    }
    return page;
}

void BakeFonts(const std::string& page, const nlohmann::json& source, const CharacterSet& characters, JobOutput& output)
{
    const TypefaceSettings settings{source.at("file"), source.at("face"), source.at("pixelsPerEm"),
                                    source.at("spread")};
    Typeface typeface(settings);
    std::vector<RenderedGlyph> glyphs;
    for (const char32_t character : characters)
        glyphs.push_back(typeface.Render(character));
    // Heights are known only after rendering. The negative sign puts the tallest first, as
    // PlaceInRows expects, and the character breaks ties, so equal input gives the same order each
    // time.
    std::ranges::sort(glyphs, {}, [](const auto& glyph) { return std::pair(-glyph.field.height, glyph.character); });

    const std::vector<PixelBox> boxes = PlaceInRows(glyphs);
    output.WriteResource(page + ".png", DrawPage(glyphs, boxes).EncodeAlphaPng());

    nlohmann::json font{{"page", page}, {"pixelsPerEm", settings.pixelsPerEm}, {"spread", settings.spread}};
    for (std::size_t i = 0; i < glyphs.size(); ++i)
    {
        font["glyphs"].push_back({{"character", static_cast<int>(glyphs[i].character)},
                                  {"advance", glyphs[i].advance},
                                  {"bearing", {glyphs[i].left, glyphs[i].top}},
                                  {"region", {boxes[i].x, boxes[i].y, boxes[i].width, boxes[i].height}}});
    }
    // All names listed under "fonts" receive the same description and so share the one page.
    for (const nlohmann::json& path : source.at("fonts"))
        output.WriteResource(path.get<std::string>() + ".font", font.dump());
}
} // namespace

void PlanFonts(const BakeSettings& settings, BakePlan& plan)
{
    for (const std::string& source : settings.FindSources(SourceSuffix))
    {
        const std::string bytes = ReadWholeFile(settings.content / source);
        const CharacterSet characters = CharactersInUse(settings);
        Fingerprint inputs = Fingerprint().Add(bytes);
        // A character that appears in or vanishes from the texts changes the fingerprint, even
        // when the source file itself stays the same.
        for (const char32_t character : characters)
            inputs.Add(character);

        // "ui/body.typeface" gives the page "ui/body", to which BakeFonts adds ".png".
        const std::string page = source.substr(0, source.size() - SourceSuffix.size());
        // Captured by value, because the job is stored in the plan and outlives the variables of
        // this loop.
        const auto bake = [page, bytes, characters](JobOutput& output) {
            BakeFonts(page, nlohmann::json::parse(bytes), characters, output);
        };
        plan.jobs.push_back({source, inputs, bake});
    }
}
} // namespace Keepstone
