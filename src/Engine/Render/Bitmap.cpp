/*
 * Converts between PNG files and pixels in memory through libpng's simplified interface.
 * Inspecting reads the header and checks the checksums chunk by chunk; decoding applies the same
 * size limit and then unpacks the pixels. Failures to read are thrown as ContentError, while a
 * failed write is only reported by the result.
 */
#include "Engine/Render/Bitmap.h"

#include "Engine/Base/Errors.h"

#include <png.h>
#include <zlib.h>

namespace Keepstone
{
namespace
{

constexpr uint32_t MaxSide = 8192;
constexpr size_t SignatureSize = 8;
constexpr size_t ChunkFrameSize = 12; // Length, type and checksum.

class PngReader
{
public:
    explicit PngReader(std::string_view bytes)
    {
        if (bytes.empty())
            throw ContentError("the picture is empty");
        if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0)
            throw ContentError(std::string("the picture is not a readable PNG: ") + image.message);
    }
    // The image holds a pointer to libpng's state, which a copy would free a second time.
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&image); }

    Bitmap::Header Header() const
    {
        // Decode passes through here before it allocates, so its buffer is at most 8192 * 8192 * 4
        // bytes, or 256 MiB.
        if (image.width > MaxSide || image.height > MaxSide)
            throw ContentError("the picture is too large");
        return {{image.width, image.height}, image.format == PNG_FORMAT_GRAY ? PixelFormat::Gray : PixelFormat::Rgba};
    }

    Bitmap Decode()
    {
        const auto [size, format] = Header();
        // Must be set before the size is computed and the read finished: both go by this format,
        // and libpng converts to it.
        image.format = format == PixelFormat::Gray ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA;
        Bitmap bitmap{size, format, std::vector<uint8_t>(PNG_IMAGE_SIZE(image))};
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0)
            throw ContentError(image.message);
        return bitmap;
    }

private:
    png_image image{.version = PNG_IMAGE_VERSION};
};

void CheckChunks(std::string_view bytes)
{
    for (bytes.remove_prefix(SignatureSize); bytes.size() >= ChunkFrameSize;)
    {
        const auto* chunk = reinterpret_cast<const uint8_t*>(bytes.data());
        const uint32_t length = png_get_uint_32(chunk);
        // The loop guarantees at least a frame's worth of bytes, so the subtraction cannot wrap. A
        // chunk that runs past the end counts as cut short.
        if (length > bytes.size() - ChunkFrameSize)
            break;
        // The checksum covers type and data but not the length: for 13 bytes of data it spans 17
        // and is stored at offset 21.
        if (crc32(0, chunk + 4, length + 4) != png_get_uint_32(chunk + 8 + length))
            throw ContentError("the picture is damaged");
        if (bytes.substr(4, 4) == "IEND")
            return;
        bytes.remove_prefix(length + ChunkFrameSize);
    }
    throw ContentError("the picture is cut short");
}

} // namespace

Bitmap::Header Bitmap::InspectPng(std::string_view bytes)
{
    const Header header = PngReader(bytes).Header();
    // Comes after the reader has accepted the bytes, since CheckChunks skips the signature without
    // testing that it is there.
    CheckChunks(bytes);
    return header;
}

Bitmap Bitmap::DecodePng(std::string_view bytes)
{
    return PngReader(bytes).Decode();
}

bool Bitmap::WritePng(const std::string& path) const
{
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<uint32_t>(size.x),
                    .height = static_cast<uint32_t>(size.y),
                    .format = format == PixelFormat::Gray ? uint32_t{PNG_FORMAT_GRAY} : uint32_t{PNG_FORMAT_RGBA},
                    .flags = PNG_IMAGE_FLAG_FAST};
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

void Bitmap::PremultiplyAlpha()
{
    if (format != PixelFormat::Rgba)
        return;
    for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4)
    {
        // Adding 127 rounds to the nearest value: 101 at alpha 128 becomes 51, not 50. Opaque
        // pixels are left alone. A second call would darken the rest again.
        for (int channel = 0; channel < 3 && pixel[3] != 255; ++channel)
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
}

} // namespace Keepstone
