// The moments of the frame, outside the components' own steps, at which other systems join in.
#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/Service.h"

namespace Keepstone
{

class DrawList;

class FrameEvents : public Service<FrameEvents>
{
public:
    /// After the input has been read and before the frame steps: the time for pointer events.
    Event<> InputRead;

    /// After the late steps, in this order. Both are raised even when nothing is drawn.
    Event<> Layout;
    Event<> BeforeRender;

    /// After the cameras have drawn, for what lies over the scene.
    Event<DrawList&> DrawOverlay;
};

} // namespace Keepstone
