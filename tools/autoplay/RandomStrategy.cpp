/*
 * Sends the run a random command about every fourth frame, first picking a family and then one
 * command within it. No command is checked for sense beforehand; refusing it is left to the run.
 * Items and synthesis quotes are remembered between calls, so that stale ones are sent too. While
 * the battle is paused, each frame also has a chance to lift the pause, as otherwise the run could
 * stand still.
 */
#include "autoplay/RandomStrategy.h"

#include "Engine/Base/Platform.h"
#include "Game/Heroes/HeroUnit.h"
#include "Map/TowerSlot.h"

#include <functional>

namespace Keepstone
{

namespace
{

constexpr int FramesPerCommand = 4;
constexpr int FramesPerResume = 10;

/// Selling is made rare, or no army would last long enough to meet the later waves.
constexpr int SaleRarity = 40;

// Runs one of the commands. Dice thrown inside a command are thrown only if it is the one picked,
// while those thrown by the caller beforehand are always used up.
void DoAny(Dice& dice, std::initializer_list<std::function<void()>> commands)
{
    dice.AnyOf(commands)();
}

// Closes everything here that may hold the battle, not just the manual pause. That one is a
// toggle, so it is tested first, or it would pause a running battle.
void Resume(GameManager& run)
{
    run.CloseShop();
    run.CloseEquipment();
    run.SetBattleMenuOpen(false);
    run.SetRewardedAdPending(false);
    if (run.IsManuallyPaused())
        run.ToggleBattlePause();
}

} // namespace

void RandomStrategy::Act(GameManager& run)
{
    constexpr std::array Families{
        &RandomStrategy::CommandHeroes,  &RandomStrategy::CommandItems, &RandomStrategy::CommandSynthesis,
        &RandomStrategy::CommandPointer, &RandomStrategy::CommandPace,
    };
    if (dice.OneIn(FramesPerCommand))
        (this->*dice.AnyOf(Families))(run);
    // Tested after the command, so a pause made in this very frame can be lifted at once. By this
    // chance alone a pause lasts about ten frames.
    if (run.IsBattlePaused() && dice.OneIn(FramesPerResume))
        Resume(run);
}

void RandomStrategy::CommandHeroes(GameManager& run)
{
    DoAny(dice, {
                    [&] { run.BuyHero(dice.DrawOffer().front()); },
                    [&] { run.PlacePendingHero(dice.AnyOf(run.Slots()).Get()); },
                    [&] { run.SetSelectedHero(dice.AnyOf(run.Heroes()).Get()); },
                    [&] { run.UpgradeSelectedHero(); },
                    [&] {
                        // One frame in 4 has a command, one in 5 of those is for heroes, one in 5
                        // of those comes here, and one in 40 sells: about one frame in 4,000, or
                        // once in 67 seconds at 60 frames a second.
                        if (dice.OneIn(SaleRarity))
                            run.SellSelectedHero();
                    },
                });
}

void RandomStrategy::CommandItems(GameManager& run)
{
    const EquipmentDefinitionPtr ware = dice.AnyOf(run.ShopEquipment());
    const EquippedItemPtr item = AnyItem(run);
    // The amount of material runs from -1 to 2, so that negative and zero requests are made as
    // well.
    DoAny(dice, {
                    [&] { run.BuyEquipment(ware); },
                    [&] { run.TryBuyMissingMaterial(ware, dice.Below(4) - 1); },
                    [&] { run.EquipFromInventory(item); },
                    [&] { run.EquipFromInventory(dice.AnyOf(run.ItemInventory())); },
                    [&] { run.UnequipItem(item); },
                    [&] { run.TryGrantArtifactAdExperience(item); },
                    [&] {
                        if (dice.OneIn(SaleRarity))
                            run.SellEquippedItem(item);
                    },
                });
}

void RandomStrategy::CommandSynthesis(GameManager& run)
{
    const SynthesisRecipePtr recipe = dice.AnyOf(run.SynthesisRecipes());
    // One time in four the old quote is kept. It may belong to another recipe or to a state of the
    // run that has passed, and it is null until the first is made.
    if (!dice.OneIn(4))
        lastQuote = run.GetQuickSynthesisPlan(recipe);
    DoAny(dice, {
                    [&] { run.SynthesizeEquipment(recipe); },
                    [&] { run.TryQuickBuyRecipeMaterials(recipe); },
                    [&] { run.TryQuickSynthesize(recipe, lastQuote); },
                    [&] { run.TryPurchaseQuickSynthesisMaterials(recipe, lastQuote); },
                });
}

void RandomStrategy::CommandPointer(GameManager& run)
{
    const Vec2 point = AnyScreenPoint();
    // A drag begun here may be completed or cancelled many frames later, or never, with other
    // commands in between.
    DoAny(dice, {
                    [&] { run.BeginHeroDrag(dice.AnyOf(run.PendingHeroes()), true); },
                    [&] { run.CompleteHeroDrag(point, 0); },
                    [&] { run.CancelHeroDrag(); },
                    [&] { run.HandleWorldPointerClick(point, 0); },
                    [&] { run.SetCameraFromMapNormalized(point / Vec2(Platform::Get().ScreenSize())); },
                });
}

void RandomStrategy::CommandPace(GameManager& run)
{
    DoAny(dice, {
                    [&] { run.CycleBattleSpeed(); },
                    [&] { run.ToggleBattlePause(); },
                    [&] { run.ToggleShop(); },
                    [&] { run.ToggleEquipment(); },
                    [&] { run.SetBattleMenuOpen(!run.IsBattleMenuOpen()); },
                    [&] { run.SetRewardedAdPending(!run.RewardedAdPending()); },
                });
}

Vec2 RandomStrategy::AnyScreenPoint()
{
    constexpr float Overshoot = 0.05f;
    // On a screen 1000 wide, x runs from -50 to 1050.
    const float x = dice.Between(-Overshoot, 1.0f + Overshoot);
    const float y = dice.Between(-Overshoot, 1.0f + Overshoot);
    return Vec2(x, y) * Vec2(Platform::Get().ScreenSize());
}

EquippedItemPtr RandomStrategy::AnyItem(const GameManager& run)
{
    // Drawing while nothing is owned makes the item null, and the commands are then given that.
    if (!dice.OneIn(4))
        lastItem = dice.AnyOf(run.EnumerateOwnedEquipment());
    return lastItem;
}

} // namespace Keepstone
