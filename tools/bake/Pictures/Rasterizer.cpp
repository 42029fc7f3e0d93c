/*
 * Parses an SVG document with librsvg, draws it through cairo into a buffer of 32-bit words, and
 * converts these to straight-alpha RGBA. Library objects sit in owning pointers, so they are also
 * released when an error is thrown.
 */
#include "Pictures/Rasterizer.h"

#include "Pipeline/BakeError.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Keepstone
{
namespace
{
template <typename T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

// Takes ownership of `error`, which may be null. The message is copied into the exception before
// the error is freed.
[[noreturn]] void Fail(GError* error)
{
    const Owned<GError, g_error_free> owned(error);
    throw BakeError("{}", error ? error->message : "cannot be drawn");
}

int StoredSize(double logicalSize, double density)
{
    // A side of 0.3 pixels would round to 0, so it becomes 1. The limit is checked while the size
    // is still a double, before a huge value could overflow the int.
    const double size = std::max(std::round(logicalSize * density), 1.0);
    if (size > MaxPageSize)
        throw BakeError("a side of {} pixels is over the limit of {}", size, MaxPageSize);
    return static_cast<int>(size);
}

/// From cairo's premultiplied ARGB.
Rgba Straighten(std::uint32_t argb)
{
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return {};
    // Divides by alpha, rounding to nearest: red 64 at alpha 128 gives (64 * 255 + 64) / 128 =
    // 128.
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min((((argb >> shift) & 255) * 255 + alpha / 2) / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}
} // namespace

Raster Rasterize(std::string_view svg, double width, double height, double density)
{
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document)
        Fail(error);

    Raster raster(StoredSize(width, density), StoredSize(height, density));
    std::vector<std::uint32_t> argb(raster.pixels.size());
    // Cairo draws straight into `argb`, which is declared first and so outlives the surface.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            raster.width, raster.height, raster.width * 4));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // Stored sizes are rounded, so the scale comes from them and not from `density`: 10.3 at
    // density 2 is stored as 21, and the drawing is stretched to fill all 21.
    cairo_scale(context.get(), raster.width / width, raster.height / height);

    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error))
        Fail(error);
    cairo_surface_flush(surface.get());
    std::ranges::transform(argb, raster.pixels.begin(), Straighten);
    return raster;
}
} // namespace Keepstone
