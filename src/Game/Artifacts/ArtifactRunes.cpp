/*
 * Adds up stored runes, either to spend them on a cast or to describe them. Consume removes the
 * eligible runes from the context, refreshes the marks and returns the capped bonus, while
 * Summarize changes nothing. Both count through Tally, so they share one cap. They can still
 * differ, because Summarize counts every rune on worn items and Consume leaves those not older
 * than the cast.
 */
#include "Game/Artifacts/ArtifactRunes.h"

#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Game/Artifacts/ArtifactArena.h"
#include "Game/Artifacts/ArtifactContext.h"
#include "Game/Artifacts/ArtifactMarkers.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"

#include <algorithm>

namespace Keepstone::ArtifactRunes
{
namespace
{

// Keeps the uncapped sum, from which both parts follow: three runes of 0.6 make 1.8, which is a
// power of 1.5 and an overflow of 0.3.
struct Tally
{
    int count = 0;
    float potency = 0.0f;

    void Add(const Rune& rune)
    {
        ++count;
        potency += rune.Potency;
    }
    float Power() const { return std::min(potency, MaxPower); }
    float Overflow() const { return potency - Power(); }
};

bool Wears(const HeroUnit& hero, const InstanceId& id)
{
    return std::ranges::any_of(hero.equipment,
                               [&id](const EquippedItemPtr& item) { return item && item->instanceId == id; });
}

/// Newest first, and by item id: the order of a float sum is part of a run's result.
Tally TakeRunes(ArtifactContext& context, const HeroUnit& hero, std::int64_t activeSerial)
{
    Tally tally;
    for (auto& [item, runes] : context.Runes)
    {
        // The context holds runes by item, so those of items this hero does not wear must stay.
        if (!Wears(hero, item))
            continue;
        // Going backwards, an erase moves only runes already visited. The index must be signed: an
        // empty list starts it at -1 and the loop does not run.
        for (auto index = std::ssize(runes) - 1; index >= 0; --index)
        {
            // A cast with serial 12 spends a rune of serial 11 but leaves one of serial 12 or
            // later for another cast.
            if (runes[index].Created >= activeSerial)
                continue;
            tally.Add(runes[index]);
            runes.erase(runes.begin() + index);
        }
    }
    return tally;
}

} // namespace

float Consume(ArtifactArena& arena, ArtifactContext& context, HeroUnit& hero, std::int64_t activeSerial)
{
    const Tally spent = TakeRunes(context, hero, activeSerial);
    // Comes after the runes are taken, so that the spent ones are no longer among the marks.
    SyncPersistentVisuals(arena, context);
    if (spent.count == 0)
        return 0.0f;

    const int lookStage = std::min(spent.count, ArtifactEquipmentRules::MaxStage);
    arena.Visuals().Rune(context.Now(), Vec2(hero.Position()), spent.count, true, lookStage);
    arena.Events().RunesConsumed.Raise(hero, spent.Power(), spent.Overflow());
    if (spent.Overflow() > 0.0f)
    {
        Log::Info("[ArtifactRunes] hero={} cast={} R={} overflow={}", arena.Run().GetHeroCombatId(&hero), activeSerial,
                  Format::Fixed(spent.Power(), 2), Format::Fixed(spent.Overflow(), 2));
    }
    return spent.Power();
}

std::string Summarize(const ArtifactContext& context, const HeroUnit& hero)
{
    Tally held;
    for (const EquippedItemPtr& item : hero.equipment)
    {
        // An empty slot is treated like an item without runes.
        const auto runes = item ? context.Runes.find(item->instanceId) : context.Runes.end();
        if (runes == context.Runes.end())
            continue;
        for (const Rune& rune : runes->second)
            held.Add(rune);
    }
    if (held.count == 0)
        return "符文 0";

    std::string summary = fmt::format("符文 {} · 主动 +{}", held.count, Format::Percent(held.Power()));
    if (held.Overflow() > 0.0f)
        summary += fmt::format("（溢出 {}）", Format::Percent(held.Overflow()));
    return summary;
}

} // namespace Keepstone::ArtifactRunes
