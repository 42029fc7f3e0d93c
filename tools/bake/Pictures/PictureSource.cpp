/*
 * Turns the SVG sources of the content folder into a list of pictures, each a complete SVG
 * document with its settings. It works in two parallel passes: the first loads every source into
 * named drawings, and the second expands placements, which look drawings up in the finished set. A
 * fault in one source is added to the errors while the others carry on.
 */
#include "Pictures/PictureSource.h"

#include "Drawing/DrawingLoader.h"
#include "Drawing/Inking.h"
#include "Drawing/Placement.h"
#include "Drawing/Rig.h"
#include "Pipeline/Parallel.h"

#include <fmt/core.h>

#include <algorithm>

namespace Keepstone
{
namespace
{
constexpr std::string_view PictureSuffix = ".svg";
constexpr std::string_view IncludeSuffix = ".inc.svg";
constexpr std::string_view SheetSuffix = ".sheet.svg";
constexpr std::string_view RigSuffix = ".rig.svg";

/// Each picture of a sheet gets the root's attributes as defaults, and all the children that are not pictures.
std::vector<NamedDrawing> SplitSheet(const XmlNode& sheet, const std::filesystem::path& folder)
{
    std::vector<XmlNode> shared;
    std::ranges::copy_if(sheet.children, std::back_inserter(shared),
                         [](const XmlNode& child) { return child.name != "svg"; });

    std::vector<NamedDrawing> drawings;
    for (const XmlNode& child : sheet.children)
    {
        if (child.name != "svg")
            continue;
        XmlNode svg = child;
        // Inserting leaves existing keys alone, so a picture's own attribute wins over the
        // sheet's.
        svg.attributes.insert(sheet.attributes.begin(), sheet.attributes.end());
        // SVG paints in document order, so the shared children go in front and lie beneath the
        // picture's own.
        svg.children.insert(svg.children.begin(), shared.begin(), shared.end());
        // This follows the merge so that the sheet's own id, x and y are covered too. The name
        // below is read from the untouched child.
        for (const char* key : {"id", "x", "y"})
            svg.Take(key);
        drawings.push_back({(folder / child.Require("id")).generic_string(), std::move(svg)});
    }
    return drawings;
}

// The special suffixes also end in ".svg", so they are tested before the plain one is assumed.
// "a/b.svg" makes "a/b", while a picture with the id "c" in "a/b.sheet.svg" makes "a/c".
std::vector<NamedDrawing> LoadDrawings(const BakeSettings& settings, const std::string& source)
{
    if (source.ends_with(IncludeSuffix))
        return {};

    XmlNode root = LoadDrawing(settings.content, source);
    ExpandInking(root);
    if (source.ends_with(SheetSuffix))
        return SplitSheet(root, std::filesystem::path(source).parent_path());
    if (source.ends_with(RigSuffix))
        return PoseRig(std::move(root), source.substr(0, source.size() - RigSuffix.size()));
    return {{source.substr(0, source.size() - PictureSuffix.size()), std::move(root)}};
}

// A fallback passes through the same check as a written value.
double PositiveNumber(const XmlNode& svg, std::string_view key, std::optional<double> fallback = {})
{
    const double number = svg.Number(key, fallback);
    if (number <= 0)
        svg.Fail(fmt::format("{} must be above zero", key));
    return number;
}

// The drawing is taken by value because it is changed here, while other threads may be reading the
// original in the set to place it.
PictureSource Describe(const std::string& path, XmlNode svg, const DrawingSet& drawings)
{
    ExpandPlacements(svg, drawings);
    svg.attributes["xmlns"] = "http://www.w3.org/2000/svg";
    const std::string atlas = svg.Get("data-atlas", "none");
    // Trimming defaults to off once a border is given, and an explicit data-trim overrides that.
    // An absent atlas and "none" both end up as the empty name.
    return {
        .path = path,
        .origin = svg.origin,
        .svg = WriteXml(svg),
        .atlas = atlas == "none" ? "" : atlas,
        .width = PositiveNumber(svg, "width"),
        .height = PositiveNumber(svg, "height"),
        .density = PositiveNumber(svg, "data-density", 1),
        .pixelsPerUnit = PositiveNumber(svg, "data-ppu", 100),
        .pivot = svg.Numbers("data-pivot", {0.5, 0.5}),
        .border = svg.Numbers("data-border", {0, 0, 0, 0}),
        .trimmed = svg.Flag("data-trim", !svg.Has("data-border")),
        .baked = svg.Flag("data-bake", true),
    };
}

void Append(std::vector<std::string>& errors, const std::vector<std::string>& more)
{
    errors.insert(errors.end(), more.begin(), more.end());
}

DrawingSet LoadDrawingSet(const BakeSettings& settings, std::vector<std::string>& errors)
{
    const std::vector<std::string> sources = settings.FindSources(PictureSuffix);
    // One slot for each source lets the jobs store results without a lock; a source that fails
    // leaves its slot empty.
    std::vector<std::vector<NamedDrawing>> loaded(sources.size());
    Append(errors, RunInParallel(sources.size(), settings.threads,
                                 [&](std::size_t i) { loaded[i] = LoadDrawings(settings, sources[i]); }));

    DrawingSet drawings;
    // Merging on one thread in the order of the sources makes the outcome independent of timing:
    // the first drawing of a name stays, and a later one is reported and dropped.
    for (std::vector<NamedDrawing>& ofSource : loaded)
    {
        for (auto& [path, svg] : ofSource)
        {
            if (const auto other = drawings.find(path); other != drawings.end())
                errors.push_back(fmt::format("{}: \"{}\" is also made by {}", svg.origin, path, other->second.origin));
            else
                drawings.emplace(path, std::move(svg));
        }
    }
    return drawings;
}
} // namespace

std::vector<PictureSource> LoadPictureSources(const BakeSettings& settings, std::vector<std::string>& errors)
{
    const DrawingSet drawings = LoadDrawingSet(settings, errors);
    // The parallel loop needs access by index, which the set does not offer. The pointers stay
    // valid because the set is const from here on.
    std::vector<const DrawingSet::value_type*> entries;
    for (const auto& entry : drawings)
        entries.push_back(&entry);

    std::vector<PictureSource> pictures(entries.size());
    Append(errors, RunInParallel(entries.size(), settings.threads, [&](std::size_t i) {
               pictures[i] = Describe(entries[i]->first, entries[i]->second, drawings);
           }));
    // A picture whose description failed was never assigned, so its path is still empty.
    std::erase_if(pictures, [](const PictureSource& picture) { return picture.path.empty(); });
    return pictures;
}
} // namespace Keepstone
