/*
 * Drives the rewarded-ad gate through a provider that never finishes by itself: it keeps the
 * completion callback so that a test can call it late, twice or not at all. Request starts an ad
 * with a grant callback that counts its calls, and the tests compare that count with the busy
 * state of the gate and the pending flag of the run.
 */
#include "Engine/Widgets/WidgetCanvas.h"
#include "Engine/Widgets/WidgetEventSystem.h"
#include "Support/BattleTest.h"
#include "UI/Kit/VelmoorSentrelRewardedAds.h"
#include "driver/OnScreen.h"

namespace Keepstone
{
namespace
{

using namespace OnScreen;

struct ManualProvider final : IVelmoorSentrelRewardedAdProvider
{
    void Show(std::string_view, std::function<void(bool)> callback) override
    {
        // Throwing before the callback is stored leaves nothing for a test to complete.
        if (broken)
            throw std::runtime_error("no network");
        completed = std::move(callback);
    }

    std::function<void(bool)> completed;
    bool broken = false;
};

/// A gate on a canvas of its own, with no HUD above it.
class RewardedAdsTest : public BattleTest
{
protected:
    RewardedAdsTest()
    {
        WidgetRect& canvas = WidgetRect::Of(SceneObject::Create("Canvas"));
        canvas.Object().Add<WidgetCanvas>();
        canvas.Object().Add<WidgetEventSystem>();
        gate = VelmoorSentrelRewardedAds::GetOrCreate(canvas, &run, nullptr, nullptr);
        gate->Provider = provider;
    }

    bool Request(bool eligible = true)
    {
        const auto grant = [this, eligible] {
            // Counted even when the grant then reports that the reward could not be applied.
            ++grants;
            return eligible;
        };
        return gate->Request("offer", "", grant, true);
    }

    // Members are initialised before the constructor body runs, so the run and the provider exist
    // when the gate is set up with them.
    GameManager& run = StartOpenField();
    std::shared_ptr<ManualProvider> provider = std::make_shared<ManualProvider>();
    Handle<VelmoorSentrelRewardedAds> gate;
    int grants = 0;
};

TEST_F(RewardedAdsTest, WithoutAProviderItPausesUntilDismissedAndGrantsNothing)
{
    gate->Provider = nullptr;
    // An empty grant callback is refused outright.
    EXPECT_FALSE(gate->Request("offer", "", {}, true));
    ASSERT_TRUE(Request());
    EXPECT_FALSE(Request());
    EXPECT_EQ(TextOf("Message"), "广告暂未开放\n请稍后再试");
    EXPECT_TRUE(run.IsBattlePaused());

    Click(PointOf(GetText("返回")));
    EXPECT_FALSE(run.IsBattlePaused());
    EXPECT_EQ(grants, 0);
}

TEST_F(RewardedAdsTest, WatchedAdGrantsOnce)
{
    Request(false);
    provider->completed(true);
    provider->completed(true);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(log.Count("[RewardedAds] Reward not applied"), 1u);
    EXPECT_FALSE(run.RewardedAdPending());
}

TEST_F(RewardedAdsTest, EveryOtherEndingGrantsNothingEvenIfTheAdCompletesLater)
{
    // Destroying the gate comes last because the other endings still need it.
    const std::pair<const char*, std::function<void()>> endings[]{
        {"skipped", [&] { provider->completed(false); }},
        {"escape", [&] { PressKey(Key::Escape); }},
        {"cancelled", [&] { gate->CancelRequest(); }},
        {"gate destroyed",
         [&] {
             gate->Object().Destroy();
             Step();
         }},
    };
    for (const auto& [name, end] : endings)
    {
        ASSERT_TRUE(Request()) << name;
        end();
        EXPECT_FALSE(run.RewardedAdPending()) << name;
        provider->completed(true);
    }
    EXPECT_EQ(grants, 0);
}

TEST_F(RewardedAdsTest, StaleCompletionCannotResolveTheNextRequest)
{
    Request();
    // Copied, because the next Show overwrites the stored callback.
    const auto stale = provider->completed;
    gate->CancelRequest();
    Request();
    stale(true);
    EXPECT_TRUE(gate->IsBusy());
    EXPECT_EQ(grants, 0);
}

TEST_F(RewardedAdsTest, ProviderThatThrowsEndsTheRequest)
{
    provider->broken = true;
    // The request counts as accepted although Show throws, and it is already over when the call
    // returns.
    EXPECT_TRUE(Request());
    EXPECT_FALSE(gate->IsBusy());
    EXPECT_FALSE(run.RewardedAdPending());
}

} // namespace
} // namespace Keepstone
