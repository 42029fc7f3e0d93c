/*
 * Shows the shop and equipment overlays as the run opens and closes them. Visibility is set on
 * every Refresh, but content is rebuilt only when the timer runs out and an open overlay's
 * signature has changed.
 */
#include "UI/Fallback/BuiltInShop.h"

#include "Engine/Base/Clock.h"

namespace Keepstone
{

BuiltInShop::BuiltInShop(const HudContext& context) : shop(context), equipment(context, [this] { ForceRebuild(); }) {}

void BuiltInShop::Refresh(const GameManager& run)
{
    dynamicRefreshTimer -= Clock::Get().UnscaledDeltaTime();
    if (dynamicRefreshTimer <= 0.0f)
    {
        dynamicRefreshTimer = RefreshInterval;
        RefreshModalContent(run);
    }
    SetShown(shop.Root(), run.IsShopOpen() && !run.GameOver());
    SetShown(equipment.Root(), run.IsEquipmentOpen() && !run.GameOver());
}

void BuiltInShop::RefreshModalContent(const GameManager& run)
{
    if (run.IsShopOpen() && shopSignature.Changed(ShopOverlay::ComputeSignature(run)))
        shop.RebuildContent(run);
    if (run.IsEquipmentOpen() && equipmentSignature.Changed(EquipmentOverlay::ComputeSignature(run)))
        equipment.RebuildContent(run);
}

// Rebuilds nothing itself: the cleared signatures and timer make the next Refresh rebuild
// whichever overlay is open.
void BuiltInShop::ForceRebuild()
{
    shopSignature.Invalidate();
    equipmentSignature.Invalidate();
    dynamicRefreshTimer = 0.0f;
}

} // namespace Keepstone
