// Joins the widgets to the engine: their names in documents, and their three moments in the frame.
#pragma once

namespace Keepstone
{

class FrameEvents;

void SetUpWidgets(FrameEvents& frame);

} // namespace Keepstone
