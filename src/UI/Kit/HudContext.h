// What every region of the battle HUD shares. The HUD owns it, and it outlives the regions.
#pragma once

#include "Game/Run/GameManager.h"
#include "UI/Kit/HudWidgetKit.h"
#include "UI/Kit/RunShop.h"

namespace Keepstone
{

class VelmoorSentrelRewardedAds;

struct HudContext
{
    HudWidgetKit kit;
    Handle<WidgetRect> safeArea{}; ///< The parent of every region.
    Handle<RunShop> runtimeShop{}; ///< None: the HUD shows its built-in shop.

    /// None until the HUD is bound. The gate stays none when the shop's binding fails.
    Handle<GameManager> run{};
    Handle<VelmoorSentrelRewardedAds> rewardedAds{};

    bool mobileLayout = false;

    bool IsShopPageOpen() const { return runtimeShop && runtimeShop->IsPageOpen(); }

    /// A click that hands the run to `command`, and does nothing while there is none.
    template <typename Function>
    ClickAction Command(Function command) const
    {
        return [this, command] {
            if (run)
                std::invoke(command, *run);
        };
    }
};

} // namespace Keepstone
