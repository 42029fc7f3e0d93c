/*
 * Drives the tray of heroes awaiting deployment by touch on a simulated phone. StartWithRecruits
 * sets up the phone before the HUD and fills the tray, and Finger sends single touch events, so
 * that a drag can be held open while something else happens. Results are read from the run's
 * pending and deployed heroes and from the tray's widgets.
 */
#include "UI/Hud/HudTest.h"

namespace Keepstone
{
namespace
{

class DeploymentTrayTest : public HudTest
{
protected:
    // Buys one hero of each type in the order of AllHeroTypes, which fixes the names and indices
    // of the cards. A count beyond that list throws from at().
    GameManager& StartWithRecruits(size_t count)
    {
        UsePhone();
        GameManager& run = StartHud();
        SetGold(10000);
        for (size_t index = 0; index < count; ++index)
            run.BuyHero(AllHeroTypes.at(index));
        Step();
        return run;
    }

    void Finger(int id, TouchPhase phase, Vec2 point)
    {
        // One frame passes per event, so events of different fingers can be interleaved, which
        // Drag can't do.
        Input::Get().PostTouch(id, phase, point);
        Step();
    }

    /// Finger 0 holds the first recruit over a free slot.
    void HoldOverSlot()
    {
        Finger(0, TouchPhase::Began, PointOf("Deploy_PhantomArcher_0"));
        Finger(0, TouchPhase::Moved, ScreenPointOf(SlotA));
        ASSERT_TRUE(Battle().IsDraggingHero());
        ASSERT_TRUE(Get("DragGhost").ScreenRect().Contains(ScreenPointOf(SlotA)));
    }
};

TEST_F(DeploymentTrayTest, InterruptedDragLeavesTheHeroPending)
{
    GameManager& run = StartWithRecruits(2);
    // The hidden tray comes last: it leaves a selected hero behind, and with the tray gone
    // HoldOverSlot could not start another drag.
    const std::pair<const char*, std::function<void()>> interruptions[]{
        {"cancelled touch", [&] { Finger(0, TouchPhase::Canceled, ScreenPointOf(SlotA)); }},
        {"lost focus", [&] { platform.focused = false; }},
        {"pause", [&] { platform.paused = true; }},
        {"back key", [&] { PressKey(Key::Escape); }},
        {"hidden tray", [&] { Select(DeployHero(HeroType::Vera, SlotB)); }},
    };
    for (const auto& [name, interrupt] : interruptions)
    {
        SCOPED_TRACE(name);
        HoldOverSlot();
        interrupt();
        Step(2);
        EXPECT_FALSE(run.IsDraggingHero());
        EXPECT_FALSE(run.SlotsVisible());
        EXPECT_EQ(Find("DragGhost"), nullptr);

        // Focus and pause are restored for the next round, then the finger is lifted over the
        // slot. This late release must not deploy the hero, so both recruits stay pending.
        platform.focused = true;
        platform.paused = false;
        Finger(0, TouchPhase::Ended, ScreenPointOf(SlotA));
        StepSeconds(0.3f);
        ASSERT_EQ(run.PendingHeroes().size(), 2u);
    }
}

TEST_F(DeploymentTrayTest, SecondFingerNeitherStartsNorEndsADrag)
{
    GameManager& run = StartWithRecruits(2);
    HoldOverSlot();
    // A complete second drag runs while finger 0 still holds its card. It must place nothing and
    // leave the first drag alive.
    Finger(1, TouchPhase::Began, PointOf("Deploy_RicochetArcher_1"));
    Finger(1, TouchPhase::Moved, ScreenPointOf(SlotB));
    Finger(1, TouchPhase::Ended, ScreenPointOf(SlotB));
    EXPECT_TRUE(run.Heroes().empty());

    Finger(0, TouchPhase::Ended, ScreenPointOf(SlotA));
    ASSERT_EQ(run.Heroes().size(), 1u);
    EXPECT_EQ(run.Heroes()[0]->def->heroType, HeroType::PhantomArcher);
    EXPECT_EQ(Vec2(run.Heroes()[0]->Position()), SlotA);
}

TEST_F(DeploymentTrayTest, TagsArePagedInThreesAndThePageFollowsAShrinkingList)
{
    // Seven cards fill pages of 3, 3 and 1, so the last page shows a single card and has no next
    // page.
    GameManager& run = StartWithRecruits(7);
    EXPECT_EQ(TextOf("PendingCount"), "待部署 7");
    EXPECT_GT(Get("DeploymentTray").ScreenRect().y, Get("RuntimeEquipmentDeck").ScreenRect().YMax());
    Press("DeploymentNext");
    Press("DeploymentNext");
    EXPECT_EQ(TextOf("DeploymentPage"), "3/3");
    EXPECT_EQ(Get("Cards").Object().ChildCount(), 1);
    EXPECT_FALSE(IsInteractable("DeploymentNext"));

    // Six cards remain, which is two pages. The tray was on page 3 and must fall back to 2/2,
    // whose first card has index 3.
    Drag(PointOf("Deploy_FireMage_6"), ScreenPointOf(SlotA));
    EXPECT_EQ(Find("DeploymentTray"), nullptr) << "the new hero is selected";
    EXPECT_EQ(Find("RouteCompass"), nullptr) << "on a phone its panel takes the minimap's place";
    run.SetSelectedHero(nullptr);
    Step();
    EXPECT_EQ(TextOf("DeploymentPage"), "2/2");
    EXPECT_EQ(TextOf("Deploy_SwordSaint_3/HeroName"), "剑圣");

    Press("OpenShop");
    EXPECT_EQ(Find("DeploymentTray"), nullptr);
    PressKey(Key::Escape);
    EXPECT_NE(Find("DeploymentTray"), nullptr);
}

TEST_F(DeploymentTrayTest, CardsShareOneCentredRow)
{
    RemoveRunShop();
    GameManager& run = StartWithRecruits(1);
    EXPECT_EQ(Get("Deploy_PhantomArcher_0").Width(), 620.0f);
    // A second hero of the same type gets its own card, told apart by the index. The two centres
    // lie 316 apart, evenly about the middle.
    run.BuyHero(HeroType::PhantomArcher);
    Step();
    EXPECT_EQ(Get("Deploy_PhantomArcher_0").anchoredPosition.x, -158.0f);
    EXPECT_EQ(Get("Deploy_PhantomArcher_1").anchoredPosition.x, 158.0f);
}

} // namespace
} // namespace Keepstone
