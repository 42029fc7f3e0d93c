/*
 * Ties slow and breach clips to their enemies until the status ends. The Show methods start or
 * prolong a clip when a status is applied; Follow then asks the enemy how long the status lasts,
 * and moves the clip or releases it. The maps hold only handles into a pool that is passed in, so
 * an entry's clip has to be released there when the entry goes. A slow can have several sources
 * and lasts as long as the latest of them, while a breach has a single expiry.
 */
#include "VFX/Equipment/EnemyStatusMarkers.h"

#include "Core/Data/EquipmentIds.h"
#include "Game/Enemies/EnemyUnit.h"
#include "VFX/Equipment/EquipmentVfxLibrary.h"

namespace Keepstone
{
namespace
{

struct MarkerLook
{
    std::string_view equipmentId;
    Vec2 offset;
    Vec2 size;
};

constexpr MarkerLook SlowLook{EquipmentIds::FrostEmblem, {0.0f, -0.13f}, {1.02f, 0.64f}};
constexpr MarkerLook BreachLook{EquipmentIds::BreachSpike, {0.0f, 0.22f}, {0.95f, 0.95f}};
// Keeps the spawn duration positive even when the expiry is not after the present.
constexpr float ShortestMarker = 0.02f;

/// Keeps a live clip, or else spawns one, and makes it end at the expiry.
void Show(EquipmentVfxPool& pool, EquipmentVfxHandle& visual, const MarkerLook& look, const EnemyUnit& enemy,
          double now, double expiresAt)
{
    if (!visual.IsAlive())
    {
        visual = pool.Spawn(EquipmentVfxLibrary::Item(look.equipmentId), {enemy.CombatContextId, now},
                            {.position = Vec2(enemy.Position()) + look.offset,
                             .size = look.size,
                             .duration = std::max(ShortestMarker, static_cast<float>(expiresAt - now))});
    }
    // This also reaches a clip that was already showing, which is how a renewed status prolongs
    // it. After a refused spawn there is no instance to set.
    if (EquipmentVfxInstance* instance = visual.Get())
        instance->SetEndTime(expiresAt);
}

} // namespace

// With sources left that end at 4.0 and 6.5 the result is 6.5. With none left it is 0, which Keep
// takes as over.
double EnemyStatusMarkers::SlowMarker::Prune(const EnemyUnit& enemy)
{
    std::erase_if(sources,
                  [&enemy](const SlowSource& source) { return !enemy.IsEquipmentSlowSourceActive(source.id); });
    double latest = 0.0;
    for (const SlowSource& source : sources)
        latest = std::max(latest, source.expiresAt);
    return latest;
}

template <typename Expiry>
bool EnemyStatusMarkers::Keep(const EnemyUnit* enemy, EquipmentVfxHandle visual, Vec2 offset, CombatMoment now,
                              Expiry expiry)
{
    const bool inPlay = enemy != nullptr && enemy->IsActiveAndEnabled() && enemy->currentHp > 0.0f;
    // Expiries on another context's clock cannot be compared with `now`, so the marker is left
    // untouched until its context is the one followed.
    if (inPlay && enemy->CombatContextId != now.context)
        return true;

    // An enemy that is gone, inactive or without health gets the present as its expiry, and so
    // falls into the release below whatever its context.
    const double expiresAt = inPlay ? expiry(*enemy) : now.time;
    if (expiresAt <= now.time)
    {
        pool.Release(visual);
        return false;
    }
    // The clip may have gone before the status. The marker is kept all the same, but only a Show
    // method spawns a new clip.
    if (EquipmentVfxInstance* instance = visual.Get())
    {
        instance->SetPosition(Vec2(enemy->Position()) + offset);
        instance->SetEndTime(expiresAt);
    }
    return true;
}

void EnemyStatusMarkers::ShowSlow(EnemyUnit& enemy, const SlowSourceId& source, double now, double expiresAt)
{
    SlowMarker& marker = slows[enemy];
    // A source that strikes again replaces its old entry, so each is listed once with its newest
    // expiry.
    std::erase_if(marker.sources, [&source](const SlowSource& known) { return known.id == source; });
    marker.sources.push_back({source, expiresAt});
    Show(pool, marker.visual, SlowLook, enemy, now, expiresAt);
}

void EnemyStatusMarkers::ShowBreach(EnemyUnit& enemy, double now, double expiresAt)
{
    const auto known = breaches.find(enemy);
    EquipmentVfxHandle visual = known != breaches.end() ? known->second : EquipmentVfxHandle{};
    Show(pool, visual, BreachLook, enemy, now, expiresAt);
    // Unlike a slow, a breach without a live clip gets no entry: its expiry is read from the
    // enemy, so there is nothing else to remember.
    if (visual.IsAlive())
        breaches[enemy] = visual;
}

void EnemyStatusMarkers::RemoveBreach(EnemyUnit& enemy)
{
    // Extracting takes the entry out and hands over its clip in one step; for an enemy without a
    // marker it does nothing.
    if (const auto marker = breaches.extract(enemy))
        pool.Release(marker.mapped());
}

void EnemyStatusMarkers::RemoveAll(EnemyUnit& enemy)
{
    RemoveBreach(enemy);
    if (const auto marker = slows.extract(enemy))
        pool.Release(marker.mapped().visual);
}

void EnemyStatusMarkers::Follow(CombatMoment now)
{
    for (auto entry = slows.begin(); entry != slows.end();)
    {
        SlowMarker& marker = entry->second;
        const bool kept = Keep(entry->first.Get(), marker.visual, SlowLook.offset, now,
                               [&marker](const EnemyUnit& enemy) { return marker.Prune(enemy); });
        // Erasing already yields the next entry, so the loop itself must not step on.
        entry = kept ? std::next(entry) : slows.erase(entry);
    }
    std::erase_if(breaches, [&](const auto& entry) {
        return !Keep(entry.first.Get(), entry.second, BreachLook.offset, now,
                     [](const EnemyUnit& enemy) { return enemy.EquipmentBreachExpiresAt(); });
    });
}

// Clips still alive at this point are no longer moved or released from here.
void EnemyStatusMarkers::Forget()
{
    slows.clear();
    breaches.clear();
}

} // namespace Keepstone
