/*
 * Keeps a second set of books beside a run and compares the two. BeforeDecision takes a Snapshot,
 * AfterDecision checks the new state against it and makes that state the base for the coming
 * frame, and AfterFrame checks the gold against this base plus the income that the event handlers
 * have added up. The calls must come in that order, since only AfterDecision clears the frame's
 * income and refreshes the settling flag. The first broken rule throws from Fail, so each later
 * check may build on those before it.
 */
#include "autoplay/RunInvariants.h"

#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/EquipmentEconomyObservation.h"
#include "Game/Run/GameManager.h"
#include "Map/TowerSlot.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <set>

namespace Keepstone
{

namespace
{

// What the hero cost to get plus what its upgrades cost. The sum is made in 64 bits so that it
// cannot wrap.
int64_t Invested(const HeroUnit& hero)
{
    return int64_t{hero.acquisitionCost} + hero.upgradeInvestment;
}

/// Earnings saturate rather than wrap.
int64_t Credit(int64_t gold, int64_t amount)
{
    // The sum is 64 bits wide and is capped at the largest int: with the gold already there, a
    // credit of 5 leaves it unchanged.
    return std::min<int64_t>(gold + amount, std::numeric_limits<int>::max());
}

} // namespace

int64_t RunInvariants::Snapshot::Invested() const
{
    int64_t total = 0;
    for (const auto& [hero, holding] : heroes)
        total += holding.invested;
    for (const auto& [item, holding] : items)
        total += holding.invested;
    return total;
}

RunInvariants::RunInvariants(GameManager& manager) : run(manager)
{
    // The handlers hold this object's address, so it must stay in place while it is subscribed.
    subscriptions.push_back(run.EnemyKilled.Subscribe([this](EnemyUnit& enemy) { frameIncome += enemy.goldReward; }));
    subscriptions.push_back(run.EquipmentEconomyResolved.Subscribe([this](const EquipmentEconomyObservation& seen) {
        if (seen.Rolls)
        {
            // A coin roll counts twice: in the frame's income, which each decision clears, and in
            // a total for the whole run, which is never cleared.
            frameIncome += seen.Rolls->GoldDelta();
            luckyCoinGold += seen.Rolls->GoldDelta();
        }
    }));
    // The ledger starts with nothing paid for waiting recruits, so one already in the queue would
    // bring in a price that was never seen.
    if (!run.PendingHeroes().empty())
        Fail("a recruit waits before the run has begun");
    before = Take();
}

// Sale values are recorded along with the investments, because after a sale there is no object
// left to ask for its price.
RunInvariants::Snapshot RunInvariants::Take() const
{
    Snapshot snapshot{
        .gold = run.Gold(), .recruitCost = run.GetHeroRecruitCost(), .pending = run.PendingHeroes().size()};
    for (const Handle<HeroUnit>& hero : run.Heroes())
        snapshot.heroes[hero.Get()] = {Invested(*hero), GameManager::GetHeroSellValue(hero.Get())};
    for (const EquippedItemPtr& item : run.EnumerateOwnedEquipment())
        snapshot.items[item.get()] = {item->actualInvested, run.GetSellValue(item)};
    return snapshot;
}

// Taken afresh because the last frame may have changed the gold since the previous snapshot.
void RunInvariants::BeforeDecision()
{
    before = Take();
}

void RunInvariants::AfterDecision()
{
    const Snapshot after = Take();
    CheckLedger(after);
    CheckOwnership();
    CheckSlots();
    // From here on the base is what the decision left behind, so AfterFrame sees the frame's own
    // changes and none of the decision's.
    before = after;
    // Remembers whether the coming frame starts in the scoring phase. If it ends in another phase,
    // the stage was settled within that frame.
    settling = run.Phase() == RunPhase::GoldScoring;
    frameIncome = 0;
}

void RunInvariants::AfterFrame()
{
    ++frame;
    // A run lost in the frame that ends a gold stage may or may not have been paid its reward first.
    const bool scored = settling && run.Phase() != RunPhase::GoldScoring;
    // With 100 gold before, 20 from kills and a stage reward of 50, paid is 170 and unpaid is 120.
    // After a defeat either will do; in any other phase only 170 passes.
    const int64_t unpaid = Credit(before.gold, frameIncome);
    const int64_t paid = Credit(before.gold, frameIncome + (scored ? run.LastGoldStageReward() : 0));
    if (run.Gold() != paid && (run.Phase() != RunPhase::Defeat || run.Gold() != unpaid))
        Fail(fmt::format("the frame paid {} gold where its kills, coins and stage came to {}", run.Gold() - before.gold,
                         paid - before.gold));
    if (run.LuckyCoinGoldEarned() != luckyCoinGold)
        Fail(fmt::format("the lucky coins are said to have paid {} gold, but their rolls paid {}",
                         run.LuckyCoinGoldEarned(), luckyCoinGold));
    CheckOwnership();
    CheckSlots();
    CheckFigures();
}

/// Gold plus what the player holds changes only by what a sale loses. The decision sold whatever it no longer holds,
/// except for the materials of a synthesis, whose worth passes into the new item.
void RunInvariants::CheckLedger(const Snapshot& after)
{
    if (after.gold < 0)
        Fail(fmt::format("the gold is {}", after.gold));

    // The loss is negative or zero when a sale returns no more than was invested: 100 invested and
    // sold for 70 adds -30.
    int64_t saleLoss = 0;
    // A new item marks the decision as a synthesis, so the items that vanished count as its
    // materials and add no sale loss.
    bool itemAppeared = false;
    for (const auto& [item, holding] : after.items)
        itemAppeared = itemAppeared || !before.items.contains(item);
    // The pointers in the earlier snapshot may belong to objects that are gone by now. Use them as
    // keys to compare, and do not follow them.
    for (const auto& [item, holding] : before.items)
        if (!after.items.contains(item) && !itemAppeared)
            saleLoss += holding.sellValue - holding.invested;
    int64_t deployedPaid = 0;
    int64_t deployed = 0;
    for (const auto& [hero, holding] : before.heroes)
        if (!after.heroes.contains(hero))
            saleLoss += holding.sellValue - holding.invested;
    for (const auto& [hero, holding] : after.heroes)
        if (!before.heroes.contains(hero))
        {
            deployedPaid += holding.invested;
            ++deployed;
        }

    // The first recruit of a decision pays the price before it, any other the price after.
    const int64_t recruits = static_cast<int64_t>(after.pending) - static_cast<int64_t>(before.pending) + deployed;
    // Recruits are the growth of the queue plus the newly placed heroes. A queue going from 1 to 2
    // while one hero is placed means 2 recruits; a waiting hero who is merely placed gives -1 + 1
    // = 0.
    if (recruits < 0)
        Fail(fmt::format("{} recruits left the queue without taking a slot", -recruits));
    // Two recruits, with a price of 50 before the decision and 60 after it, cost 50 + 60 = 110.
    const int64_t recruitSpend = recruits > 0 ? before.recruitCost + (recruits - 1) * after.recruitCost : 0;
    const int64_t paidBefore = pendingPaid;
    // Holds the price of a recruit from payment until the hero is placed and counts among the
    // holdings. A recruit bought for 50 raises it to 50, and placing that hero brings it back to
    // 0, which is what an empty queue must show.
    pendingPaid += recruitSpend - deployedPaid;
    if (pendingPaid < 0 || (after.pending == 0 && pendingPaid != 0))
        Fail(fmt::format("{} waiting recruits hold {} gold of their price", after.pending, pendingPaid));

    const int64_t worthBefore = before.gold + before.Invested() + paidBefore;
    const int64_t worthAfter = after.gold + after.Invested() + pendingPaid;
    // Selling an item with 100 invested for 70, from 200 gold, takes the worth from 300 to 270.
    // That is a change of -30, and taking away the sale loss of -30 leaves 0.
    if (const int64_t change = worthAfter - worthBefore - saleLoss; change != 0)
        Fail(fmt::format("a command changed gold by {} and the holdings by {}, {} away from its price",
                         after.gold - before.gold, after.Invested() - before.Invested(), change));
}

// Walks the worn items and then the inventory through one check, so that an item found in both
// places is caught by the shared set.
void RunInvariants::CheckOwnership()
{
    std::set<const EquippedItem*> seen;
    const auto check = [&](const EquippedItemPtr& item, const HeroUnit* owner) {
        // Must come first, as the lines below follow both pointers.
        if (!item || !item->definition)
            Fail("an owned item is empty or has no definition");
        const std::string id(item->instanceId.View());
        if (!seen.insert(item.get()).second)
            Fail(fmt::format("item {} is held twice", id));
        if (id.empty())
            Fail(fmt::format("an owned {} has no id", item->definition->equipmentId));
        // Ids are remembered for the whole run, also after their item is gone. The weak pointer
        // does not keep a sold item alive; it then locks to null, so a new item with the old id
        // fails here.
        auto [known, added] = itemIds.try_emplace(id, item);
        if (!added && known->second.lock() != item)
            Fail(fmt::format("id {} names two items", id));
        // The owner is null for an item in the inventory.
        if (run.FindOwnerOf(item) != owner)
            Fail(fmt::format("the run names another owner for item {}", id));
        if (item->actualInvested < 0)
            Fail(fmt::format("item {} holds {} gold", id, item->actualInvested));
    };

    for (const Handle<HeroUnit>& hero : run.Heroes())
    {
        if (static_cast<int>(hero->equipment.size()) > hero->maxEquipmentSlots)
            Fail(fmt::format("{} wears {} items in {} places", hero->def->heroName, hero->equipment.size(),
                             hero->maxEquipmentSlots));
        for (const EquippedItemPtr& item : hero->equipment)
            check(item, hero.Get());
    }
    for (const EquippedItemPtr& item : run.ItemInventory())
        check(item, nullptr);
    // Doubles have been ruled out above, so the set's size is the number of distinct items found.
    if (seen.size() != run.EnumerateOwnedEquipment().size())
        Fail("the owned equipment lists another set of items");
}

// Checks the link from both ends: first from each hero to its slot, collecting the slots in use,
// then from each slot back to that collection.
void RunInvariants::CheckSlots() const
{
    std::set<const TowerSlot*> held;
    for (const Handle<HeroUnit>& hero : run.Heroes())
    {
        if (!hero || !hero->def)
            Fail("a deployed hero is gone or has no definition");
        const TowerSlot* slot = hero->slot.Get();
        if (slot == nullptr || !slot->occupied || slot->occupant.Get() != hero.Get())
            Fail(fmt::format("{} stands on a slot that does not hold it", hero->def->heroName));
        if (!held.insert(slot).second)
            Fail(fmt::format("two heroes stand on one slot, {} among them", hero->def->heroName));
        if (!run.IsHeroDeployed(hero.Get()))
            Fail(fmt::format("{} is listed but not deployed", hero->def->heroName));
    }
    // Either sign of use is enough, the flag or the occupant, so a slot that was only half cleared
    // fails too.
    for (const Handle<TowerSlot>& slot : run.Slots())
        if ((slot->occupied || slot->occupant) && !held.contains(slot.Get()))
            Fail("a slot holds a hero that the run does not list");
}

// Comparisons with NaN are false, so a bad figure could slip through the game's range tests
// unnoticed. Testing after each frame names the frame in which it first appears.
void RunInvariants::CheckFigures() const
{
    const auto finite = [this](std::string_view what, float value) {
        if (!std::isfinite(value))
            Fail(fmt::format("{} is {}", what, value));
    };
    finite("the run clock", run.Elapsed());
    finite("the team's damage", run.TeamEffectiveDamage());
    finite("the gold stage's damage", run.GoldStageEffectiveDamage());
    finite("the wave countdown", run.WaveCountdown());
    finite("the phase time", run.PhaseRemaining());
    finite("the boss time", run.BossBattleElapsed());
    for (const Handle<HeroUnit>& hero : run.Heroes())
    {
        const Vec3 position = hero->Position();
        finite("a hero's x", position.x);
        finite("a hero's y", position.y);
        finite("a hero's damage", hero->stats->damage);
        finite("a hero's attack interval", hero->stats->attackInterval);
        finite("a hero's range", hero->stats->range);
        finite("a hero's critical chance", hero->stats->critChance);
    }
    for (const Handle<EnemyUnit>& enemy : run.Enemies())
    {
        const Vec3 position = enemy->Position();
        finite("an enemy's x", position.x);
        finite("an enemy's y", position.y);
        finite("an enemy's health", enemy->currentHp);
        finite("an enemy's full health", enemy->maxHp);
        finite("an enemy's speed", enemy->moveSpeed);
    }
}

// The counter goes up at the start of AfterFrame, so a rule broken by a decision is reported with
// the number of the last finished frame, or 0 before the first.
void RunInvariants::Fail(const std::string& rule) const
{
    throw InvariantBroken(
        fmt::format("invariant broken in frame {}, wave {}: {}", frame, run.CurrentWaveNumber(), rule));
}

} // namespace Keepstone
