/*
 * Tests how aura artifacts give bonuses to the carrier and its nearest heroes. The table test
 * hands positions and stages straight to SpreadAuras, which writes its results back into the same
 * states. The others start a run and check that the bonuses follow growth, disabling, selling and
 * defeat, and that a presenter is told what to show.
 */
#include "Game/Presentation/AuraPresenter.h"
#include "Game/Presentation/RunEffects.h"
#include "Game/Run/RunFixture.h"

namespace Keepstone
{
namespace
{

using testing::ElementsAre;

using AuraTest = RunFixture;

TEST(AuraSpreadTest, ACarrierReachesItsTwoNearestAndTheStrongestOfAKindCounts)
{
    // A stage of -1 means the hero carries no aura of that kind; stage 0 already gives a bonus.
    struct Stand
    {
        Vec2 position;
        int hornStage = -1;
        int bannerStage = -1;
    };
    // Expected pairs hold the horn's speed bonus, then the banner's skill bonus. Reach includes 6
    // but not 6.01, and the carrier takes a bonus without counting as a recipient. In "no
    // stacking" the middle hero gets 0.15, the stronger of two horns, not 0.25, yet still counts
    // for the weaker carrier.
    const struct
    {
        const char* name;
        std::vector<Stand> heroes;
        std::vector<Vec2> speedAndSkill;
        int recipientsOfFirst;
    } cases[] = {
        {"alone", {{{0, 0}, 0}, {{6.01f, 0}}}, {{0.1f, 0}, {0, 0}}, 0},
        {"ties go to the earlier",
         {{{0, 0}, 0}, {{6, 0}}, {{0, 6}}, {{-6, 0}}},
         {{0.1f, 0}, {0.1f, 0}, {0.1f, 0}, {0, 0}},
         2},
        {"nearer wins", {{{0, 0}, 0}, {{5, 0}}, {{0, 4}}, {{-3, 0}}}, {{0.1f, 0}, {0, 0}, {0.1f, 0}, {0.1f, 0}}, 2},
        {"no stacking", {{{-4, 0}, 0}, {{0, 0}}, {{4, 0}, 2}}, {{0.1f, 0}, {0.15f, 0}, {0.15f, 0}}, 1},
        {"one of each", {{{-4, 0}, 0}, {{0, 0}}, {{4, 0}, -1, 3}}, {{0.1f, 0}, {0.1f, 0.24f}, {0, 0.24f}}, 1},
    };
    for (const auto& test : cases)
    {
        std::vector<EquipmentAuraState> states;
        for (const Stand& hero : test.heroes)
        {
            const int id = static_cast<int>(states.size()) + 1;
            states.push_back({{}, Vec3(hero.position, 0.0f), id, hero.hornStage, hero.bannerStage});
        }
        SpreadAuras(states);

        for (size_t index = 0; index < states.size(); ++index)
            EXPECT_EQ(Vec2(states[index].speed, states[index].skill), test.speedAndSkill[index]) << test.name << index;
        EXPECT_EQ(states.front().otherRecipientCount, test.recipientsOfFirst) << test.name;
    }
}

TEST_F(AuraTest, BonusesFollowTheCarriersGrowthAndLeaveWithIt)
{
    GameManager& run = StartOpenField();
    HeroUnit& carrier = DeployHero(HeroType::Vera, {0, 0});
    const EquippedItemPtr horn = Wear(carrier, "arcane_lens");
    HeroUnit& neighbour = DeployHero(HeroType::Vera, {2, 0});
    EXPECT_EQ(neighbour.AuraAttackSpeedBonus(), 0.1f);
    EXPECT_EQ(run.GetEquipmentAuraRecipientCount(&carrier), 1);

    run.TryGrantArtifactAdExperience(horn);
    EXPECT_EQ(neighbour.AuraAttackSpeedBonus(), 0.125f);

    // No step follows, so switching the carrier off or on has to update both heroes at once.
    carrier.SetEnabled(false);
    EXPECT_EQ(carrier.AuraAttackSpeedBonus() + neighbour.AuraAttackSpeedBonus(), 0.0f);
    carrier.SetEnabled(true);
    EXPECT_EQ(neighbour.AuraAttackSpeedBonus(), 0.125f);

    run.SetSelectedHero(&carrier);
    run.SellSelectedHero();
    EXPECT_EQ(neighbour.stats->attackInterval, neighbour.def->baseStats.attackInterval);
}

TEST_F(AuraTest, ASecondAuraArtifactGoesBackToTheBag)
{
    GameManager& run = StartOpenField();
    HeroUnit& hero = DeployHero(HeroType::Vera, {0, 0});
    const EquippedItemPtr horn = Wear(hero, "arcane_lens");
    const EquippedItemPtr banner = GiveItem("affliction_prism");
    // Equip would refuse a second aura, so the banner is pushed in directly. The next step has to
    // keep the first aura and return the later one.
    TheWorld().inventory.Remove(banner);
    hero.equipment.push_back(banner);
    hero.RecalculateStats();

    Step();
    EXPECT_THAT(hero.equipment, ElementsAre(horn));
    EXPECT_THAT(run.ItemInventory(), ElementsAre(banner));
    EXPECT_EQ(hero.stats->range, hero.def->baseStats.range);
}

TEST_F(AuraTest, TheRingsAreDescribedEveryFrameUntilTheRunEnds)
{
    struct Rings final : AuraPresenter
    {
        void BeginSync(int, double, bool isPaused) override
        {
            // Starting each sync with an empty list means one entry per hero remains, however many
            // frames have run.
            hornStages.clear();
            paused = isPaused;
        }
        void Sync(HeroUnit&, int hornStage, int) override { hornStages.push_back(hornStage); }
        void Clear() override { hornStages.clear(); }

        std::vector<int> hornStages;
        bool paused = false;
    };
    struct Effects final : RunEffects
    {
        std::unique_ptr<AuraPresenter> CreateAuraPresenter(GameManager&) override { return std::make_unique<Rings>(); }
    };
    // Must come before the run starts, because the run gets its presenter from this factory and
    // the cast to Rings below depends on it.
    Presentation::Install(std::make_unique<Effects>());

    GameManager& run = StartOpenField();
    const auto& rings = static_cast<Rings&>(run.EquipmentAuraVfx());
    HeroUnit& hero = DeployHero(HeroType::Vera, {0, 0});
    Wear(hero, "arcane_lens", 250);
    // There is no step before the checks, so opening the shop has to sync the rings itself and
    // pass on the pause.
    run.ToggleShop();
    EXPECT_THAT(rings.hornStages, ElementsAre(2));
    EXPECT_TRUE(rings.paused);

    run.Systems().ending.Defeat(RunDefeatReason::MonsterPressure);
    Step();
    EXPECT_TRUE(rings.hornStages.empty());
    EXPECT_EQ(hero.AuraAttackSpeedBonus(), 0.0f);
}

} // namespace
} // namespace Keepstone
