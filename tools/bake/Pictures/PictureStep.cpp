/*
 * Plans the jobs that turn pictures into PNG pages and JSON records. A picture without an atlas is
 * drawn and written by one job. The others are each drawn into a cache file, and one job of the
 * Assemble stage for each atlas reads those files back, packs them and writes the pages and
 * records. CachePath and the Trim header are what the two stages agree on, so writer and reader
 * must change together.
 */
#include "Pictures/PictureStep.h"

#include "Pictures/AtlasPacker.h"
#include "Pictures/PictureSource.h"
#include "Pictures/Rasterizer.h"
#include "Pipeline/BakeError.h"
#include "Pipeline/Files.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <map>
#include <memory>

namespace Keepstone
{
namespace
{
/// A transparent rim lets filtering fade a trimmed edge out instead of cutting it off.
constexpr int TrimMargin = 1;

using SharedPicture = std::shared_ptr<const PictureSource>;

/// What remains of a drawn picture after trimming, in stored pixels. Heads the picture's cache file.
struct Trim
{
    // The struct goes to disk byte for byte, so it may hold only plain values, and any change to
    // its layout changes the cache format.
    int fullWidth;
    int fullHeight;
    PixelBox box;
    int opaque;
};

std::pair<Trim, Raster> Draw(const PictureSource& picture)
{
    const Raster full = Rasterize(picture.svg, picture.width, picture.height, picture.density);
    // This is worked out for untrimmed pictures too, so that a picture that draws nothing is
    // always an error.
    const PixelBox visible = full.VisibleBox(TrimMargin);
    if (visible.IsEmpty())
        throw BakeError("{} draws nothing", picture.origin);
    const PixelBox box = picture.trimmed ? visible : PixelBox{0, 0, full.width, full.height};
    // Opacity is judged on the whole drawing before the crop, so a solid shape with an empty
    // surround does not count as opaque.
    return {{full.width, full.height, box, full.IsOpaque()}, full.Crop(box)};
}

std::string CachePath(const PictureSource& picture)
{
    return "Pictures/" + picture.path + ".pixels";
}

// The file is the Trim header followed at once by the rows of the cropped raster; the size of the
// raster is known only from the header's box.
void DrawToCache(const PictureSource& picture, JobOutput& output)
{
    const auto [trim, raster] = Draw(picture);
    std::string bytes(reinterpret_cast<const char*>(&trim), sizeof trim);
    bytes.append(reinterpret_cast<const char*>(raster.pixels.data()), raster.pixels.size() * sizeof(Rgba));
    output.WriteIntermediate(CachePath(picture), bytes);
}

std::pair<Trim, Raster> ReadFromCache(const std::filesystem::path& file)
{
    const std::string bytes = ReadWholeFile(file);
    // A file shorter than the header leaves the rest of these zeros in place and then fails the
    // size check below, instead of being read past its end.
    Trim trim{};
    std::memcpy(&trim, bytes.data(), std::min(sizeof trim, bytes.size()));
    const auto pixelBytes = static_cast<std::size_t>(trim.box.width) * trim.box.height * sizeof(Rgba);
    // The size must match exactly before the pixels are copied, or the copy would run past one of
    // the buffers.
    if (trim.box.IsEmpty() || bytes.size() != sizeof trim + pixelBytes)
        throw BakeError("{} is damaged; delete it", file.string());

    Raster raster(trim.box.width, trim.box.height);
    std::memcpy(raster.pixels.data(), bytes.data() + sizeof trim, pixelBytes);
    return {trim, std::move(raster)};
}

void WriteRecord(const PictureSource& picture, const Trim& trim, const std::string& page, const PixelBox& region,
                 JobOutput& output)
{
    // These convert stored pixels back to logical ones. For a picture 100 wide that was drawn 200
    // wide, a box starting at 30 starts at 15.
    const auto logicalX = [&](int x) { return x * picture.width / trim.fullWidth; };
    const auto logicalY = [&](int y) { return y * picture.height / trim.fullHeight; };
    // "content" is in logical pixels within the untrimmed picture, while "region" is in pixels of
    // the page.
    const nlohmann::ordered_json record = {
        {"page", page},
        {"size", {std::lround(picture.width), std::lround(picture.height)}},
        {"content", {logicalX(trim.box.x), logicalY(trim.box.y), logicalX(trim.box.width), logicalY(trim.box.height)}},
        {"region", {region.x, region.y, region.width, region.height}},
        {"pivot", picture.pivot},
        {"pixelsPerUnit", picture.pixelsPerUnit},
        {"border", picture.border},
        {"opaque", trim.opaque != 0},
    };
    output.WriteResource(picture.path + ".picture", record.dump());
}

void WritePage(const std::string& page, const Raster& raster, JobOutput& output)
{
    output.WriteResource(page + ".png", raster.EncodePng());
    // A page of 2048 x 1024 is noted as 2.10 megapixels.
    output.Note(fmt::format("{}: {} x {}, {:.2f} megapixels", page, raster.width, raster.height,
                            raster.width * raster.height / 1e6));
}

void BakeAlone(const PictureSource& picture, JobOutput& output)
{
    const auto [trim, raster] = Draw(picture);
    WritePage(picture.path, raster, output);
    WriteRecord(picture, trim, picture.path, {0, 0, raster.width, raster.height}, output);
}

void BakeAtlas(const std::string& name, const std::vector<SharedPicture>& pictures, const std::filesystem::path& cache,
               JobOutput& output)
{
    // Trims, rasters and the atlas's regions all follow the order of the pictures, and the last
    // loop matches them by index alone.
    std::vector<Trim> trims;
    std::vector<Raster> rasters;
    for (const SharedPicture& picture : pictures)
    {
        auto [trim, raster] = ReadFromCache(cache / CachePath(*picture));
        trims.push_back(trim);
        rasters.push_back(std::move(raster));
    }

    const Atlas atlas = PackAtlas(rasters);
    // Pages are numbered from 0, so the first page of an atlas "Ui" is "Atlases/Ui0".
    const auto pageName = [&](std::size_t page) { return fmt::format("Atlases/{}{}", name, page); };
    for (std::size_t page = 0; page < atlas.pages.size(); ++page)
        WritePage(pageName(page), atlas.pages[page], output);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        WriteRecord(*pictures[i], trims[i], pageName(atlas.regions[i].page), atlas.regions[i].box, output);
}

struct AtlasContents
{
    std::vector<SharedPicture> pictures;
    Fingerprint inputs;
};
} // namespace

void PlanPictures(const BakeSettings& settings, BakePlan& plan)
{
    std::map<std::string, AtlasContents> atlases;
    for (PictureSource& source : LoadPictureSources(settings, plan.errors))
    {
        if (!source.baked)
            continue;
        // The jobs run after this loop has ended, and a picture in an atlas belongs to two of
        // them, so ownership is shared.
        const auto picture = std::make_shared<const PictureSource>(std::move(source));
        // The SVG also holds the picture's settings as attributes, so changing a setting changes
        // the fingerprint as much as changing the drawing does.
        const Fingerprint inputs = Fingerprint().Add(picture->path).Add(picture->svg);
        // Both functions take the same parameters, so the job below need not know which one it
        // calls.
        const auto bake = picture->atlas.empty() ? BakeAlone : DrawToCache;
        plan.jobs.push_back({"picture " + picture->path, inputs, [=](JobOutput& output) { bake(*picture, output); }});
        if (!picture->atlas.empty())
        {
            atlases[picture->atlas].pictures.push_back(picture);
            // The atlas takes in the fingerprint of each of its pictures, so a change to one of
            // them, or one more or less, changes its own. The pictures arrive sorted by path,
            // which keeps the value the same from run to run.
            atlases[picture->atlas].inputs.Add(inputs.Value());
        }
    }

    for (const auto& atlas : atlases)
    {
        // The contents and the cache path are captured by value, because the job outlives this
        // function's locals.
        const auto bake = [atlas, cache = settings.cache](JobOutput& output) {
            BakeAtlas(atlas.first, atlas.second.pictures, cache, output);
        };
        plan.jobs.push_back({"atlas " + atlas.first, atlas.second.inputs, bake, JobStage::Assemble});
    }
}
} // namespace Keepstone
