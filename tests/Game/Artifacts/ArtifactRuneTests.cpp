/*
 * Follows runes from the hits that inscribe them to the cast that spends them: how many an item
 * holds, what they are worth, when they expire and which cast may use them. Event serials decide
 * that last point, so a cast has to take its serial after the hits whose runes it is to spend. The
 * final test covers the swords that a cast sends out.
 */
#include "Game/Artifacts/ArtifactFixture.h"

namespace Keepstone
{
namespace
{

using EquipmentIds::PsionicGrimoire;
using testing::ElementsAre;

class Runes : public ArtifactTest
{
public:
    void Inscribe(int hits)
    {
        for (int hit = 0; hit < hits; ++hit)
            Hit(*target);
    }
    float Cast() { return engine->ConsumeRunes(hero.Get(), engine->NextEventSerial()); }
    std::string Summary() { return engine->GetRuneSummary(hero.Get()); }
};

TEST_F(Runes, EachStageHoldsOneMoreAndACastSpendsThemAll)
{
    const struct
    {
        int stage;
        float power;
        const char* summary;
    } cases[] = {{1, 0.2f, "符文 1 · 主动 +20%"}, {2, 0.44f, "符文 2 · 主动 +44%"}, {3, 0.75f, "符文 3 · 主动 +75%"}};
    for (const auto& [stage, power, summary] : cases)
    {
        const EquippedItemPtr grimoire = Wear(PsionicGrimoire, stage);
        // Four hits exceed what any stage holds, so the count must stop at the stage number.
        Inscribe(4);
        EXPECT_EQ(Summary(), summary);
        EXPECT_EQ(shown->runes, stage);
        EXPECT_FLOAT_EQ(Cast(), power);
        EXPECT_EQ(Summary(), "符文 0");
        EXPECT_EQ(shown->runes, 0);
        // Taken off so that the next stage is measured with one grimoire only.
        hero->RemoveEquippedItem(grimoire);
    }
}

TEST_F(Runes, PotencyAboveTheCapIsReportedAndLost)
{
    for (int copy = 0; copy < 3; ++copy)
        Wear(PsionicGrimoire, 3);
    std::vector<std::pair<float, float>> reports;
    engine->RunesConsumed.Listen(
        [&](HeroUnit&, float power, float overflow) { reports.emplace_back(power, overflow); });

    // Two hits on three items make six runes, worth exactly the cap of 1.5. Three hits make nine,
    // worth 2.25, so 0.75 is reported as overflow. The last cast finds no runes and must not
    // report at all.
    Inscribe(2);
    Cast();
    Inscribe(3);
    EXPECT_EQ(Summary(), "符文 9 · 主动 +150%（溢出 75%）");
    EXPECT_EQ(Cast(), 1.5f);
    EXPECT_EQ(Cast(), 0.0f);
    EXPECT_THAT(reports, ElementsAre(std::pair(1.5f, 0.0f), std::pair(1.5f, 0.75f)));
    EXPECT_THAT(log.Matching("[ArtifactRunes]"), ElementsAre(testing::EndsWith("R=1.50 overflow=0.75")));
}

TEST_F(Runes, TheOldestIsReplacedAndEachLastsFifteenSeconds)
{
    Wear(PsionicGrimoire, 2);
    // Runes are made at 0, 5 and 10 s, and the third replaces the first because stage 2 holds two.
    // At 19.5 s two remain; at 20 s the one from 5 s expires, leaving half of 0.44.
    Inscribe(1);
    Play(5.0f);
    Inscribe(1);
    Play(5.0f);
    Inscribe(1);
    Play(9.5f);
    EXPECT_EQ(shown->runes, 2);
    Play(0.5f);
    EXPECT_FLOAT_EQ(Cast(), 0.22f);
}

TEST_F(Runes, ThoseMadeDuringACastWaitForTheNextAndLeaveWithTheirItem)
{
    const EquippedItemPtr grimoire = Wear(PsionicGrimoire, 1);
    // Taken before the hit, so the rune is newer than the cast: it adds nothing and stays for a
    // later one.
    const std::int64_t cast = engine->NextEventSerial();
    Inscribe(1);
    EXPECT_EQ(engine->ConsumeRunes(hero.Get(), cast), 0.0f);
    EXPECT_EQ(shown->runes, 1);

    engine->ClearUnconsumed(grimoire);
    EXPECT_EQ(Cast(), 0.0f);
}

TEST_F(Runes, EachSwordPicksTheNearestEnemyInRangeAnew)
{
    // With 30 health, b takes only 30 from the first sword and dies, so the second turns to the
    // target for 100 x 2 = 200. Moved to 5.1, the target is out of range 5 and no further strike
    // follows.
    SpawnDummy({1, 0}, 30.0f);
    SetStats({.damage = Attack, .skillDamageMultiplier = 2.0f});
    engine->SubmitRuneSwords(hero.Get(), engine->NextEventSerial(), 0.75f, hero->stats);
    Play(0.375f);
    target->Object().SetPosition({5.1f, 0, 0});
    Play(1.0f);
    EXPECT_THAT(Strikes(), ElementsAre("b@0.1#0=30", "a@0.3#1=200"));
}

} // namespace
} // namespace Keepstone
