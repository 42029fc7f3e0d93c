/// The rules of a run, wired to each other and stepped in order. A system uses only those declared before it.
#pragma once

#include "Game/Camera/MapInput.h"
#include "Game/Run/Army/EquipmentAuras.h"
#include "Game/Run/Army/HeroCommands.h"
#include "Game/Run/CombatReferee.h"
#include "Game/Run/Items/ArtifactGrowth.h"
#include "Game/Run/Items/ItemCommands.h"
#include "Game/Run/Items/SynthesisCommands.h"
#include "Game/Run/Kills/KillSettlement.h"
#include "Game/Run/RunEnding.h"
#include "Game/Run/RunWorld.h"
#include "Game/Run/Waves/BossBehaviour.h"
#include "Game/Run/Waves/EnemySpawner.h"
#include "Game/Run/Waves/FinalWave.h"
#include "Game/Run/Waves/GoldStage.h"
#include "Game/Run/Waves/MiniBossStage.h"
#include "Game/Run/Waves/SupportCasts.h"
#include "Game/Run/Waves/WaveDirector.h"

namespace Keepstone
{

class RunSystems
{
public:
    explicit RunSystems(GameManager& manager) : world(manager) {}

    /// Takes up the authored settings and makes the presenters, which must not miss any event.
    void Create();

    /// Loads the map and the content, and seeds the run. False when the map is missing or invalid.
    bool Start();

    /// Gives the route, combat, loot and lucky-coin streams their seeds. Refused once the run has begun.
    bool SetRunSeed(int seed);

    void ApplyModalPause();
    void Step();
    void LateStep();

    RunWorld world;

    EquipmentAuras auras{world};
    HeroCommands heroCommands{world, auras};
    ItemCommands itemCommands{world, auras};
    SynthesisCommands synthesis{world, auras};
    ArtifactGrowth artifactGrowth{world, auras};
    MapInput mapInput{world, heroCommands};

    EnemySpawner spawner{world};
    SupportCasts supportCasts{world, spawner};
    FinalWave finalWave{world, spawner};
    RunEnding ending{world, auras, supportCasts, finalWave};
    BossBehaviour boss{world, spawner, finalWave, ending};
    GoldStage goldStage{world};
    MiniBossStage miniBossStage{world, spawner, ending};
    WaveDirector waves{world, spawner, goldStage, miniBossStage, finalWave};

    CombatReferee referee{world, goldStage, finalWave.Metrics()};
    KillSettlement kills{world, artifactGrowth, finalWave.Metrics(), miniBossStage, ending};

private:
    void AdvanceBattle(float deltaTime);
};

} // namespace Keepstone
