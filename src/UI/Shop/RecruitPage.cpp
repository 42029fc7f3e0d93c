/*
 * Buys a hero and judges success by whether the run's pending list has grown, since only then may
 * the page close.
 */
#include "UI/Shop/RecruitPage.h"

#include "Game/Run/GameManager.h"
#include "UI/Shop/VelmoorSentrelRuntimeShop.h"

namespace Keepstone
{

bool RecruitPage::TryRecruit(HeroType type)
{
    GameManager& run = shop.Run();
    const size_t pendingBefore = run.PendingHeroes().size();
    run.BuyHero(type);
    if (run.PendingHeroes().size() <= pendingBefore)
        return false;
    shop.ClosePages();
    return true;
}

} // namespace Keepstone
