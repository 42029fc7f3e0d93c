// A control that each click turns on or off.
#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Widgets/WidgetControl.h"

namespace Keepstone
{

class ToggleWidget final : public WidgetControl
{
public:
    Event<bool> Changed;
    Handle<WidgetGraphic> checkMark; ///< Enabled while the toggle is on.

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

    /// Does not raise Changed.
    void SetOnSilently(bool on);

    void Submit() override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { SetOnSilently(isOn); }

    bool isOn = false;
};

} // namespace Keepstone
