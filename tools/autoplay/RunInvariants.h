/// Checks, around every decision and every frame, what must hold in any run, reading it through its public state:
/// - the gold ledger adds up: a frame pays exactly its bounties, lucky coins and gold-stage reward, and a command keeps
///   gold plus what is invested in heroes and items, except for the loss that a sale takes;
/// - every item has one owner and an id that no other item of the run has had;
/// - every deployed hero stands on a slot that holds it, and every held slot holds a deployed hero;
/// - no figure is NaN or infinite.
/// A broken rule throws InvariantBroken, whose text names the frame and the rule in one line.
///
/// It assumes a strategy that gives at most one command that sells or synthesizes in each decision, as all of ours do.
#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/Handle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Keepstone
{

class GameManager;
class HeroUnit;
struct EquippedItem;

struct InvariantBroken : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

class RunInvariants
{
public:
    /// Listens to the run's kills and coin rolls until destroyed. The run must not have begun its first wave.
    explicit RunInvariants(GameManager& manager);

    void BeforeDecision();
    void AfterDecision();
    void AfterFrame();

private:
    struct Holding
    {
        int64_t invested = 0;
        int sellValue = 0;
    };

    /// What the player owns at one moment, by identity.
    struct Snapshot
    {
        int gold = 0;
        int recruitCost = 0;
        size_t pending = 0;
        std::map<const HeroUnit*, Holding> heroes;
        std::map<const EquippedItem*, Holding> items;

        int64_t Invested() const;
    };

    Snapshot Take() const;
    void CheckLedger(const Snapshot& after);
    void CheckOwnership();
    void CheckSlots() const;
    void CheckFigures() const;
    [[noreturn]] void Fail(const std::string& rule) const;

    GameManager& run;
    std::vector<Subscription> subscriptions;
    int frame = 0;
    Snapshot before;
    int64_t frameIncome = 0;
    int64_t luckyCoinGold = 0;
    int64_t pendingPaid = 0; ///< What the recruits who wait for a slot cost.
    bool settling = false;
    std::unordered_map<std::string, std::weak_ptr<EquippedItem>> itemIds;
};

} // namespace Keepstone
