// An open field that records the heroes' hits. Every hero has ten attack frames and hits on the fifth, whatever the
// shipped art does. Spawn ids count from 1.
#pragma once

#include "Core/Data/EquipmentIds.h"
#include "Core/Prototype/PrototypeDatabase.h"
#include "Game/Presentation/HeroEffects.h"
#include "Game/Presentation/Presentation.h"
#include "Support/BattleTest.h"

#include <gmock/gmock.h>

namespace Keepstone
{

class CombatTest : public BattleTest
{
public:
    static constexpr float Sturdy = 1e6f;

    struct Hit
    {
        int heroId = 0;
        int enemyId = 0;
        CombatDamageKind kind = CombatDamageKind::Basic;
        float damage = 0.0f;
        float heroTime = 0.0f;
    };

    class Effects final : public HeroEffects
    {
    public:
        /// The sum of the steps of the heroes' attack clocks: with one hero, its time inside a frame.
        double heroTime = 0.0;
        bool hasArrowRain = true;

        void AdvanceFlowingSlashes(HeroUnit& /*hero*/, float delta) override { heroTime += delta; }
        ArrowRainEffect* PlayArrowRain(HeroUnit& caster, Vec3 center, float radius, float duration,
                                       int contextId) override;
    };

    CombatTest();

    /// Has the service installed until the end of the test.
    template <typename Service>
    static Service& Install()
    {
        auto service = std::make_unique<Service>();
        Service& installed = *service;
        Presentation::Install(std::move(service));
        return installed;
    }

    static void Sell(HeroUnit& hero);
    static void WearHandMade(HeroUnit& hero, EquipmentDefinition definition);
    /// An enemy that starts at the origin and circles a square, along the x axis first.
    static EnemyUnit& SpawnWalker(const EnemyDefinition& definition, float side);
    static void SetActiveContext(int contextId);

    /// One field of every hit so far.
    template <typename T>
    std::vector<T> Collect(T Hit::* field) const
    {
        std::vector<T> values;
        values.reserve(hits.size());
        for (const Hit& hit : hits)
            values.push_back(hit.*field);
        return values;
    }

    Effects& effects = Install<Effects>();
    std::vector<Hit> hits;

private:
    Subscription damageSubscription;
};

} // namespace Keepstone
