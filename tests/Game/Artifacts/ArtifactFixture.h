// An artifact engine with scripted luck, a hero at the origin and a target four units to its right. No frame is
// stepped, so enemies stand where a test puts them.
#pragma once

#include "Core/Data/EquipmentIds.h"
#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"
#include "Support/BattleTest.h"

#include <gmock/gmock.h>

#include <deque>
#include <string>
#include <vector>

namespace Keepstone
{

/// Keeps what is on show, of the things that last.
struct ShownMarkers final : ArtifactVisuals
{
    void BeginStateSync(int) override { runes = focusStacks = 0; }
    void SyncRune(CombatMoment, const InstanceId&, std::int64_t, HeroUnit&, int, int, double) override { ++runes; }
    void SyncFocus(CombatMoment, const InstanceId&, EnemyUnit&, int stacks, double) override { focusStacks = stacks; }
    void SetActiveContext(int shown) override { context = shown; }
    void Update(CombatMoment now) override { context = now.context; }

    int runes = 0;
    int focusStacks = 0;
    int context = 0;
};

class ArtifactTest : public BattleTest
{
public:
    static constexpr float Attack = 100.0f;
    static constexpr float Miss = 0.99f;

    ArtifactTest();

    /// Puts on an item at an artifact stage. The hero's attack stays 100, with a range of 5 and no other bonus.
    EquippedItemPtr Wear(std::string_view id, int stage = 0);
    void SetStats(const HeroStats& stats);

    /// Captures and executes a basic hit, leaving out the hit's own damage.
    ArtifactAttackPtr Hit(EnemyUnit& enemy);

    /// Runs the clock, and the one that enemy statuses read.
    void Play(float seconds, float frameTime = 1.0f / 64.0f);

    /// The segments so far as "enemy@time#segment=damage". Enemies are lettered in spawn order; the target is a.
    std::vector<std::string> Strikes() const;

    /// The next random samples. After them every sample is 0, so every proc succeeds.
    std::deque<float> samples;
    int samplesDrawn = 0;

    std::vector<ArtifactHitObservation> segments;
    ShownMarkers* shown = nullptr;
    std::unique_ptr<ArtifactCombatSystem> engine;
    Handle<HeroUnit> hero;
    Handle<EnemyUnit> target;

private:
    int targetId = 0;
};

} // namespace Keepstone
