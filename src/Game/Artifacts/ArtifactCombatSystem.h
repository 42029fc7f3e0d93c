// The proc engine of a run, and the keeper of the combat clocks.
//
// A hero has its primary hit captured before dealing it, which rolls all its equipment procs, and executes the
// snapshot afterwards. Successful procs then play as numbered segments at exact times on their context's clock,
// so their results do not depend on the length of a frame. Enemy statuses and effects read the same clock.
#pragma once

#include "Game/Artifacts/ArtifactEvents.h"
#include "Game/Presentation/ArtifactVisuals.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Keepstone
{

class ArtifactArena;
class ArtifactContext;
class ArtifactHitCapture;
class GameManager;

class ArtifactCombatSystem : public ArtifactEvents
{
public:
    /// Without visuals the engine is silent; without a random source it draws from CombatRandom.
    explicit ArtifactCombatSystem(GameManager& run, std::unique_ptr<ArtifactVisuals> visuals = nullptr,
                                  std::function<float()> random = nullptr);
    ~ArtifactCombatSystem();

    /// An ordered id for a cast, volley or captured hit: 1, 2, 3 and so on.
    std::int64_t NextEventSerial() { return ++serial; }

    /// The seconds for which the context has been running. 0 once the engine is cleared.
    double GetContextTime(int contextId) const;

    /// Segments still to play, plus wind blades in flight.
    int PendingEventCount(int contextId) const;

    /// Advances the active context by scaled frame time, playing every segment at its own instant on the way.
    void Tick(float deltaTime);

    /// Freeze a hit and roll its procs. None when the hit may not have any; the hero deals its damage all the same.
    ArtifactAttackPtr CaptureMainHit(HeroUnit* hero, EnemyUnit* main);
    ArtifactAttackPtr CaptureSkillHit(HeroUnit* hero, EnemyUnit* main, const HeroStatsPtr& castStats,
                                      const CombatDamageSource& castSource);

    /// Applies breach and knockback, then plays the first segment of every other successful proc.
    /// Does nothing for a missing snapshot or one that was already executed.
    void ExecuteMainHit(const ArtifactAttackPtr& attack);

    void ShowFixedMainHit(int contextId, Vec2 impact);

    /// Spends the hero's runes on the cast with that serial. Returns its damage bonus, 0 to 1.5.
    float ConsumeRunes(HeroUnit* hero, std::int64_t activeSerial);

    /// Turns the power of consumed runes into three swords, aimed from where the hero stands now.
    void SubmitRuneSwords(HeroUnit* hero, std::int64_t activeSerial, float runePower, const HeroStatsPtr& preBuffStats);

    /// The hero's stored runes as one line of its skill tooltip.
    std::string GetRuneSummary(const HeroUnit* hero);

    /// Forgets the runes and focus of an item that leaves its hero. Its effects under way still play out.
    void ClearUnconsumed(const EquippedItemPtr& item);

    /// Drops the context's clock and everything that was pending on it.
    void DiscardContext(int contextId);

    /// Ends the engine for the rest of the run. Safe from inside a segment, as when one kills the final boss.
    void Clear();
    bool IsCleared() const;

private:
    ArtifactContext& GetContext(int contextId);
    ArtifactContext& ActiveContext();
    bool CanCapture(const HeroUnit* hero, const EnemyUnit* main) const;
    ArtifactAttackPtr CaptureEquipmentHit(HeroUnit& hero, EnemyUnit& main, const HeroStats& stats,
                                          const CombatDamageSource& legal, CombatDamageKind triggerKind);
    void ExecuteRegularImpact(const ArtifactAttackSnapshot& attack, std::string_view id);

    GameManager& manager;
    std::unique_ptr<ArtifactArena> arena;
    std::unique_ptr<ArtifactHitCapture> capture;

    /// A context is emptied but never freed, so that a running segment can rely on its own.
    std::map<int, std::unique_ptr<ArtifactContext>> contexts;
    std::int64_t serial = 0;
};

} // namespace Keepstone
