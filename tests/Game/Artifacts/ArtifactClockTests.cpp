/*
 * Pins down when artifact effects run. ArtifactQueue drives a bare ArtifactContext with recording
 * effects to fix event order and clock tolerance. The ArtifactClock and ArtifactClearing tests
 * send hits through the fixture's engine, covering pause, discarded contexts, enemies summoned in
 * mid frame and a clear from inside a segment. ArtifactsInBattle instead lets the battle's own
 * engine run while heroes fight unaided.
 */
#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Game/Artifacts/ArtifactContext.h"
#include "Game/Artifacts/ArtifactFixture.h"

namespace Keepstone
{
namespace
{

using namespace EquipmentIds;
using testing::ElementsAre;
using ArtifactClock = ArtifactTest;

// Each scheduled note, when played, appends its name and the context's clock reading to played, so
// a test sees both the order of events and the time they were given.
class ArtifactQueue : public testing::Test
{
public:
    void Schedule(std::string name, double due, std::int64_t serial = 1, InstanceId item = "1", int segment = 0)
    {
        context.Schedule({due, serial, item, segment, std::make_shared<Note>(*this, std::move(name))});
    }

    ArtifactContext context{0};
    std::vector<std::pair<std::string, double>> played;

private:
    struct Note final : ArtifactEffect
    {
        Note(ArtifactQueue& owner, std::string text) : test(owner), name(std::move(text)) {}
        void PlaySegment(int) override { test.played.emplace_back(name, test.context.Time()); }

        ArtifactQueue& test;
        std::string name;
    };
};

TEST_F(ArtifactQueue, EventsRunByTimeAttackItemAndSegment)
{
    // The insertion order differs from the expected one, so only the sort keys can produce it. At
    // 1.0, serial 2 precedes 3, then item "1" precedes "2", then segment 4 precedes 5. "later
    // item" has segment 0 yet follows segment 5 of item "1", so the item outranks the segment.
    Schedule("later attack", 1.0, 3, "1", 0);
    Schedule("later segment", 1.0, 2, "1", 5);
    Schedule("later item", 1.0, 2, "2", 0);
    Schedule("first of the instant", 1.0, 2, "1", 4);
    Schedule("earlier", 0.5, 9, "9", 9);
    context.RunUntil(2.0);

    using testing::Pair;
    EXPECT_THAT(played, ElementsAre(Pair("earlier", 0.5), Pair("first of the instant", 1.0), Pair("later segment", 1.0),
                                    Pair("later item", 1.0), Pair("later attack", 1.0)));
    // The clock goes on to the end of the run instead of resting at the last event, 1.0.
    EXPECT_EQ(context.Time(), 2.0);
}

TEST_F(ArtifactQueue, TheClockHasAToleranceAndNeverRunsBack)
{
    context.RunUntil(1.0);
    // Due before the current time of 1.0, so it plays late and reports 1.0; the clock isn't turned
    // back to 0.25.
    Schedule("overdue", 0.25);
    // Half of 1e-8 ahead counts as due and twice 1e-8 does not, so the tolerance lies between
    // them. The early event still reads exactly 1.0, as the clock doesn't creep forward for it.
    Schedule("within the tolerance", 1.0 + 0.5e-8);
    Schedule("beyond it", 1.0 + 2e-8);
    context.RunDueEvents();

    using testing::Pair;
    EXPECT_THAT(played, ElementsAre(Pair("overdue", 1.0), Pair("within the tolerance", 1.0)));
    EXPECT_EQ(context.PendingEventCount(), 1);
}

TEST_F(ArtifactClock, APauseStopsTheClockAndHidesTheEffects)
{
    // Play advances in steps of 1/64, which binary floats hold exactly, so the clock can be
    // compared with EXPECT_EQ.
    Play(1.0f);
    // A negative tick must leave the clock at 1.0.
    engine->Tick(-1.0f);
    Battle().ToggleBattlePause();
    Play(1.0f);
    EXPECT_EQ(engine->GetContextTime(0), 1.0);
    EXPECT_EQ(shown->context, ArtifactVisuals::NoContext);

    Battle().ToggleBattlePause();
    Play(0.5f);
    EXPECT_EQ(engine->GetContextTime(0), 1.5);
    EXPECT_EQ(engine->GetContextTime(1), 0.0);
    EXPECT_EQ(shown->context, 0);
}

TEST_F(ArtifactClock, DiscardingAContextDropsWhatWasPendingOnIt)
{
    Wear(BreachSpike);
    Wear(Earthsplitter, 3);
    Play(1.0f);
    Hit(*target);
    ASSERT_TRUE(target->HasEquipmentBreach());

    // Dropped before Earthsplitter's first strike, which is due 0.1 s after the hit. The breach
    // goes too, and the context starts again from 0, so two more seconds read 2.0.
    engine->DiscardContext(0);
    EXPECT_FALSE(target->HasEquipmentBreach());
    Play(2.0f);
    EXPECT_EQ(engine->GetContextTime(0), 2.0);
    EXPECT_THAT(Strikes(), testing::IsEmpty());
}

TEST_F(ArtifactClock, AnEnemySummonedInMidFrameIsStruckByTheNextSegment)
{
    Wear(PhantomDoubleBlade, 1);
    // The listener spawns b while segment 0 is being resolved at 0.08, inside a single one-second
    // frame. Segment 1 hits b at 0.22, so enemies must be looked up when a segment plays, not when
    // the attack or frame begins.
    engine->SegmentResolved.Listen([](const ArtifactHitObservation& hit) {
        if (hit.Segment == 0)
            SpawnDummy({4, 1});
    });
    Hit(*target);
    Play(1.0f, 1.0f);
    EXPECT_THAT(Strikes(), ElementsAre("a@0.08#0=45", "a@0.22#1=45", "b@0.22#1=45"));
}

class ArtifactClearing : public ArtifactTest, public testing::WithParamInterface<std::string_view>
{
};

TEST_P(ArtifactClearing, FromInsideASegmentEndsEverything)
{
    Wear(GetParam(), 3);
    Wear(GetParam(), 3);
    SpawnDummy({4.2f, 0});
    // Clears the engine while it is still inside its own event. Two copies of the item leave
    // plenty queued, yet just one segment may be recorded, later ticks must not move the clock and
    // a new hit captures nothing.
    engine->SegmentResolved.Listen([this](const ArtifactHitObservation&) { engine->Clear(); });

    Hit(*target);
    Play(4.0f, 0.4f);
    EXPECT_EQ(segments.size(), 1u);
    EXPECT_EQ(engine->GetContextTime(0), 0.0);
    EXPECT_EQ(engine->PendingEventCount(0), 0);
    EXPECT_FALSE(Hit(*target));
}

INSTANTIATE_TEST_SUITE_P(StrikingArtifacts, ArtifactClearing,
                         testing::Values(ElectricBlade, HurricaneArrow, FlameSword, FrostBow, Earthsplitter,
                                         PhantomDoubleBlade, HunterKingSigil));

class ArtifactsInBattle : public BattleTest, public testing::WithParamInterface<int>
{
};

TEST_P(ArtifactsInBattle, EveryOneActsForAHeroThatFightsOnItsOwn)
{
    StartOpenField();
    // The huge health keeps the only enemy alive for the whole 90 seconds.
    SpawnDummy({0, 0}, 1e7f);
    std::vector<EquippedItemPtr> idle;
    for (const std::string_view id : Artifacts)
    {
        if (ArtifactEquipmentRules::GetProcChance(id) == 0.0f)
            continue;
        // Nothing has acted yet, so the size of idle is the index of the next hero: it picks the
        // type and the place on a ring of radius 3, the third hero standing at 90 degrees.
        HeroUnit& hero =
            DeployHero(AllHeroTypes.at(idle.size()), DirectionOf(45.0f * static_cast<float>(idle.size())) * 3.0f);
        idle.push_back(Wear(hero, id, ArtifactEquipmentRules::Thresholds.at(GetParam())));
    }

    // An item counts as having acted once it resolves a segment or, for runes, once its hero
    // consumes them. Whatever is left in idle at the end fails by name.
    const auto onSegment = Battle().Artifacts().SegmentResolved.Subscribe([&](const ArtifactHitObservation& hit) {
        std::erase_if(idle, [&](const EquippedItemPtr& item) { return item->instanceId == hit.Source.ItemInstanceId; });
    });
    const auto onRunes = Battle().Artifacts().RunesConsumed.Subscribe(
        [&](HeroUnit& hero, float, float) { std::erase(idle, hero.equipment.at(0)); });
    StepSeconds(90.0f, 0.1f);
    for (const EquippedItemPtr& item : idle)
        ADD_FAILURE() << item->definition->equipmentId << " never acted";
}

INSTANTIATE_TEST_SUITE_P(EveryStage, ArtifactsInBattle, testing::Values(1, 2, 3));

} // namespace
} // namespace Keepstone
