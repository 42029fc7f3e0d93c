/*
 * Builds the two toggle buttons at the bottom right through one helper, then lets Refresh rewrite
 * their labels and visibility from the run.
 */
#include "UI/Fallback/CornerButtons.h"

namespace Keepstone
{

CornerButtons::CornerButtons(const HudContext& hud)
    : context(hud),
      inventoryButton(BuildButton("InventoryButton", "背包", -588, hud.Command(&GameManager::ToggleEquipment))),
      shopButton(BuildButton("ShopButton", "商店", -308, hud.Command(&GameManager::ToggleShop)))
{
    HudWidgetKit::AddButtonIcon(*shopButton, hud.kit.CoreIcon(VelmoorSentrelCoreIcon::Shop));
}

ButtonWidget& CornerButtons::BuildButton(std::string name, std::string_view label, float x, ClickAction action) const
{
    // The buttons' offsets, -588 and -308, lie 280 apart, so a width of 250 leaves a gap of 30.
    ButtonWidget& button = context.kit.CreateButton(
        *context.safeArea, std::move(name), label, Pinned(Anchor::BottomRight, {x, 28}, {250, 102}), std::move(action));
    LabelOf(button).style.fontSize = 28.0f;
    SetShown(button, !context.runtimeShop);
    return button;
}

void CornerButtons::Refresh(const GameManager& run)
{
    // Keeps them as hidden as BuildButton left them; the SetShown calls below would bring them
    // back.
    if (context.runtimeShop)
        return;
    LabelOf(*inventoryButton).SetText(run.IsEquipmentOpen() ? "关闭背包" : "背包");
    LabelOf(*shopButton).SetText(run.IsShopOpen() ? "关闭商店" : "商店");
    SetShown(*inventoryButton, !run.GameOver());
    SetShown(*shopButton, !run.GameOver());
}

} // namespace Keepstone
