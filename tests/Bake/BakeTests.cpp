/*
 * Bakes small source trees in a temporary folder and checks the records, colours, fonts and errors
 * that come out. A test writes its sources, bakes them, and reads the results back from the
 * resources folder or from a contact sheet. Bakes within one test share their folders, so a later
 * one sees what the earlier ones left behind, which the tests of repeated baking rely on. The
 * atlas packer is also tested directly, without files.
 */
#include "Pictures/AtlasPacker.h"
#include "Pictures/ContactSheet.h"
#include "Pipeline/Files.h"
#include "Steps.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace Keepstone
{
namespace
{
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The canvas is always 100 by 100. The attributes go on the root element, where the baker reads
// settings such as data-atlas and data-pivot.
std::string Svg(const std::string& body, const std::string& attributes = "")
{
    return fmt::format(R"(<svg width="100" height="100" {}>{}</svg>)", attributes, body);
}

// Covers 10 to 40 across and 20 to 60 down, which leaves empty space on all sides to trim.
const std::string Square = R"(<rect x="10" y="20" width="30" height="40"/>)";

class BakeTest : public testing::Test
{
protected:
    // Runs after each test, failed or not, so the next one starts with no sources, results or
    // cache.
    ~BakeTest() override { std::filesystem::remove_all(folder); }

    // The path may climb out of the content folder: "../src/Shop.cpp" lands in a source folder
    // beside it.
    void Source(const std::string& path, const std::string& text) { WriteWholeFile(settings.content / path, text); }
    bool Has(const std::string& path) const { return std::filesystem::exists(settings.resources / path); }

    /// Returns the number of jobs that ran.
    int Bake()
    {
        // An error fails the test here, so tests that expect one call BakeContent themselves.
        const BakeReport report = BakeContent(settings);
        EXPECT_THAT(report.errors, IsEmpty());
        return report.jobsRun;
    }

    json Record(const std::string& picture) const
    {
        return json::parse(ReadWholeFile(settings.resources / (picture + ".picture")));
    }

    /// The colour at a point of a picture that reaches all four edges, read from its contact sheet.
    Rgba Colour(const std::string& picture, int x, int y) const
    {
        // The sheet leaves this many pixels around the picture, so its point 0, 0 is found at 6,
        // 6.
        constexpr int SheetMargin = 6;
        std::vector<std::string> errors;
        return DrawContactSheet(settings, {.patterns = {picture}}, errors).At(SheetMargin + x, SheetMargin + y);
    }

    // The process id keeps test processes that run at the same time apart. The folder must stay
    // declared before the settings, which are built from it.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("bake-{}", getpid());
    BakeSettings settings{folder / "content", folder / "resources", folder / "cache", 1, 2};
};

TEST_F(BakeTest, TrimmingKeepsTheLogicalRectangle)
{
    Source("Art/a.svg", Svg(Square, R"(data-atlas="A" data-density="0.5" data-pivot="0.5 0" data-ppu="200")"));
    Source("Art/Panels.sheet.svg", Svg(R"(<svg id="panel" width="8" data-border="1 2 3 4">
                                            <rect width="8" height="100"/></svg>)"));
    Bake();

    // At density 0.5 a baked pixel covers 2 units, and trimming keeps one pixel around the shape.
    // The rectangle at 10, 20 of size 30 by 40 therefore becomes 8, 18 with size 34 by 44, which
    // is 17 by 22 pixels in the atlas. The region starts at 4, 4 to leave room for the gutter.
    EXPECT_EQ(Record("Art/a"), json::parse(R"({"page":"Atlases/A0", "size":[100,100], "content":[8,18,34,44],
        "region":[4,4,17,22], "pivot":[0.5,0], "pixelsPerUnit":200, "border":[0,0,0,0], "opaque":false})"));
    // The panel is named by its id, within the folder of its sheet. It fills its canvas, so
    // nothing is trimmed and it is opaque, and without an atlas it is its own page. The pivot and
    // pixels per unit are the defaults.
    EXPECT_EQ(Record("Art/panel"), json::parse(R"({"page":"Art/panel", "size":[8,100], "content":[0,0,8,100],
        "region":[0,0,8,100], "pivot":[0.5,0.5], "pixelsPerUnit":100, "border":[1,2,3,4], "opaque":true})"));
}

TEST_F(BakeTest, OnlyWhatChangedIsBakedAgainAndStaleFilesGo)
{
    Source("shared.inc.svg", Svg(Square));
    Source("a.svg", Svg(R"(<include href="shared.inc.svg"/>)", R"(data-atlas="A")"));
    Source("b.svg", Svg(Square, R"(data-atlas="A")"));
    Source("data.json", "{}");
    // Two pictures, their atlas and the data file. The included file makes no job of its own.
    EXPECT_EQ(Bake(), 4);
    EXPECT_EQ(Bake(), 0);

    Source("shared.inc.svg", Svg(R"(<circle r="9"/>)"));
    EXPECT_EQ(Bake(), 2) << "the picture that includes it, and its atlas";

    // This removes a result and not its source: a missing output alone must bring its job back.
    std::filesystem::remove(settings.resources / "data.json");
    EXPECT_EQ(Bake(), 1);

    // The version counts as an input of every job, so raising it bakes all four again.
    ++settings.bakerVersion;
    EXPECT_EQ(Bake(), 4);

    Source("b.svg", "<svg");
    EXPECT_THAT(BakeContent(settings).errors, testing::SizeIs(1));
    // With its source gone, the record of b must go too, while a stays.
    std::filesystem::remove(settings.content / "b.svg");
    Bake();
    EXPECT_TRUE(Has("a.picture"));
    EXPECT_FALSE(Has("b.picture"));
}

TEST_F(BakeTest, ClipsMoveNestedPartsBetweenKeys)
{
    // The walk has keys at frames 0 and 2 and loops, so frame 1 lies halfway to the far pose and
    // frame 3 halfway back to the start.
    Source("Walker.rig.svg", Svg(R"(
        <g data-part="body">
          <rect data-part="arm" data-joint="10 10" x="10" y="10" width="20" height="4"/>
          <rect data-part="flag" data-hidden="true" x="10" y="80" width="4" height="4"/>
        </g>
        <pose name="far">body: move 40 0</pose>
        <clip name="walk" frames="4" loop="true" ease="linear">
          <key frame="0"/>
          <key frame="2" pose="far">arm: scale 2 1</key>
        </clip>
        <clip path="Turned" frames="1">arm: rotate 90</clip>
        <clip path="Flag" frames="1">arm: hide; flag: show</clip>)"));
    Bake();

    // Each box has a margin of one pixel. In walk_2 the arm doubles from its joint at 10 to span
    // 10 to 50, and the body moves it by 40 to 50 to 90, hence 49 and 42. In walk_1 it is 1.5
    // times as long and moved by 20, so 30 to 60. Turned swings the arm about its joint to hang
    // from 10 down to 30.
    const std::pair<const char*, json> cases[] = {
        {"Walker/walk_0", {9, 9, 22, 6}},  {"Walker/walk_1", {29, 9, 32, 6}}, {"Walker/walk_2", {49, 9, 42, 6}},
        {"Walker/walk_3", {29, 9, 32, 6}}, {"Turned", {5, 9, 6, 22}},         {"Flag", {9, 79, 6, 6}},
    };
    for (const auto& [picture, content] : cases)
        EXPECT_EQ(Record(picture)["content"], content) << picture;
}

TEST_F(BakeTest, PlacedPicturesKeepTheirOwnIdsAndClasses)
{
    Source("tile.inc.svg", Svg(R"svg(<let colour="red"/><style>.t { fill: url(#paint) }</style>
        <linearGradient id="paint"><stop stop-color="$colour"/></linearGradient>
        <rect class="t" width="50" height="100"/>)svg"));
    Source("red.svg", Svg(R"(<include href="tile.inc.svg"/>)", R"(data-bake="false")"));
    // The tile gets into this picture twice, once included in blue and once through the placed red
    // picture. Both copies bring the id paint and the class t, so if these were shared, one half
    // would take the other's colour.
    Source("both.svg", Svg(R"(<include href="/tile.inc.svg" colour="blue"/><place picture="red" x="50"/>)"));
    Bake();

    // A source with data-bake set to false can be placed in others but leaves no record itself.
    EXPECT_FALSE(Has("red.picture"));
    EXPECT_EQ(Colour("both", 25, 50), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(Colour("both", 75, 50), (Rgba{255, 0, 0, 255}));
}

TEST_F(BakeTest, ShapesAreShadedAndBrushesTaper)
{
    Source("a.svg", Svg(R"(<shape d="M0 0H100V100H0Z" fill="red" shade="blue" light="white"/>
                           <brush d="M10 50 l80 0" width="20" fill="black"/>)"));

    EXPECT_EQ(Colour("a", 1, 1), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(Colour("a", 98, 98), (Rgba{0, 0, 255, 255}));
    // The brush is 20 wide along the line at 50, so it reaches 10 to either side where it is full.
    // A point 7 above the line is covered in the middle, but not near the start, where the brush
    // is still thin and the shape shows through.
    EXPECT_EQ(Colour("a", 50, 43), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(Colour("a", 14, 43), (Rgba{255, 0, 0, 255}));
}

TEST_F(BakeTest, FaultsNameTheirPlace)
{
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"a.json", "{\n,}", "a.json: [json.exception.parse_error.101] parse error at line 2"},
        {"a.svg", "<svg>\n<g></svg>", "a.svg:2:"},
        {"a.svg", Svg(""), "a.svg:1 draws nothing"},
        {"a.svg", "<svg/>", "a.svg:1: <svg> needs the attribute width"},
        {"a.svg", Svg(Square, R"(data-pivot="1")"), "data-pivot must be 2 number(s)"},
        {"a.svg", Svg(Square, R"(data-density="50")"), "over the limit"},
        {"a.svg", Svg(R"(<g fill="$skin"/>)"), "$skin has no value"},
        {"a.svg", Svg(R"(<include href="b.svg"/>)"), "there is no file b.svg"},
        {"a.svg", Svg(R"(<include href="a.svg"/>)"), "includes run in a circle"},
        {"a.svg", Svg(R"(<place picture="a"/>)"), "placements run in a circle"},
        {"a.svg", Svg(R"(<brush d="M0 0 q1"/>)"), "a brush's path"},
        {"a.sheet.svg", Svg("<svg id='x'>" + Square + "</svg><svg id='x'/>"), "is also made by"},
        {"a.rig.svg", Svg(R"(<pose name="p">arm: rotate 5</pose>)"), "no part is called \"arm\""},
        {"a.rig.svg", Svg(R"(<pose name="p">arm: move 5</pose>)"), "\"move 5\" is not a pose command"},
    };
    // Each fault must give exactly one error. The source is removed afterwards, so that it does
    // not add its error to the next case.
    for (const auto& [path, text, message] : cases)
    {
        Source(path, text);
        EXPECT_THAT(BakeContent(settings).errors, ElementsAre(HasSubstr(message)));
        std::filesystem::remove(settings.content / path);
    }
}

TEST(AtlasPackerTest, RegionsKeepTheirPixelsAndGuttersAndSpillOntoMorePages)
{
    std::vector<Raster> rasters;
    // Two squares of 2100 pixels force a second page. The other eighteen go from 21 by 135 to 140
    // by 50, and each raster has its own red value, so a mix-up would show.
    for (std::uint8_t i = 1; i <= 20; ++i)
        rasters.emplace_back(i <= 2 ? 2100 : i * 7, i <= 2 ? 2100 : 150 - i * 5, Rgba{i, 0, 0, 255});
    // An exact copy of an earlier raster, which must share that one's place and not take up
    // another.
    rasters.push_back(rasters[5]);

    const Atlas atlas = PackAtlas(rasters);
    ASSERT_EQ(atlas.pages.size(), 2u);
    for (std::size_t i = 0; i < rasters.size(); ++i)
    {
        const auto& [page, box] = atlas.regions[i];
        // Cuts out the region with 4 pixels more on each side and expects a single colour
        // throughout, so the gutter must repeat the edge. A raster of 21 by 135 is compared as 29
        // by 143.
        EXPECT_TRUE(atlas.pages[page].Crop({box.x - 4, box.y - 4, box.width + 8, box.height + 8}) ==
                    Raster(rasters[i].width + 8, rasters[i].height + 8, rasters[i].At(0, 0)))
            << i;
    }
    EXPECT_EQ(atlas.regions.back().box.x, atlas.regions[5].box.x);
    EXPECT_EQ(atlas.regions.back().box.y, atlas.regions[5].box.y);
}

TEST_F(BakeTest, AFontHoldsTheCharactersOfTheCodeAndFailsOnOneItLacks)
{
    // Needs this font file to be installed on the machine.
    Source("F.typeface", R"({"file": "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "face": 2,
                             "pixelsPerEm": 16, "spread": 2, "fonts": ["A"]})");
    Source("../src/Shop.cpp", "金");
    EXPECT_EQ(Bake(), 1);
    // The font lists its characters by decimal code point; this one, U+91D1, appears as 37329.
    EXPECT_THAT(ReadWholeFile(settings.resources / "A.font"), HasSubstr(fmt::format(":{},", int{U'金'})));

    Source("../src/Shop.cpp", "金 and 金 again");
    // The text of the code has changed but needs no new characters, so the font is not baked
    // again.
    EXPECT_EQ(Bake(), 0);
    // The font has no such character, and the error names it by its code point.
    Source("../src/Shop.cpp", "\U0001F600");
    EXPECT_THAT(BakeContent(settings).errors, ElementsAre(HasSubstr("U+1F600")));
}
} // namespace
} // namespace Keepstone
