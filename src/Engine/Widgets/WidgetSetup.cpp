/*
 * Registers the widget components under their document names and hooks input, layout and overlay
 * drawing to the frame's events. SetUpWidgets does both in one call, and from then on the
 * listeners do the work whenever the frame raises its events.
 */
#include "Engine/Widgets/WidgetSetup.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FrameEvents.h"
#include "Engine/Widgets/ButtonWidget.h"
#include "Engine/Widgets/ChildLayouts.h"
#include "Engine/Widgets/ClipMask.h"
#include "Engine/Widgets/ImageWidget.h"
#include "Engine/Widgets/ScrollBarWidget.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/SliderWidget.h"
#include "Engine/Widgets/TextLabel.h"
#include "Engine/Widgets/ToggleWidget.h"
#include "Engine/Widgets/WidgetCanvas.h"
#include "Engine/Widgets/WidgetEventSystem.h"
#include "Engine/Widgets/WidgetGroup.h"

namespace Keepstone
{
namespace
{

// Each name is a literal of its own, so renaming a class in code does not rename it in documents.
// A new component needs a line here to be known by name.
void RegisterWidgets()
{
    RegisterComponent<AspectFitter>("AspectFitter");
    RegisterComponent<ButtonWidget>("ButtonWidget");
    RegisterComponent<CellLayout>("CellLayout");
    RegisterComponent<ClipMask>("ClipMask");
    RegisterComponent<ContentFitter>("ContentFitter");
    RegisterComponent<ImageWidget>("ImageWidget");
    RegisterComponent<LayoutHints>("LayoutHints");
    RegisterComponent<ScrollBarWidget>("ScrollBarWidget");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<SliderWidget>("SliderWidget");
    RegisterComponent<StackLayout>("StackLayout");
    RegisterComponent<TextLabel>("TextLabel");
    RegisterComponent<ToggleWidget>("ToggleWidget");
    RegisterComponent<WidgetCanvas>("WidgetCanvas");
    RegisterComponent<WidgetEventSystem>("WidgetEventSystem");
    RegisterComponent<WidgetGroup>("WidgetGroup");
    RegisterComponent<WidgetRect>("WidgetRect");
}

} // namespace

void SetUpWidgets(FrameEvents& frame)
{
    RegisterWidgets();
    // The event system is looked up at every input event instead of being captured, so it may be
    // replaced or absent between frames; without one, the input is not dispatched.
    frame.InputRead.Listen([] {
        if (WidgetEventSystem* events = WidgetEventSystem::Current())
            events->Dispatch();
    });
    frame.Layout.Listen(WidgetLayout::ArrangeAll);
    frame.DrawOverlay.Listen(WidgetCanvas::DrawAll);
}

} // namespace Keepstone
