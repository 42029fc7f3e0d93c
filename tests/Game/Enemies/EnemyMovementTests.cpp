/*
 * Checks how enemies walk, what laps do to them, how slows and stuns hold them up, and how their
 * walk pictures are chosen. Most tests put a walker on a square route, step the battle and compare
 * its position or stats. The picture tests work closer to the parts: one ticks a walk animation by
 * hand, the other swaps the manifest file and resets the cache before each spawn, since a cached
 * result would hide the new file.
 */
#include "Art/EnemyAnimationLibrary.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Combat/CombatTest.h"
#include "Game/Enemies/RerovivavAnimation.h"

namespace Keepstone
{
namespace
{

using namespace testing;
using EnemyMovementTest = CombatTest;

TEST_F(EnemyMovementTest, EveryTypeWalksLapsAndDiesOnce)
{
    // Handles rather than references, because the enemies die here and a handle can tell that its
    // enemy is gone.
    std::vector<Handle<EnemyUnit>> enemies;
    enemies.reserve(AllEnemyTypes.size());
    for (const EnemyType type : AllEnemyTypes)
        enemies.emplace_back(SpawnWalker(*PrototypeDatabase::CreateEnemy(type), 1.0f));
    int kills = 0;
    const auto subscription = Battle().EnemyKilled.Subscribe([&](EnemyUnit&) { ++kills; });
    // A lap of the unit square is 4 long, so any speed above about 0.7 completes one.
    StepSeconds(6.0f);

    for (const Handle<EnemyUnit>& enemy : enemies)
    {
        SCOPED_TRACE(ToString(enemy->def->enemyType));
        EXPECT_GE(enemy->loopCount, 1);
        EXPECT_TRUE(enemy->Appearance().WalkAnimation());
    }
    // The boss goes last, since its death ends the run.
    std::ranges::stable_partition(enemies, [](const Handle<EnemyUnit>& enemy) { return !enemy->isBoss; });
    for (const Handle<EnemyUnit>& enemy : enemies)
    {
        EXPECT_GT(enemy->TakeDamage(1e6f), 0.0f);
        // The dead enemy can still be reached until the next step, but a second hit deals nothing
        // and must not count as another kill.
        EXPECT_EQ(enemy->TakeDamage(1e6f), 0.0f);
    }
    Step();
    EXPECT_EQ(kills, 8);
    EXPECT_FALSE(enemies.front());
}

TEST_F(EnemyMovementTest, LapsRaiseHealthSpeedAndPressureUpToTheirCaps)
{
    const EnemyDefinition definition{.maxHealth = 100.0f,
                                     .moveSpeed = 10.0f,
                                     .loopHealthMultiplier = 1.2f,
                                     .loopHealthCapMultiplier = 1.5f,
                                     .loopMoveSpeedMultiplier = 1.1f,
                                     .loopMoveSpeedCapMultiplier = 1.3f};
    EnemyUnit& enemy = SpawnWalker(definition, 1.0f);
    // The wound of 40 stays the same size through the laps: health is raised together with its
    // maximum, for example to 80 of 120 after the first.
    enemy.TakeDamage(40.0f);

    struct Lap
    {
        int count;
        float maxHp, speed;
        int pressure;
    };
    // Health grows by 1.2 a lap: 120, 144, then 172.8 cut to the cap of 150. Speed grows by 1.1:
    // 11, 12.1, then 13.31 cut to 13.
    for (const Lap& lap :
         {Lap{1, 120.0f, 11.0f, 1}, {2, 144.0f, 12.1f, 1}, {3, 150.0f, 13.0f, 2}, {9, 150.0f, 13.0f, 3}})
    {
        for (int frame = 0; frame < 1000 && enemy.loopCount < lap.count; ++frame)
            Step();
        SCOPED_TRACE(lap.count);
        // A lap is counted on reaching the first corner, so the walker is next to the origin when
        // the count changes.
        EXPECT_LT(Length(enemy.Position()), 0.05f);
        EXPECT_FLOAT_EQ(enemy.maxHp, lap.maxHp);
        EXPECT_FLOAT_EQ(enemy.currentHp, lap.maxHp - 40.0f);
        EXPECT_FLOAT_EQ(enemy.moveSpeed, lap.speed);
        EXPECT_EQ(enemy.GetPressureValue(), lap.pressure);
    }
}

TEST_F(EnemyMovementTest, OnlyTheStrongestSlowCountsAndStunsNeverShorten)
{
    EnemyUnit& enemy = SpawnWalker({.moveSpeed = 1.0f}, 100.0f);
    const auto speedOver = [&](float seconds) {
        const float from = enemy.Position().x;
        StepSeconds(seconds);
        return (enemy.Position().x - from) / seconds;
    };
    // Gets the walker off its entry before its speed is measured.
    Step();

    enemy.ApplySlow(0.5f, 1.0f, SlowSourceId::OfBasicHit(1));
    enemy.ApplySlow(0.2f, 5.0f);
    EXPECT_NEAR(speedOver(0.5f), 0.5f, 1e-3f);
    // The same source replaces its own slow even with a weaker one, so the 0.5 is gone before its
    // second is over and the 0.2 becomes the strongest. The 0.05 below does not displace that.
    enemy.ApplySlow(0.1f, 9.0f, SlowSourceId::OfBasicHit(1));
    enemy.ApplySlow(0.05f, 1.0f);
    EXPECT_NEAR(speedOver(0.5f), 0.8f, 1e-3f);

    enemy.ApplyStun(2.0f);
    // The shorter stun must not cut the longer one, so the walker still stands after 1.9 s.
    enemy.ApplyStun(0.5f);
    EXPECT_EQ(speedOver(1.9f), 0.0f);
    // 5.4 s after the first slows, the 0.2 that lasted 5 s has run out, and the 0.1 with its 9 s
    // is what remains.
    StepSeconds(2.5f);
    EXPECT_NEAR(speedOver(0.5f), 0.9f, 1e-3f);
}

TEST_F(EnemyMovementTest, DefinitionsAndImmunityLimitControl)
{
    EnemyUnit& tough = SpawnWalker({.stunImmune = true, .slowEffectMultiplier = 0.6f, .slowAmountCap = 0.25f}, 9.0f);
    tough.ApplySlow(0.2f, 1.0f);
    // The multiplier comes before the cap: 0.2 * 0.6 = 0.12, while 0.5 * 0.6 = 0.3 is cut to 0.25.
    EXPECT_FLOAT_EQ(tough.EffectiveSlowAmount(), 0.12f);
    tough.ApplySlow(0.5f, 1.0f);
    EXPECT_EQ(tough.EffectiveSlowAmount(), 0.25f);

    EnemyUnit& immune = SpawnDummy({});
    immune.controlImmune = true;
    immune.ApplySlow(0.5f, 1.0f);
    EXPECT_FALSE(immune.HasSlow());
    for (EnemyUnit* enemy : {&tough, &immune})
    {
        enemy->ApplyStun(1.0f);
        // The tough one is immune only to stuns, so this also shows that such immunity covers
        // freezing.
        enemy->ApplyCold(9, 4, 1.0f);
        EXPECT_FALSE(enemy->HasStun() || enemy->HasFreeze());
    }
}

TEST_F(EnemyMovementTest, TheWalkCycleFollowsDistanceAndDirection)
{
    const EnemyAnimationSet& set = *EnemyAnimationLibrary::TryGet(EnemyType::Grunt);
    auto& renderer = SceneObject::Create("Walker").Add<SpriteRenderer>();
    EnemyWalkAnimation walk(renderer, set, set.fps);

    struct Case
    {
        Vec3 movement;
        Asset<Sprite> frame;
        bool mirrored;
    };
    // The distance adds up over the cases at one frame per unit: about 1.4, still 1.4, 2.4 and
    // 6.4, which gives frames 1, 1, 2 and, wrapped round, 0. Depth counts neither as distance nor
    // as a turn. The first diagonal is a tie, which goes to the sideways frames, mirrored for
    // left.
    for (const Case& c : {Case{{-1.0f, 1.0f, 0.0f}, set.rightFrames[1], true},
                          {{0.0f, 0.0f, 1.0f}, set.rightFrames[1], true},
                          {{0.1f, -1.0f, 0.0f}, set.downFrames[2], false},
                          {{0.0f, 4.0f, 0.0f}, set.upFrames[0], false}})
    {
        walk.Tick(c.movement);
        EXPECT_EQ(renderer.sprite, c.frame);
        EXPECT_EQ(renderer.flipX, c.mirrored);
    }
}

TEST_F(EnemyMovementTest, TheMiniBossWalksOnItsManifestOrFallsBackWithOneWarning)
{
    const std::string path = "Art/RerovivavBrute/WalkManifest.json";
    const std::string shipped = *files.Read(path);
    // Changes only the first match in a fresh copy, so the faults do not pile up.
    const auto with = [&](std::string_view from, std::string_view to) {
        return std::string(shipped).replace(shipped.find(from), from.size(), to);
    };
    const EnemyDefinition beast{.enemyType = EnemyType::Boss,
                                .isMiniBoss = true,
                                .spriteResource = std::string(RerovivavAnimation::StaticResourcePath)};

    constexpr std::string_view Fallback = "using static concept fallback";
    // Each entry breaks the manifest at a later check: cut short, too few directions, no frames, a
    // missing picture, a wrong width, and a rectangle at the largest int, where adding a width
    // would overflow. The 1 set before the width's digits makes the expected width begin with 1.
    const std::pair<std::string, std::string_view> faults[]{
        {shipped.substr(0, shipped.size() / 2), Fallback},
        {R"({"directions": [{}, {}]})", Fallback},
        {R"({"directions": [{}, {}, {}]})", "exactly six frames"},
        {with("WalkRight", "Nothing"), "; imported missing"},
        {with(R"("width": )", R"("width": 1)"), "WalkRight expected 1"},
        {with(R"("x": 0)", R"("x": 2147483647)"), "Invalid frame rectangle, pivot or PPU in WalkRight"},
    };
    for (const auto& [manifest, warning] : faults)
    {
        SCOPED_TRACE(warning);
        // Clears the log so that the counts below belong to this fault alone.
        log.VerifyAndClear();
        files.Put(path, manifest);
        RerovivavAnimation::ResetCache();
        EXPECT_FALSE(SpawnWalker(beast, 1.0f).Appearance().WalkAnimation());
        // Asks once more after the spawn: the failure is remembered, so the warning is still
        // counted once.
        EXPECT_FALSE(RerovivavAnimation::TryGet());
        EXPECT_EQ(log.Count(warning), 1u);
        EXPECT_EQ(log.Count(Fallback), 1u);
    }

    files.Put(path, shipped);
    RerovivavAnimation::ResetCache();
    const EnemyUnit& enemy = SpawnWalker(beast, 1.0f);
    Step(2);
    EXPECT_EQ(enemy.Renderer()->sprite->Name(), "Rerovivav_WalkRight_00");
    EXPECT_FLOAT_EQ(enemy.Appearance().HealthBar().Y(), 3.28f);
}

} // namespace
} // namespace Keepstone
