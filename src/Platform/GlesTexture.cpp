/*
 * Puts a page on the device in one of two ways: plain pixels are uploaded, while a page with a
 * drawing gets empty storage and a framebuffer through which GlesDisplay renders into it.
 */
#include "Platform/GlesTexture.h"

namespace Keepstone
{
namespace
{

/// Beyond this level a texel is wider than the gutter between the pictures of an atlas.
constexpr GLint LastMipmap = 3;

} // namespace

GlesTexture::GlesTexture(const TexturePage& page)
{
    glGenTextures(1, &texture);
    Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL's default filter expects mipmaps, and a texture without them would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (page.Drawing() == nullptr)
    {
        Upload(page.Pixels());
        return;
    }

    const Vec2i size = page.Size();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &framebuffer);
    // The attachment goes to the bound framebuffer, so this has to come first.
    BindAsTarget();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    bytes = size_t{4} * static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
}

GlesTexture::~GlesTexture()
{
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

void GlesTexture::Upload(const Bitmap& bitmap)
{
    const bool gray = bitmap.format == PixelFormat::Gray;
    // Rows are packed tightly. At the default alignment of 4, a gray row of 5 pixels would be read
    // as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, gray ? GL_R8 : GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, gray ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.pixels.data());
    bytes = bitmap.pixels.size();
    if (gray) // A distance field scales without mipmaps.
        return;

    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LastMipmap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
    // The three smaller levels add 1/4 + 1/16 + 1/64, close to a third.
    bytes += bytes / 3;
}

} // namespace Keepstone
