#include "Support/BattleTest.h"

#include "Game/Presentation/Presentation.h"

namespace Keepstone
{

BattleTest::~BattleTest()
{
    // The scene goes first, since it may still be using what the test has installed.
    World::Get().Clear();
    Presentation::Reset();
}

GameManager& BattleTest::StartBattle(const GameParts& parts)
{
    SetUpGame(runtime, parts);
    EXPECT_TRUE(runtime.Start(BattleScene));
    Step();
    return Battle();
}

GameManager& BattleTest::StartOpenField(const GameParts& parts)
{
    GameManager& run = StartBattle(parts);
    HoldWaves();
    SetPressureLimit(std::numeric_limits<int>::max());
    return run;
}

bool BattleTest::StepUntil(const std::function<bool()>& condition, float maxSeconds, float frameTime)
{
    for (int framesLeft = RoundToInt(maxSeconds / frameTime); framesLeft > 0 && !condition(); --framesLeft)
        Step(1, frameTime);
    return condition();
}

} // namespace Keepstone
