/// A battle whose cues are recorded, and whose balance a test can rewrite so as not to depend on the shipped tuning.
#pragma once

#include "Game/Presentation/Presentation.h"
#include "Game/Presentation/UiCues.h"
#include "Game/Run/RunSystems.h"
#include "Support/BattleTest.h"

#include <gmock/gmock.h>

namespace Keepstone
{

class RunFixture : public BattleTest
{
public:
    /// Out of reach of every road.
    static constexpr Vec2 FarAway{100.0f, 100.0f};

    RunFixture() { Presentation::Install(std::make_unique<CueRecorder>(cues)); }

    static RunWorld& TheWorld() { return Battle().Systems().world; }
    static VelmoorSentrelBalanceConfig& Balance() { return TheWorld().content.balanceConfig.value(); }

    /// Replaces the groups of a wave, and begins it with a hero on the map who cannot interfere.
    static void PlayWave(int number, std::vector<WaveSpawnEntry> entries)
    {
        if (Battle().Heroes().empty())
            DeployHero(HeroType::Vera, FarAway);
        TheWorld().content.waveDefinitions.at(static_cast<size_t>(number - 1)).entries = std::move(entries);
        BeginWave(number);
    }

    static std::vector<EnemyType> EnemyTypes()
    {
        std::vector<EnemyType> types;
        for (const Handle<EnemyUnit>& enemy : Battle().Enemies())
            types.push_back(enemy->def->enemyType);
        return types;
    }

    /// The cues since the last call.
    std::vector<VelmoorUiSound> TakeCues() { return std::exchange(cues, {}); }

private:
    struct CueRecorder final : UiCues
    {
        explicit CueRecorder(std::vector<VelmoorUiSound>& list) : played(list) {}
        void PlayUi(VelmoorUiSound sound) override { played.push_back(sound); }

        std::vector<VelmoorUiSound>& played;
    };

    std::vector<VelmoorUiSound> cues;
};

} // namespace Keepstone
