// A texture page in the graphics device's memory.
#pragma once

#include "Engine/Render/TexturePage.h"

#include <GLES3/gl3.h>

namespace Keepstone
{

class GlesTexture
{
public:
    /// Uploads the page's pixels, or makes room for its drawing. It is left bound to the active unit.
    explicit GlesTexture(const TexturePage& page);
    ~GlesTexture();
    GlesTexture(const GlesTexture&) = delete;
    GlesTexture& operator=(const GlesTexture&) = delete;

    /// To the active unit.
    void Bind() const { glBindTexture(GL_TEXTURE_2D, texture); }

    /// Sends drawing into the texture. Only for a page with a drawing.
    void BindAsTarget() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }

    /// Mipmaps included.
    size_t Bytes() const { return bytes; }

    uint32_t drawnVersion = 0;

private:
    void Upload(const Bitmap& bitmap);

    GLuint texture = 0;
    GLuint framebuffer = 0;
    size_t bytes = 0;
};

} // namespace Keepstone
