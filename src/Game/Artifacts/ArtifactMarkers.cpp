/*
 * Restates a context's lasting marks from scratch on each call. It walks the active heroes and
 * their items, looks up the runes and focus stored under each item id, and submits them between
 * the begin and end of one sync. The context is only read, so marks follow from its state and from
 * what the heroes wear now.
 */
#include "Game/Artifacts/ArtifactMarkers.h"

#include "Game/Artifacts/ArtifactArena.h"
#include "Game/Artifacts/ArtifactContext.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"

namespace Keepstone
{
namespace
{

// Returns null when the enemy is gone, dead, inactive or in another context, so a focus may safely
// outlive its target.
EnemyUnit* FindLivingEnemy(const GameManager& run, int spawnId, int contextId)
{
    for (const Handle<EnemyUnit>& handle : run.Enemies())
    {
        EnemyUnit* enemy = handle.Get();
        if (enemy && enemy->stableSpawnId == spawnId && enemy->CombatContextId == contextId &&
            enemy->currentHp > 0.0f && enemy->IsActiveAndEnabled())
            return enemy;
    }
    return nullptr;
}

void SyncRunes(const ArtifactArena& arena, const ArtifactContext& context, const InstanceId& item, HeroUnit& hero)
{
    const auto held = context.Runes.find(item);
    if (held == context.Runes.end())
        return;
    const int count = static_cast<int>(held->second.size());
    int slot = 0;
    // Three runes take slots 0, 1 and 2 with a count of 3; the serial in Created tells the runes
    // of one item apart.
    for (const Rune& rune : held->second)
        arena.Visuals().SyncRune(context.Now(), item, rune.Created, hero, slot++, count, rune.Expires);
}

void SyncFocus(const ArtifactArena& arena, const ArtifactContext& context, const InstanceId& item)
{
    const auto held = context.Focus.find(item);
    if (held == context.Focus.end())
        return;
    const HunterFocus& focus = held->second;
    // A focus just turned to a new target has 0 stacks and gets no mark.
    if (focus.Stacks <= 0 || focus.Expires <= context.Time())
        return;
    if (EnemyUnit* target = FindLivingEnemy(arena.Run(), focus.Target, context.Id()))
        arena.Visuals().SyncFocus(context.Now(), item, *target, focus.Stacks, focus.Expires);
}

} // namespace

void SyncPersistentVisuals(const ArtifactArena& arena, const ArtifactContext& context)
{
    // Begin and end run even if no hero has a mark, so that an empty pass clears the old ones.
    arena.Visuals().BeginStateSync(context.Id());
    for (const Handle<HeroUnit>& hero : arena.Run().Heroes())
    {
        if (!hero || !hero->IsActiveAndEnabled())
            continue;
        for (const EquippedItemPtr& item : hero->equipment)
        {
            if (!item)
                continue;
            SyncRunes(arena, context, item->instanceId, *hero);
            SyncFocus(arena, context, item->instanceId);
        }
    }
    arena.Visuals().EndStateSync(context.Id());
}

} // namespace Keepstone
