/// The few values that every rule of a run reads.
#pragma once

#include "Game/Run/RunPhase.h"

namespace Keepstone
{

struct RunState
{
    /// Victory and Defeat are final.
    RunPhase runPhase = RunPhase::WaitingForHero;
    RunDefeatReason defeatReason = RunDefeatReason::None;

    float elapsed = 0.0f;        ///< Scaled seconds, without pauses.
    float phaseRemaining = 0.0f; ///< Seconds left in a gold or mini-boss phase.
    int currentWaveNumber = 0;   ///< From 1; 0 before the first wave.
    int maxMonsterCount = 0;     ///< The pressure at which the run is lost.
    int activeCombatContextId = 0;
    float teamEffectiveDamage = 0.0f;

    bool Victory() const { return runPhase == RunPhase::Victory; }
    bool GameOver() const { return Victory() || runPhase == RunPhase::Defeat; }
};

} // namespace Keepstone
