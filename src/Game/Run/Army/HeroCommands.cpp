/*
 * Each command checks its conditions first, then changes the treasury, roster and slot, and
 * finally records, logs and plays a cue. The price of a recruit travels from Buy through the
 * roster to the placed hero, where upgrade costs join it and SellValue reads both. Deploying and
 * selling refresh the auras once slot and roster agree.
 */
#include "Game/Run/Army/HeroCommands.h"

#include "Art/ArtAssets.h"
#include "Core/Equipment/EquipmentEconomyPricing.h"
#include "Core/Prototype/PrototypeDatabase.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Presentation/UiCues.h"
#include "Game/Run/Army/EquipmentAuras.h"
#include "Game/Run/GameManager.h"
#include "Game/Run/RunWorld.h"
#include "Map/TowerSlot.h"

#include <utility>

namespace Keepstone
{

namespace
{

constexpr float HeroScale = 1.2f;
constexpr int SortingOrder = 10;
constexpr float SellShare = 0.8f;

// The root carries the hero and its trigger collider, and the picture hangs below it as a child.
// The hero still has to be initialized by the caller.
HeroUnit& CreateHeroObject(const HeroDefinition& definition, Vec3 position)
{
    SceneObject& root = SceneObject::Create(definition.heroName);
    SpriteRenderer& renderer = SceneObject::Create("HeroVisual", &root).Add<SpriteRenderer>();
    renderer.sprite = ArtAssets::GetHeroSprite(definition.heroType);
    renderer.color = definition.color;
    renderer.sortingOrder = SortingOrder;

    root.SetPosition(position);
    root.SetLocalScale(HeroScale);
    HeroUnit& hero = root.Add<HeroUnit>();
    root.Add<BoxCollider>().isTrigger = true;
    return hero;
}

} // namespace

int HeroCommands::RecruitCost() const
{
    // Waiting recruits count as owned, so only the first is free. Selling the last one makes the
    // next free again.
    return world.heroes.OwnedTypes().empty() ? 0 : EquipmentEconomyPricing::PaidRecruitPrice;
}

void HeroCommands::Buy(HeroType type)
{
    // Read before Recruit, which adds an owned type and would turn a free first hero into a paid
    // one.
    const int cost = RecruitCost();
    if (!world.treasury.CanAfford(cost))
    {
        DenyUiAction();
        return;
    }

    world.treasury.Spend(cost);
    world.heroes.Recruit(type, cost);
    world.heroes.Select(nullptr);
    world.pace.pause.showEquipment = false;

    world.RecordEconomy(fmt::format("recruit {}", ToString(type)), -cost);
    world.LogFinalWaveAction(
        fmt::format("recruited {} for {} gold; balance {}", ToString(type), cost, world.treasury.Gold()));
    PlayUiCue(VelmoorUiSound::Card);
}

void HeroCommands::PlacePending(TowerSlot* slot, HeroType type)
{
    // Checked before TakePending, which removes the recruit from the tray; a later return would
    // lose the hero and its price.
    if (slot == nullptr || slot->occupied)
        return;
    const std::optional<int> paid = world.heroes.TakePending(type);
    if (!paid)
        return;

    HeroUnit& hero = Deploy(PrototypeDatabase::CreateHero(type), *slot);
    // What a sale later refunds a share of. For a free first recruit it is 0.
    hero.acquisitionCost = *paid;
    // Works only after Deploy, because the roster selects deployed heroes only.
    world.heroes.Select(&hero);
    // The amount is 0 because the gold was already spent in Buy.
    world.RecordEconomy(
        fmt::format("deploy {} paid={} position={}", ToString(type), *paid, Format::Position(hero.Position())), 0);
    PlayUiCue(VelmoorUiSound::Place);
}

void HeroCommands::PlaceFirstPending(TowerSlot* slot)
{
    // The type is passed by value, so it stays valid when TakePending erases the front entry.
    if (!world.heroes.Pending().empty())
        PlacePending(slot, world.heroes.Pending().front());
}

HeroUnit& HeroCommands::Deploy(const HeroDefinitionPtr& definition, TowerSlot& slot)
{
    // The definition must not be null. The slot is occupied and the hero listed before the
    // refresh, because the capture walks the roster and skips a hero whose slot does not name it.
    HeroUnit& hero = CreateHeroObject(*definition, slot.Position());
    slot.Occupy(hero);
    hero.Initialize(definition, &slot);
    world.heroes.Add(hero);
    auras.Refresh();
    return hero;
}

int HeroCommands::SelectedUpgradeCost() const
{
    const HeroUnit* hero = world.heroes.Selected();
    if (hero == nullptr || !hero->def)
        return HeroGrowthBalance::NoUpgrade;
    return world.content.HeroGrowth().GetUpgradeCost(hero->level, hero->def->maxLevel);
}

void HeroCommands::UpgradeSelected()
{
    HeroUnit* hero = world.heroes.Selected();
    if (hero == nullptr || !hero->def)
        return;

    const int price = SelectedUpgradeCost();
    // A negative price means that there is no further level, and is refused like a lack of gold.
    if (price < 0 || !world.treasury.CanAfford(price))
    {
        DenyUiAction();
        return;
    }

    world.treasury.Spend(price);
    hero->Upgrade();
    // Uses the price read before Upgrade, since the cost depends on the level. The sum saturates
    // instead of overflowing.
    hero->upgradeInvestment = SaturatingAdd(hero->upgradeInvestment, price);
    PlayUiCue(VelmoorUiSound::Grow);

    const std::string& name = hero->def->heroName;
    // Odd levels announce a new skill tier: reaching 3 does, reaching 4 does not.
    const bool reachedNewTier = hero->level % 2 == 1;
    world.toast.Show(fmt::format("{} 升至 Lv.{}{}", name, hero->level, reachedNewTier ? " · 技能进阶" : " · 战力提升"));
    world.RecordEconomy(fmt::format("hero-upgrade {} Lv{}", name, hero->level), -price);
    world.LogFinalWaveAction(
        fmt::format("upgraded {} to Lv.{} for {} gold; balance {}", name, hero->level, price, world.treasury.Gold()));
}

// Negative amounts count as 0, and the result is rounded down: 101 paid and 60 in upgrades make
// 161, of which 128.8 becomes 128.
int HeroCommands::SellValue(const HeroUnit* hero)
{
    if (hero == nullptr)
        return 0;
    const int invested = SaturatingAdd(std::max(hero->acquisitionCost, 0), std::max(hero->upgradeInvestment, 0));
    return FloorToInt(static_cast<float>(invested) * SellShare);
}

bool HeroCommands::SellSelected()
{
    HeroUnit* hero = world.heroes.Selected();
    if (hero == nullptr)
        return false;

    // Value and name are copied first, while the hero is still whole, for the records below.
    const int value = SellValue(hero);
    const std::string name = hero->def ? hero->def->heroName : "hero";
    if (hero->slot)
        hero->slot->Vacate();
    // Empties the hero's list before the first item reaches the inventory, so no item is listed in
    // both places.
    for (const EquippedItemPtr& item : std::exchange(hero->equipment, {}))
    {
        world.Artifacts().ClearUnconsumed(item);
        world.inventory.Add(item);
    }
    // Leaving the roster also ends the selection, so a second call finds no hero to sell. The
    // refresh must follow, so that the capture misses this hero and its teammates lose its aura.
    world.heroes.Remove(*hero);
    auras.Refresh();

    world.treasury.Earn(value);
    world.RecordEconomy("sell-hero " + name, value);
    world.manager.CloseEquipment();
    // Destroyed only after the refresh, which still sets the bonuses of the departed hero to zero.
    hero->Object().Destroy();

    Log::Info("[Hero] Sold {}; refund {} gold.", name, value);
    world.LogFinalWaveAction(fmt::format("sold {} for {} gold; balance {}", name, value, world.treasury.Gold()));
    PlayUiCue(VelmoorUiSound::Trade);
    return true;
}

} // namespace Keepstone
