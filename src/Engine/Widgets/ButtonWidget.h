// A control that tells its listeners of each click, in the order they were added.
#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Widgets/WidgetControl.h"

namespace Keepstone
{

class ButtonWidget final : public WidgetControl
{
public:
    using Function = void (*)();

    Event<> Clicked;

    /// A plain function can be removed again by its identity, without keeping a subscription.
    void AddListener(Function function);
    void RemoveListener(Function function);
    void RemoveAllListeners();

    /// Raises Clicked if the button is usable.
    void Submit() override;

private:
    std::vector<std::pair<Function, Subscription>> functions;
};

} // namespace Keepstone
