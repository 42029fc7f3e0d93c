// The run shop: its deck, its pages and every panel that opens from them.
#include "Core/Data/EquipmentIds.h"
#include "driver/OnScreen.h"
#include "driver/Staging.h"
#include "shots/Studio.h"

#include <fmt/core.h>

namespace Keepstone
{
namespace
{

using namespace Staging;
using namespace OnScreen;

// Both the place where OpenFight deploys the hero and the end of the drag in the items scenario,
// so the two stay together when it changes.
constexpr Vec2 HeroPosition{-1.0f, 1.0f};

// Gold is set last, after the deployment and six seconds of the wave, so the scenario starts from
// exactly the given sum.
HeroUnit& OpenFight(Studio& studio, int gold)
{
    studio.Open(BattleScene);
    HeroUnit& hero = DeployHero(HeroType::SwordSaint, HeroPosition, 3);
    BeginWave(3);
    studio.StepSeconds(6);
    SetGold(gold);
    return hero;
}

// Keyed by the instance and not by the kind of item, so two copies of one item have different
// cards.
std::string CardOf(const EquippedItemPtr& item)
{
    return fmt::format("InventoryItem_{}", item->instanceId.View());
}

// The point is looked up only after the first wait, when an earlier press has had time to move
// things; the second wait lets this press take effect.
void Press(Studio& studio, std::string_view path)
{
    studio.StepSeconds(0.2f);
    studio.Tap(PointOf(path));
    studio.StepSeconds(0.2f);
}

void PressAndShoot(Studio& studio, std::string_view path, std::string_view name)
{
    Press(studio, path);
    studio.Shoot(name);
}

const Scenario Pages("shop-pages", [](Studio& studio) {
    OpenFight(studio, 147);
    studio.Shoot("shop-deck-empty");
    Press(studio, "OpenShop");
    Press(studio, "Stock_iron_sword/PurchaseButton");
    PressAndShoot(studio, "Stock_dagger/PurchaseButton", "shop-stock");
    PressAndShoot(studio, "Tab_Ordinary", "shop-recipes");
    Press(studio, "Tab_Artifact");
    PressAndShoot(studio, "Catalog_flame_sword", "shop-artifacts");
});

const Scenario QuickBuy("shop-quick-buy", [](Studio& studio) {
    Wear(OpenFight(studio, 60), EquipmentIds::HuntingBow);
    GiveItem(EquipmentIds::LightningGem);
    Press(studio, "OpenShop");
    Press(studio, "Tab_Ordinary");
    PressAndShoot(studio, "QuickBuyMaterials", "shop-quick-buy-short");
    // Raised from 60 to 900 between the two quick buys, so the first is shot with little gold and
    // the second with plenty.
    SetGold(900);
    Press(studio, "Tab_Artifact");
    PressAndShoot(studio, "QuickBuyMaterials", "shop-quick-buy-artifact");
    PressAndShoot(studio, "BuyAndSynthesize", "shop-quick-buy-done");
});

const Scenario Inspectors("shop-inspectors", [](Studio& studio) {
    const std::string record = "UI/VelmoorSentrelShopPages.json";
    // Copies the record to a second path before the next line replaces it. The replacement
    // includes that copy and adds one entry; including its own path would make it refer to itself.
    // Both come before OpenFight, which opens the scene.
    studio.files.Put("UI/ShippedPages.json", studio.files.Read(record).value_or(""));
    studio.files.Put(record, R"({"include": "UI/ShippedPages", "RecruitHeroes": "UI/Shop/RecruitHeroes"})");
    OpenFight(studio, 200);
    Press(studio, "OpenRecruit");
    Press(studio, "Catalog_FireMage");
    studio.Shoot("shop-inspectors");
    PressAndShoot(studio, "RecruitButton", "shop-deployment-tag");
});

const Scenario Items("shop-items", [](Studio& studio) {
    HeroUnit& hero = OpenFight(studio, 320);
    Wear(hero, EquipmentIds::EndlessBlade);
    const EquippedItemPtr artifact = GiveItem(EquipmentIds::FlameSword, 120);
    const EquippedItemPtr bow = GiveItem(EquipmentIds::EagleBow);
    for (const std::string_view id : {EquipmentIds::CopperRing, EquipmentIds::LightningGem, EquipmentIds::Quiver})
        GiveItem(id);

    PressAndShoot(studio, CardOf(bow), "shop-tooltip");
    PressAndShoot(studio, CardOf(artifact), "shop-details-artifact");
    PressAndShoot(studio, "ArtifactRewardedExperience", "shop-ad-dialog");
    Press(studio, "RewardedAdDialog/Cancel");

    // The drag is posted by phases with a step after each, so that the game meets them in separate
    // frames. The finger stops for the picture at (-2.5, -0.5), which is 1.5 short of the hero on
    // both axes, and is lifted on the hero at (-1, 1).
    Input::Get().PostTouch(0, TouchPhase::Began, PointOf(CardOf(bow)));
    studio.Step();
    Input::Get().PostTouch(0, TouchPhase::Moved, ScreenPointOf(HeroPosition - Vec2(1.5f)));
    studio.Step();
    studio.Shoot("shop-drag");
    Input::Get().PostTouch(0, TouchPhase::Ended, ScreenPointOf(HeroPosition));
    studio.Step(2);
    PressAndShoot(studio, "EquipmentSlot_1", "shop-details-worn");
});

} // namespace
} // namespace Keepstone
