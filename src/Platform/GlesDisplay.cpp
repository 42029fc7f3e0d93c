/*
 * Turns draw lists into OpenGL ES calls. A frame first brings the drawn pages among its batches up
 * to date, then goes to the screen through the same Draw that fills those pages. Textures and
 * programs are made on first use and kept by handle until their page or shader is gone. All of it
 * needs the window's GL context to be current, from construction to destruction.
 */
#include "Platform/GlesDisplay.h"

#include "Platform/GlesProgram.h"
#include "Platform/GlesTexture.h"
#include "Platform/Window.h"

#include <unordered_map>

namespace Keepstone
{
namespace
{

/// GL takes an offset into a buffer as a pointer.
const void* BufferOffset(size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void Clear(const Color& color)
{
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// A pass over the whole target clears it without a scissor, which a device does fastest.
void BeginPass(const DrawList::Pass& pass, Vec2i targetSize)
{
    const Vec2i corner = pass.viewport.Min();
    const Vec2i size = pass.viewport.Size();
    glViewport(corner.x, corner.y, size.x, size.y);
    if (!pass.background)
        return;
    // The corner must be compared too, as a viewport of full size may still be shifted.
    if (corner == Vec2i(0) && size == targetSize)
    {
        Clear(*pass.background);
        return;
    }
    // glClear ignores the viewport but obeys the scissor. Left enabled, the scissor would also cut
    // later passes and clears.
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    Clear(*pass.background);
    glDisable(GL_SCISSOR_TEST);
}

/// Pages are stored from the top, so a drawing into one is turned upside down.
Vec4 ProjectionOf(const Rect& view, bool intoPage)
{
    // Maps the view's edges to -1 and 1. A view from (0, 0) to (10, 5) has scale (0.2, 0.4) and
    // offset (-1, -1), so x = 10 lands on 10 * 0.2 - 1 = 1. Into a page, the y scale is -0.4 and
    // the offset 1, so y = 5 lands on -1. An empty view would divide by zero.
    const Vec2 scale = Vec2(2.0f, intoPage ? -2.0f : 2.0f) / view.Size();
    return {scale, -view.Center() * scale};
}

} // namespace

// Owns the GL objects. Its vertex array and both buffers stay bound from the constructor on, and
// the drawing code relies on that instead of binding them again.
class GlesDisplay::Device
{
public:
    Device()
    {
        // Each list streams into the same two buffers; giving them new contents whole lets the device orphan the old
        // ones while it still draws from them.
        glGenVertexArrays(1, &vertexArray);
        glBindVertexArray(vertexArray);
        glGenBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        GLuint location = 0;
        // The order gives locations 0, 1 and 2, which the vertex shader's layout must match. Each
        // attribute is four floats.
        for (const size_t offset : {offsetof(Vertex, position), offsetof(Vertex, color), offsetof(Vertex, extra)})
        {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location++, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offset));
        }
        // The source factor of one means that shaders must return colours already multiplied by
        // their alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);

        // What a mipmapped page gives for a batch drawn no smaller than its texels, without choosing a mipmap.
        glGenSamplers(1, &fullSizeSampler);
        // A sampler object bound to a unit overrides the filters and wrapping of the texture
        // there.
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glSamplerParameteri(fullSizeSampler, filter, GL_LINEAR);
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glSamplerParameteri(fullSizeSampler, wrap, GL_CLAMP_TO_EDGE);
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device()
    {
        // The cached textures and programs are destroyed after this body, so the context must
        // outlast it as well.
        glDeleteSamplers(1, &fullSizeSampler);
        glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
        glDeleteVertexArrays(1, &vertexArray);
    }

    void DrawFrame(const DrawList& frame, Vec2i screenSize)
    {
        // A handle tests false once its page is gone. Erasing the entry frees the texture on the
        // device.
        std::erase_if(textures, [](const auto& entry) { return !entry.first; });
        std::erase_if(programs, [](const auto& entry) { return !entry.first; });
        // This comes before the screen is bound and its vertices are uploaded, because redrawing a
        // page changes the framebuffer and refills the shared buffers.
        for (const DrawList::Batch& batch : frame.Batches())
            RedrawIfStale(batch.state.page);

        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const auto passes = frame.Passes();
        // The back buffer may hold old contents, so it is cleared unless the first pass covers the
        // whole screen with its own background.
        if (passes.empty() || !passes[0].background || passes[0].viewport != Rect::FromMinMax({}, screenSize))
            Clear(Color::Black());
        Draw(frame, false, screenSize);
    }

    size_t TextureBytes() const
    {
        size_t bytes = 0;
        for (const auto& [page, texture] : textures)
            bytes += texture.Bytes();
        return bytes;
    }

private:
    // Pages with plain pixels have no drawing and are left alone. A drawn page is rendered again
    // when its version differs from the one last rendered, so an unchanged page costs one
    // comparison a batch.
    void RedrawIfStale(const TexturePage* page)
    {
        if (page == nullptr || page->Drawing() == nullptr)
            return;
        GlesTexture& texture = TextureOf(page);
        if (texture.drawnVersion == page->DrawingVersion())
            return;
        texture.drawnVersion = page->DrawingVersion();
        texture.BindAsTarget();
        Draw(*page->Drawing(), true, page->Size());
    }

    void Draw(const DrawList& list, bool intoPage, Vec2i targetSize)
    {
        // Both uploads replace the whole contents, so nothing from an earlier list can be drawn
        // after this.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size_bytes()),
                     list.Indices().data(), GL_STREAM_DRAW);
        for (const DrawList::Pass& pass : list.Passes())
        {
            // This also keeps an empty view away from the division in ProjectionOf.
            if (pass.viewport.IsEmpty() || pass.view.IsEmpty())
                continue;
            BeginPass(pass, targetSize);
            const Vec4 projection = ProjectionOf(pass.view, intoPage);
            for (const DrawList::Batch& batch : list.Batches().subspan(pass.firstBatch, pass.batchCount))
                DrawBatch(batch, list, projection);
        }
    }

    void DrawBatch(const DrawList::Batch& batch, const DrawList& list, const Vec4& projection)
    {
        // An empty batch may have no vertices, and vertexEnd - 1 could then wrap around.
        if (batch.indexCount == 0)
            return;
        const DrawList::State& state = batch.state;
        // A shader that failed stays cached as invalid, so it is neither compiled nor logged again
        // for each batch. Its batches fall back to the sprite shader, without their custom
        // uniforms.
        if (const GlesProgram& program = ProgramOf(*state.shader); program.IsValid())
        {
            program.Use(projection);
            SetUniforms(program, state.shader->Uniforms(), list.Uniforms().subspan(batch.firstUniform));
        }
        else
        {
            ProgramOf(*Shader::ForSprites()).Use(projection);
        }
        Bind(state.page, GlesProgram::MainUnit);
        // Sampler 0 means none: a minified batch uses the page's own filter, which may choose
        // mipmaps.
        glBindSampler(GlesProgram::MainUnit, batch.minified ? 0 : fullSizeSampler);
        Bind(state.glyphs, GlesProgram::GlyphUnit);
        // Opaque batches overwrite what is below them and spare the device the blending.
        state.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        // The range spares the device a search of the indices for the vertices that it must read.
        glDrawRangeElements(GL_TRIANGLES, static_cast<GLuint>(batch.firstVertex),
                            static_cast<GLuint>(batch.vertexEnd - 1), static_cast<GLsizei>(batch.indexCount),
                            GL_UNSIGNED_INT, BufferOffset(batch.firstIndex * sizeof(uint32_t)));
    }

    void SetUniforms(const GlesProgram& program, std::span<const Shader::Property> uniforms,
                     std::span<const DrawList::Uniform> values)
    {
        // Units are counted here just as in GlesProgram's constructor, and the two must agree.
        // Sizes 0, 4, 0 bind pages to units 2 and 3 and set a vector at index 1.
        int unit = GlesProgram::FirstCustomUnit;
        for (size_t index = 0; index < uniforms.size(); ++index)
        {
            if (uniforms[index].size == 0)
                Bind(values[index].page, unit++);
            else
                program.SetUniform(index, uniforms[index].size, values[index].value);
        }
    }

    void Bind(const TexturePage* page, int unit)
    {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit)); // First, as an upload binds to the active unit.
        TextureOf(page).Bind();
    }

    GlesTexture& TextureOf(const TexturePage* page)
    {
        // No page means one white pixel, so shaders can sample it without a special case.
        const TexturePage& source = page != nullptr ? *page : white;
        // The texture is built, and uploaded or given storage, when the page is first asked for.
        return textures.try_emplace(source, source).first->second;
    }

    const GlesProgram& ProgramOf(const Shader& shader) { return programs.try_emplace(shader, shader).first->second; }

    GLuint vertexArray = 0;
    std::array<GLuint, 2> buffers{};
    GLuint fullSizeSampler = 0;
    TexturePage white{Bitmap{{1, 1}, PixelFormat::Rgba, {255, 255, 255, 255}}};
    std::unordered_map<Handle<const TexturePage>, GlesTexture> textures;
    std::unordered_map<Handle<const Shader>, GlesProgram> programs;
};

GlesDisplay::GlesDisplay(const Window& target) : window(target), device(std::make_unique<Device>()) {}

GlesDisplay::~GlesDisplay() = default;

void GlesDisplay::Present(const DrawList& frame)
{
    // The size is asked for anew each frame, so a resized window takes effect at once.
    device->DrawFrame(frame, window.PixelSize());
}

void GlesDisplay::Finish()
{
    glFinish();
}

Bitmap GlesDisplay::ReadPixels() const
{
    const Vec2i size = window.PixelSize();
    // Rows of four-byte pixels meet GL's default pack alignment at any width, so no padding is
    // added.
    const ptrdiff_t stride = ptrdiff_t{4} * size.x;
    Bitmap bitmap{size, PixelFormat::Rgba, std::vector<uint8_t>(static_cast<size_t>(stride * size.y))};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());

    const auto row = [&](int index) { return bitmap.pixels.begin() + index * stride; };
    // GL returns the bottom row first. Of five rows, 0 and 4 are swapped, then 1 and 3, and row 2
    // stays.
    for (int top = 0; top < size.y / 2; ++top)
        std::swap_ranges(row(top), row(top + 1), row(size.y - 1 - top));
    // Blending can leave partial alpha in the back buffer, which would make the picture
    // translucent.
    for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4)
        bitmap.pixels[alpha] = 255;
    return bitmap;
}

size_t GlesDisplay::TextureBytes() const
{
    return device->TextureBytes();
}

} // namespace Keepstone
