// A canvas on which a unit is a pixel, with an event system.
#pragma once

#include "Engine/Widgets/ImageWidget.h"
#include "Engine/Widgets/WidgetCanvas.h"
#include "Engine/Widgets/WidgetEventSystem.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Keepstone
{

class WidgetTest : public EngineTest
{
protected:
    /// The area is measured from the parent's bottom left corner.
    static WidgetRect& AddRect(WidgetRect& parent, const Rect& area, std::string name = "Rect")
    {
        WidgetRect& rect = parent.CreateChild(std::move(name));
        rect.Pin({0.0f, 0.0f}, area.Min(), area.Size());
        return rect;
    }

    static WidgetRect& AddImage(WidgetRect& parent, const Rect& area, std::string name = "Image")
    {
        return AddRect(parent, area, std::move(name)).Object().Add<ImageWidget>().GetRect();
    }

    WidgetCanvas& canvas = SceneObject::Create("Canvas").Add<WidgetCanvas>();
    WidgetRect& screen = canvas.GetRect();
    WidgetEventSystem& events = SceneObject::Create("Events").Add<WidgetEventSystem>();
};

} // namespace Keepstone
