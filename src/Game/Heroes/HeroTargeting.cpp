/*
 * Answers targeting questions from the run's live enemy list without changing the run.
 * IsLegalLivingTarget is the shared test for radius searches and chain jumps, and the knight
 * search adds range and damage legality to it. Handles whose enemy is gone are skipped. The two
 * static pickers trust their candidates and check nothing but an empty list.
 */
#include "Game/Heroes/HeroTargeting.h"

#include "Game/Heroes/HeroUnit.h"

#include <algorithm>
#include <utility>

namespace Keepstone
{

bool HeroTargeting::IsLegalLivingTarget(const EnemyUnit* target) const
{
    // The null check must come first, since the later tests read the target.
    return target && target->currentHp > 0.0f && target->Object().IsActiveInHierarchy() &&
           run.CanHeroTarget(&hero, target);
}

void HeroTargeting::FindTargetsInRadius(Vec3 origin, float radius, std::vector<EnemyUnit*>& targets) const
{
    targets.clear();
    for (const Handle<EnemyUnit>& listed : run.Enemies())
    {
        EnemyUnit* enemy = listed.Get();
        if (enemy && Distance(origin, enemy->Position()) <= radius && IsLegalLivingTarget(enemy))
            targets.push_back(enemy);
    }
}

ChainPtr HeroTargeting::BuildChain(EnemyUnit& first, int maxTargets, float jumpRange) const
{
    // A count below 1 still gives a chain of one, because the first enemy is added without any
    // test.
    const auto length = static_cast<std::size_t>(std::max(maxTargets, 1));
    auto chain = std::make_shared<Chain>();
    chain->reserve(std::min(length, run.Enemies().size()));

    const auto isFree = [&](const EnemyUnit& enemy) {
        const auto isThisEnemy = [&](const ChainLink& link) { return link.enemy.Get() == &enemy; };
        // Without the search for earlier links, two close enemies would pass the chain back and
        // forth.
        return std::ranges::none_of(*chain, isThisEnemy) && IsLegalLivingTarget(&enemy);
    };
    for (EnemyUnit* link = &first; link;)
    {
        // The position is stored with the handle, so the link keeps its place after the enemy
        // moves or is gone.
        chain->push_back({link, link->Position()});
        // Each jump starts from the latest link, not the first, so a chain can reach well beyond
        // one jump range.
        link = chain->size() < length ? FindNearest(link->Position(), jumpRange, Tie::Later, isFree) : nullptr;
    }
    return chain;
}

bool HeroTargeting::IsKnightTargetInRange(const EnemyUnit* target, const CombatDamageSource& source) const
{
    return target && hero.stats && Distance(hero.Position(), target->Position()) <= hero.stats->range &&
           IsLegalLivingTarget(target) && run.IsDamageTargetLegal(source, target);
}

EnemyUnit* HeroTargeting::SelectKnightTarget(EnemyUnit* preferred, const CombatDamageSource& source) const
{
    if (IsKnightTargetInRange(preferred, source))
        return preferred;

    const auto rank = [origin = hero.Position()](const EnemyUnit& enemy) {
        // Equal distances are settled by spawn id, so the choice does not depend on the order of
        // the list. Squared lengths rank the same as lengths.
        return std::pair(LengthSquared(enemy.Position() - origin), enemy.stableSpawnId);
    };
    EnemyUnit* best = nullptr;
    for (const Handle<EnemyUnit>& listed : run.Enemies())
    {
        EnemyUnit* enemy = listed.Get();
        if (IsKnightTargetInRange(enemy, source) && (!best || rank(*enemy) < rank(*best)))
            best = enemy;
    }
    return best;
}

EnemyUnit* HeroTargeting::FindNearestTarget(std::span<EnemyUnit* const> candidates, Vec3 origin)
{
    const auto distance = [origin](const EnemyUnit* enemy) { return Distance(origin, enemy->Position()); };
    // The empty case is caught first, because min_element would return the end, which must not be
    // read.
    return candidates.empty() ? nullptr : *std::ranges::min_element(candidates, {}, distance);
}

EnemyUnit* HeroTargeting::FindHighestHealthTarget(std::span<EnemyUnit* const> candidates)
{
    return candidates.empty() ? nullptr : *std::ranges::max_element(candidates, {}, &EnemyUnit::currentHp);
}

} // namespace Keepstone
