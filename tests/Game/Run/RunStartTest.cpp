#include "Support/BattleTest.h"

namespace Keepstone
{
namespace
{

using RunStartTest = BattleTest;

TEST_F(RunStartTest, TheShippedBattleWaitsForItsFirstHero)
{
    GameManager& run = StartBattle();
    EXPECT_EQ(run.BattlePaths().size(), 3u);
    EXPECT_EQ(run.Slots().size(), 56u);

    const float countdown = run.WaveCountdown();
    StepSeconds(10);
    EXPECT_EQ(run.Phase(), RunPhase::WaitingForHero);
    EXPECT_EQ(run.WaveCountdown(), countdown);

    const int gold = run.Gold();
    DeployHero(HeroType::Vera, {3, 3});
    EXPECT_TRUE(StepUntil([&] { return run.Gold() > gold; }, 60));
    EXPECT_EQ(run.Phase(), RunPhase::Combat);
}

} // namespace
} // namespace Keepstone
