// Draws frames with OpenGL ES 3.0: one upload of the vertices, then one call a batch, over its range of them.
// Pages and shaders go to the device when they are first drawn, and leave it when they are gone.
#pragma once

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Display.h"

#include <memory>

namespace Keepstone
{

class Window;

class GlesDisplay final : public Display
{
public:
    /// The window must outlive it.
    explicit GlesDisplay(const Window& target);
    ~GlesDisplay() override;

    /// Draws into the window's back buffer.
    void Present(const DrawList& frame) override;

    /// Waits until the device has finished what it was given.
    static void Finish();

    /// What was last presented, before the buffers are swapped.
    Bitmap ReadPixels() const;
    size_t TextureBytes() const;

private:
    class Device;

    const Window& window;
    std::unique_ptr<Device> device;
};

} // namespace Keepstone
