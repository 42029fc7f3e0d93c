/*
 * Pairs each plain function with its subscription to Clicked, so that the function's address is
 * enough to find the entry and drop it.
 */
#include "Engine/Widgets/ButtonWidget.h"

namespace Keepstone
{

void ButtonWidget::AddListener(Function function)
{
    functions.emplace_back(function, Clicked.Subscribe(function));
}

void ButtonWidget::RemoveListener(Function function)
{
    std::erase_if(functions, [function](const auto& entry) { return entry.first == function; });
}

void ButtonWidget::RemoveAllListeners()
{
    functions.clear();
    // Reaches subscriptions made directly on Clicked, which the list does not hold.
    Clicked.Clear();
}

void ButtonWidget::Submit()
{
    if (IsUsable())
        Clicked.Raise();
}

} // namespace Keepstone
