/*
 * Flips a stored state on each submit and mirrors it in the check mark.
 */
#include "Engine/Widgets/ToggleWidget.h"

#include "Engine/Widgets/WidgetGraphic.h"

namespace Keepstone
{

void ToggleWidget::SetOn(bool on)
{
    if (on == isOn)
        return;
    // The state is stored before the event, so listeners already read the new one from IsOn.
    SetOnSilently(on);
    Changed.Raise(on);
}

void ToggleWidget::SetOnSilently(bool on)
{
    isOn = on;
    if (checkMark)
        checkMark->SetEnabled(on);
}

void ToggleWidget::Submit()
{
    if (IsUsable())
        SetOn(!isOn);
}

void ToggleWidget::Describe(Fields& fields)
{
    WidgetControl::Describe(fields);
    fields("checkMark", checkMark);
    fields("isOn", isOn);
}

} // namespace Keepstone
