/*
 * Sets up the open field that the combat tests share and records what heroes do on it. The
 * constructor writes a uniform animation library, starts the battle and subscribes to its resolved
 * damage; from then on a hit with a hero behind it lands in hits, stamped with the attack clock
 * that Effects adds up. The helpers go through the running battle to sell a hero, dress it, send
 * an enemy round a square or switch the combat context.
 */
#include "Game/Combat/CombatTest.h"

#include "Game/Run/RunSystems.h"

#include <fmt/ranges.h>

namespace Keepstone
{
namespace
{

/// Any sixteen different pictures do.
std::string UniformHeroLibrary()
{
    const auto frames = [](std::initializer_list<std::string_view> directions, int count) {
        std::vector<std::string> paths;
        for (const std::string_view direction : directions)
        {
            // The paths carry their own JSON quotes, so the joins below need only commas.
            for (int i = 0; i < count; ++i)
                paths.push_back(fmt::format(R"("Art/Enemies/Infantry/{}_{}")", direction, i));
        }
        return paths;
    };
    std::vector<std::string> sets;
    sets.reserve(AllHeroTypes.size());
    for (const HeroType type : AllHeroTypes)
    {
        // Five frames up and five down make ten attack frames; index 4, counted from 0, puts the
        // hit 4/10 = 0.4 of the way through an attack.
        sets.push_back(fmt::format(
            R"({{"heroType": {}, "attackEffectFrameIndex": 4, "idleFrames": [{}], "attackFrames": [{}]}})",
            static_cast<int>(type), fmt::join(frames({"right"}, 6), ","), fmt::join(frames({"up", "down"}, 5), ",")));
    }
    return fmt::format(R"({{"heroes": [{}]}})", fmt::join(sets, ","));
}

} // namespace

ArrowRainEffect* CombatTest::Effects::PlayArrowRain(HeroUnit& caster, Vec3 center, float radius, float duration,
                                                    int contextId)
{
    return hasArrowRain ? HeroEffects::PlayArrowRain(caster, center, radius, duration, contextId) : nullptr;
}

CombatTest::CombatTest()
{
    // Must come before the battle starts, so that heroes deployed later find this library.
    files.Put("Art/HeroAnimationLibrary.json", UniformHeroLibrary());
    damageSubscription = StartOpenField().DamageResolved.Subscribe(
        [this](EnemyUnit& enemy, const CombatDamageSource& source, float damage) {
            if (source.HeroId != 0)
                hits.push_back(
                    {source.HeroId, enemy.stableSpawnId, source.Kind, damage, static_cast<float>(effects.heroTime)});
        });
}

void CombatTest::Sell(HeroUnit& hero)
{
    Battle().SetSelectedHero(&hero);
    ASSERT_TRUE(Battle().SellSelectedHero());
}

void CombatTest::WearHandMade(HeroUnit& hero, EquipmentDefinition definition)
{
    // Overwrites any id the caller set.
    definition.equipmentId = "hand_made";
    ASSERT_TRUE(hero.Equip(std::make_shared<EquipmentDefinition>(std::move(definition))));
}

EnemyUnit& CombatTest::SpawnWalker(const EnemyDefinition& definition, float side)
{
    const std::array<Vec3, 4> square{{{0.0f, 0.0f, 0.0f}, {side, 0.0f, 0.0f}, {side, side, 0.0f}, {0.0f, side, 0.0f}}};
    EnemyUnit& enemy = SpawnEnemy(std::make_shared<EnemyDefinition>(definition), {});
    // The route begins on its own first corner, yet the walker still counts as on its entry until
    // it has been stepped.
    enemy.Route().Begin(square.front(), square);
    return enemy;
}

void CombatTest::SetActiveContext(int contextId)
{
    Battle().Systems().world.state.activeCombatContextId = contextId;
}

} // namespace Keepstone
