// The two buttons that open and close the built-in overlays. Beside the run shop they stay hidden.
#pragma once

#include "UI/Kit/HudContext.h"

namespace Keepstone
{

class CornerButtons
{
public:
    explicit CornerButtons(const HudContext& hud);

    void Refresh(const GameManager& run);

private:
    ButtonWidget& BuildButton(std::string name, std::string_view label, float x, ClickAction action) const;

    const HudContext& context;
    Handle<ButtonWidget> inventoryButton;
    Handle<ButtonWidget> shopButton;
};

} // namespace Keepstone
