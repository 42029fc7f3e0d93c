/*
 * Covers how a damage source identifies who dealt the damage and in which cast, and how the combat
 * random numbers are drawn. A capture copies the hero's values and takes a new serial when no cast
 * is given; Compare and SameContribution then order sources and tell them apart.
 */
#include "Game/Combat/CombatRandom.h"
#include "Game/Combat/CombatTest.h"

namespace Keepstone
{
namespace
{

using enum CombatDamageKind;
using CombatDamageSourceTest = CombatTest;

TEST_F(CombatDamageSourceTest, ACaptureSnapshotsItsHeroAndTakesASerialOnlyWithoutACast)
{
    HeroUnit& hero = DeployHero(HeroType::Vera, {});
    const auto first = CombatDamageSource::Capture(&hero, Basic);
    EXPECT_EQ(first.HeroId, 1);
    EXPECT_EQ(first.PanelAttack, 18.0f);
    EXPECT_EQ(CombatDamageSource::Capture(&hero, Artifact, 77).CastId, 77);

    const auto nobody = CombatDamageSource::Capture(nullptr, Burn);
    // Only one higher although another capture came between, because that one brought cast 77 and
    // used up no serial.
    EXPECT_EQ(nobody.CastId, first.CastId + 1);
    EXPECT_EQ(nobody.HeroId, 0);
    EXPECT_FALSE(nobody.HasPanelAttackSnapshot);
}

TEST(CombatDamageSource, ContributionsAreOrderedFieldByFieldAndToldApartByContext)
{
    const auto make = [](int hero, int cast, CombatDamageKind kind, InstanceId item, float bonus, int context = 0) {
        return CombatDamageSource(nullptr, hero, cast, item, kind, context, bonus, 0, 0.0f);
    };
    // Neighbours show which field ranks first: hero, cast, kind, item, then bonus. The first has
    // the highest cast but the lowest hero. NaN sorts before every number here and must equal
    // itself, or the order would break down.
    const std::array ascending{make(1, 9, Burn, "z", 9.0f), make(2, 1, Burn, "z", 9.0f), make(2, 2, Basic, "z", 9.0f),
                               make(2, 2, Burn, "a", 9.0f), make(2, 2, Burn, "b", NAN),  make(2, 2, Burn, "b", -1.0f),
                               make(2, 2, Burn, "b", 0.0f)};
    for (std::size_t i = 0; i < ascending.size(); ++i)
    {
        for (std::size_t j = 0; j < ascending.size(); ++j)
        {
            EXPECT_TRUE(CombatDamageSource::Compare(ascending[i], ascending[j]) == i <=> j) << i << ' ' << j;
            EXPECT_EQ(ascending[i].SameContribution(ascending[j]), i == j);
        }
    }
    EXPECT_FALSE(ascending[0].SameContribution(make(1, 9, Burn, "z", 9.0f, 1)));
}

TEST(CombatRandom, ImpossibleRollsAndEmptyRangesDrawNothing)
{
    CombatRandom::Reset(7);
    const float first = CombatRandom::Value();
    // The same seed replays the same sequence, so getting the first value again shows that neither
    // call drew a number. A range whose end lies below its start returns the start.
    CombatRandom::Reset(7);
    EXPECT_FALSE(CombatRandom::Roll(0.0f));
    EXPECT_EQ(CombatRandom::Range(7, 3), 7);
    EXPECT_EQ(CombatRandom::Value(), first);
}

} // namespace
} // namespace Keepstone
