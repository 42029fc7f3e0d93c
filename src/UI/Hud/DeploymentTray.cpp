/*
 * Chooses the form of the tray and holds what both forms share: when it is visible, when its
 * entries are rebuilt, and how an entry becomes draggable.
 */
#include "UI/Hud/DeploymentTray.h"

#include "UI/Hud/CompactDeploymentTray.h"
#include "UI/Hud/FramedDeploymentTray.h"
#include "UI/Hud/GameHudHeroDragHandle.h"

namespace Keepstone
{
namespace
{

Signature SignatureOf(std::span<const HeroType> pending)
{
    Signature signature(17);
    // Each hero is folded in, duplicates too. The 1 keeps a type of value 0 from counting as
    // nothing.
    for (const HeroType type : pending)
        signature.Fold(static_cast<int>(type) + 1);
    return signature;
}

bool CoversTray(const RunShop* shop)
{
    return shop != nullptr && (shop->IsPageOpen() || shop->IsItemDetailsOpen() || shop->IsInventoryHoverOpen());
}

} // namespace

std::unique_ptr<DeploymentTray> DeploymentTray::Create(const HudContext& context)
{
    if (context.runtimeShop)
        return std::make_unique<CompactDeploymentTray>(context);
    return std::make_unique<FramedDeploymentTray>(context);
}

void DeploymentTray::Refresh(const GameManager& run)
{
    const HeroTypes pending = run.PendingHeroes();
    SetShown(*panel, !pending.empty() && run.SelectedHero() == nullptr && !run.GameOver() &&
                         !CoversTray(context.runtimeShop.Get()));
    // Must come before the entries, because the compact form settles here which page BuildEntries
    // fills. Both run while the panel is hidden as well.
    RefreshFrame(pending);
    if (pendingSignature.Changed(SignatureOf(pending)))
    {
        ClearChildren(*cardsRoot);
        BuildEntries(pending);
    }
}

std::string DeploymentTray::EntryName(HeroType type, size_t index)
{
    // The index tells two heroes of the same type apart.
    return fmt::format("Deploy_{}_{}", ToString(type), index);
}

void DeploymentTray::MakeDraggable(WidgetGraphic& graphic, HeroType type)
{
    graphic.rayCastTarget = true;
    graphic.Object().Add<GameHudHeroDragHandle>(type);
}

} // namespace Keepstone
