/// The shipped battle scene, running without a window. Stage heroes, enemies and items with driver/Staging.h:
///
///     StartOpenField();
///     HeroUnit& hero = DeployHero(HeroType::Vera, {0, 0});
///     EnemyUnit& target = SpawnDummy({2, 0});
///     StepSeconds(3);
#pragma once

#include "App/GameSetup.h"
#include "Support/EngineTest.h"
#include "driver/Staging.h"

namespace Keepstone
{

using namespace Staging;

class BattleTest : public EngineTest
{
public:
    ~BattleTest() override;

    /// Loads the scene and takes its first frame. Patch `files` and install presentation services before it.
    GameManager& StartBattle(const GameParts& parts = GameParts::RulesOnly());

    /// The same, but no wave ever comes and no pressure loses the run.
    GameManager& StartOpenField(const GameParts& parts = GameParts::RulesOnly());

    /// Steps until the condition holds, for so many real seconds at most. Returns whether it did.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float maxSeconds, float frameTime = FrameTime);
};

} // namespace Keepstone
