/*
 * Tests recruiting on two levels: the random offer by itself, and the recruit page with either
 * scripted cards or the shipped inspectors. The page hands its callbacks and candidates to the
 * card view; ScriptedCards stores them, so a test can call recruit or askForMore in any state and
 * read back what was shown. Page overrides come before StartHud, which builds the pages from them.
 */
#include "Engine/Scene/ComponentRegistry.h"
#include "UI/Shop/RecruitOffer.h"
#include "UI/Shop/RecruitOfferView.h"
#include "UI/Shop/ShopTest.h"

#include <set>

namespace Keepstone
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

/// Can ask for what the real cards never would.
class ScriptedCards final : public RecruitOfferView
{
public:
    void Initialize(const Asset<VelmoorSentrelUiTheme>&, const Asset<Font>&,
                    std::function<void(HeroType)> callback) override
    {
        recruit = std::move(callback);
    }
    void ConfigureRewardedChoice(std::function<void()> callback, bool) override { askForMore = std::move(callback); }
    // Copies the span, so a test can still compare it after the offer has changed.
    void SetCandidates(std::span<const HeroType> snapshot) override { shown.assign(snapshot.begin(), snapshot.end()); }
    void Refresh(int, bool canPay) override { affordable = canPay; }
    std::optional<HeroType> SelectedHero() const override { return expanded; }
    void BackToOverview() override { expanded.reset(); }

    std::function<void(HeroType)> recruit;
    std::function<void()> askForMore;
    std::vector<HeroType> shown;
    std::optional<HeroType> expanded;
    bool affordable = false;
};

class RecruitPageTest : public ShopTest
{
protected:
    // The component is registered before the page record names it. The returned view stays in use
    // when the page is closed and reopened.
    ScriptedCards& OpenCards()
    {
        RegisterComponent<ScriptedCards>("ScriptedCards");
        OverridePages(R"("RecruitHeroes": {"components": {"WidgetRect": {}, "ScriptedCards": {}}})");
        StartHud();
        Press("OpenRecruit");
        return *World::Get().FindFirst<ScriptedCards>();
    }
};

TEST(RecruitOffer, EveryHeroIsOfferedEquallyOftenAndNeverTwice)
{
    // Three candidates in each of 9000 rolls are 27000 picks, or 3000 for each of nine heroes. The
    // fixed seed makes the count repeatable.
    constexpr int Rolls = 9000;
    RecruitOffer offer{Random(1)};
    std::map<HeroType, int> counts;
    for (int roll = 0; roll < Rolls; ++roll)
    {
        offer.Roll();
        for (const HeroType type : offer.RecruitCandidates())
            ++counts[type];
        // Extends after counting, so the fourth candidate stays out of the tally.
        offer.Extend();
        ASSERT_EQ(std::set(offer.RecruitCandidates().begin(), offer.RecruitCandidates().end()).size(), 4u);
    }
    for (const HeroType type : AllHeroTypes)
        EXPECT_NEAR(counts[type], 3000, 150) << ToString(type);
}

TEST_F(RecruitPageTest, AnOfferStandsUntilItsExpandedCardIsRecruited)
{
    ScriptedCards& cards = OpenCards();
    const std::vector<HeroType> first = cards.shown;
    ASSERT_EQ(first.size(), 3u);
    cards.expanded = first[0];
    // Escape folds the expanded card first. Closing and reopening the page does not roll again, so
    // the generation stays 1.
    PressKey(Key::Escape);
    EXPECT_FALSE(cards.IsExpanded());
    Press("OpenRecruit");
    EXPECT_FALSE(Shop().IsPageOpen());
    Press("OpenRecruit");
    EXPECT_EQ(Shop().Offer().RecruitCandidateGeneration(), 1);

    // The first call names the expanded hero, who is not in the offer; the second names one who
    // is, but is not expanded. Both must be ignored.
    cards.expanded = *std::ranges::find_if(AllHeroTypes, [](HeroType type) { return !Shop().Offer().Contains(type); });
    cards.recruit(*cards.expanded);
    cards.recruit(first[1]);
    EXPECT_THAT(Battle().PendingHeroes(), IsEmpty());

    // The first recruit is free and the next costs 175, so 174 is one short for the new offer.
    SetGold(174);
    cards.expanded = first[1];
    cards.recruit(first[1]);
    cards.recruit(first[1]);
    EXPECT_THAT(Battle().PendingHeroes(), ElementsAre(first[1]));
    EXPECT_FALSE(Shop().IsPageOpen());

    Press("OpenRecruit");
    EXPECT_EQ(Shop().Offer().RecruitCandidateGeneration(), 2);
    EXPECT_FALSE(cards.affordable);
}

TEST_F(RecruitPageTest, AWatchedAdAddsAFourthCardOnce)
{
    ScriptedCards& cards = OpenCards();
    HeldAds& ads = InstallAds();
    // The unwatched ad must leave three cards for the second round. While either ad is open, the
    // cards count as unaffordable.
    for (const bool watched : {false, true})
    {
        EXPECT_EQ(cards.shown.size(), 3u);
        cards.askForMore();
        EXPECT_EQ(ads.placement, "recruit_extra_choice");
        EXPECT_FALSE(cards.affordable);
        ads.finish(watched);
    }
    EXPECT_EQ(cards.shown.size(), 4u);
    cards.askForMore();
    EXPECT_FALSE(Battle().RewardedAdPending());
}

TEST_F(RecruitPageTest, AnAdThatOutlastsTheShopGrantsNothing)
{
    ScriptedCards& cards = OpenCards();
    HeldAds& ads = InstallAds();
    cards.askForMore();
    // EndFrame carries out the destruction, so the ad reports back to a shop that is gone.
    Shop().Object().Destroy();
    World::Get().EndFrame();
    ads.finish(true);
    EXPECT_EQ(log.Count("Reward not applied"), 1u);
}

TEST_F(RecruitPageTest, WithoutCardsEveryHeroIsRecruitedFromItsInspector)
{
    OverridePages(R"("RecruitHeroes": "UI/Shop/RecruitHeroes")");
    StartHud();
    SetGold(100);
    Press("OpenRecruit");
    Press("Catalog_IceMage");
    EXPECT_EQ(TextOf("Hero_IceMageInspector/RecruitPrice"), "本次招募：免费");
    Press("RecruitButton");
    EXPECT_THAT(Battle().PendingHeroes(), ElementsAre(HeroType::IceMage));
    EXPECT_FALSE(Shop().IsPageOpen());

    Press("OpenRecruit");
    EXPECT_EQ(TextOf("CatalogFooter"), "本次招募 175 金币 · 已招募 1");
    EXPECT_EQ(TextOf("RecruitActionHint"), "金币不足");
    EXPECT_FALSE(IsInteractable("RecruitButton"));
}

TEST_F(RecruitPageTest, AHeroWithoutAnInspectorFailsTheBinding)
{
    // Lists a single hero, so the binding reports another that has no view, while the listed
    // inspector still exists.
    OverridePages(R"("RecruitHeroes": {"include": "UI/Shop/RecruitHeroes",
                                       "with": {"heroes": [{"hero": "PhantomArcher", "text": ""}]}})");
    log.ExpectError("No recruit view for RicochetArcher");
    StartHud();
    Shop().OpenRecruit();
    EXPECT_NE(Find("Hero_PhantomArcherInspector"), nullptr);
}

} // namespace
} // namespace Keepstone
