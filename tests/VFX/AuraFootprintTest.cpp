/*
 * Checks the ring that a hero wearing an aura item shows on the ground: its stage, its clock and
 * its fate when the template is unusable. The battle tests dress a Bystander, step the frames so
 * that the presenter can react, and then read the view through RingOf. The wrapping of the time is
 * tested on a bare view without a battle.
 */
#include "Core/Data/EquipmentIds.h"
#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "EffectsBattleTest.h"
#include "Engine/Render/MeshRenderer.h"
#include "VFX/Auras/AuraFootprintView.h"
#include "VFX/Auras/EquipmentAuraVfxPresenter.h"

namespace Keepstone
{
namespace
{

using namespace EquipmentIds;
using ArtifactEquipmentRules::Thresholds;

class AuraFootprintTest : public EffectsBattleTest
{
public:
    // The reference cast throws if the battle has another kind of presenter, so a null result
    // means only that this hero has no ring.
    static AuraFootprintView* RingOf(HeroUnit& hero)
    {
        return dynamic_cast<EquipmentAuraVfxPresenter&>(Battle().EquipmentAuraVfx()).GetView(hero);
    }
};

TEST_F(AuraFootprintTest, OneRingShowsTheStageForAsLongAsTheItemIsWorn)
{
    Start();
    HeroUnit& hero = Bystander();
    const EquippedItemPtr banner = Wear(hero, AfflictionPrism, Thresholds[1]);
    Step();
    // The handle is kept across the change of stage, so the checks below also show that the same
    // ring was updated and not replaced.
    const Handle<AuraFootprintView> ring = RingOf(hero);
    ASSERT_TRUE(ring && ring->SharedMaterial()->shader);
    EXPECT_EQ(ring->Object().Position(), hero.EquipmentAuraGroundPosition());

    banner->artifactExperience = Thresholds[2];
    Step();
    ASSERT_TRUE(ring && ring->PresentationRenderer()->IsActiveAndEnabled());
    // Only one item is worn, so one property carries its stage 2 and the other stays at -1.
    EXPECT_EQ(ring->PresentationRenderer()->properties.GetFloat("_HornStage"), -1.0f);
    EXPECT_EQ(ring->PresentationRenderer()->properties.GetFloat("_BannerStage"), 2.0f);

    // A ring lost from outside is made again as long as the item is worn.
    ring->Object().Destroy();
    Step(2);
    EXPECT_NE(RingOf(hero), nullptr);

    hero.RemoveEquippedItem(banner);
    Step();
    // Inactive objects are searched too, so a ring that was merely hidden would fail here.
    EXPECT_TRUE(World::Get().FindAll<AuraFootprintView>(Search::IncludeInactive).empty());
}

TEST_F(AuraFootprintTest, ARingMovesByTheCombatTimeAndHoldsInAPause)
{
    GameManager& run = Start();
    // The battle is already three seconds old when the ring appears, so a ring that read the
    // battle's time would show 4 and not 1.
    StepSeconds(3.0f);
    HeroUnit& hero = Bystander({ArcaneLens});
    StepSeconds(1.0f);
    const float before = RingOf(hero)->VisualTime();
    EXPECT_NEAR(before, 1.0f, 1.5f * FrameTime);

    run.ToggleBattlePause();
    StepSeconds(2.0f);
    EXPECT_EQ(RingOf(hero)->VisualTime(), before);

    run.ToggleBattlePause();
    StepSeconds(0.5f);
    EXPECT_NEAR(RingOf(hero)->VisualTime(), before + 0.5f, 1.5f * FrameTime);
}

TEST_F(AuraFootprintTest, TheTimeWrapsAndIgnoresWhatIsNoAdvance)
{
    auto& view = SceneObject::Create("Ring").Add<AuraFootprintView>();
    // The time wraps at 60: 61 gives 1, adding 58.5 gives 59.5, and one more second gives 0.5. A
    // negative or NAN delta leaves it there.
    for (const auto& [delta, time] : {std::pair(61.0f, 1.0f), {58.5f, 59.5f}, {1.0f, 0.5f}, {-1.0f, 0.5f}, {NAN, 0.5f}})
    {
        view.AdvanceVisualTime(delta);
        EXPECT_EQ(view.VisualTime(), time) << delta;
    }
    // With both stages below zero even a valid delta no longer moves the time.
    view.SetStages(-5, -1);
    view.AdvanceVisualTime(1.0f);
    EXPECT_EQ(view.VisualTime(), 0.5f);
}

TEST_F(AuraFootprintTest, ATemplateWithoutAViewIsReportedOnce)
{
    // An empty object still loads as a template but holds no view. Two heroes over three steps
    // give the presenter several chances to repeat its report.
    files.Put("VFX/EquipmentAuras/Aura_Combined.json", "{}");
    Start();
    Bystander({ArcaneLens});
    HeroUnit& hero = Bystander({AfflictionPrism});
    Step(3);
    EXPECT_EQ(RingOf(hero), nullptr);
    EXPECT_EQ(log.Count("[EquipmentAuraVfx] Missing or invalid Resources/VFX/EquipmentAuras/Aura_Combined;"), 1u);
}

} // namespace
} // namespace Keepstone
