// Both sides of what enemies do for one another. As a caster: the drummer hastes its nearest allies, the shaman
// heals the most wounded and the warlord summons. As an ally: the hastes that the unit has received.
#pragma once

#include <vector>

namespace Keepstone
{

class EnemyUnit;
class GameManager;

class EnemySupport
{
public:
    explicit EnemySupport(EnemyUnit& enemy) : enemy(enemy) {}

    /// The first cast comes one cooldown from now.
    void Reset();
    /// Casts when the cooldown has run out. A cast that reaches nobody is soon tried again.
    void TickSupportAbility();
    bool IsActorLive() const;
    bool IsSupportTarget(const EnemyUnit& target) const;
    int CastCount() const { return castCount; }
    int SummonsSpawned() const { return summonsSpawned; }
    double NextCastAt() const { return nextSupportCastAt; }

    /// Returns the health restored.
    float ReceiveSupportHealing(EnemyUnit& source);
    bool ReceiveSupportHaste(const EnemyUnit& source);
    /// Hastes do not add up: the strongest counts.
    float SpeedMultiplier() const;
    void ClearHastes() { supportHaste.clear(); }

private:
    struct SupportHaste
    {
        int sourceId = 0;
        float bonus = 0.0f;
        double expiresAt = 0.0;
    };

    void GatherTargets(const GameManager& run);
    void KeepWoundedTargets();
    int AidAllies(GameManager& run);

    EnemyUnit& enemy;
    std::vector<SupportHaste> supportHaste;
    /// Meaningful only during a cast.
    std::vector<EnemyUnit*> supportTargets;
    double nextSupportCastAt = 0.0;
    int castCount = 0;
    int summonsSpawned = 0;
};

} // namespace Keepstone
