/// Watches the fight against the final boss, for tuning it. It changes nothing: its only output is log lines.
#pragma once

#include <string_view>

namespace Keepstone
{

class EnemyUnit;
class ReinforcementSchedule;
class RunWorld;

class FinalWaveMetrics
{
public:
    explicit FinalWaveMetrics(const RunWorld& runWorld) : world(runWorld) {}

    void Reset() { tally = {}; }

    /// Does nothing outside the fight.
    void Tick(float deltaTime);

    void RecordDamage(const EnemyUnit& enemy, float amount);
    void RecordReinforcementKill(const EnemyUnit& enemy);
    void RecordPhaseSummons(int count) { tally.finalWavePhaseSummonsSpawned += count; }
    void RecordEnrageSummons(int count) { tally.finalWaveEnrageSummonsSpawned += count; }

    /// The boss is null for a run that was lost before it came.
    void Report(std::string_view outcome, const EnemyUnit* boss, const ReinforcementSchedule& schedule);

private:
    /// Measures the longest unbroken time for which something was lacking.
    struct Drought
    {
        float current = 0.0f;
        float longest = 0.0f;

        void Advance(bool satisfied, float deltaTime);
    };

    struct Tally
    {
        int finalWaveReinforcementsKilled = 0;
        int finalWaveGoldEarned = 0;
        int finalWavePhaseSummonsSpawned = 0;
        int finalWaveEnrageSummonsSpawned = 0;
        int finalWavePeakPressure = 0;
        int finalWavePeakOldEnemyPressure = 0; ///< The share of that peak which earlier waves left behind.
        float finalWaveBossDamage = 0.0f;
        float finalWaveMinionDamage = 0.0f;
        Drought bossNoCoverage; ///< No hero has the boss in range.
        Drought teamNoTarget;   ///< No hero has any enemy in range.
        bool finalWaveObservationExceededLogged = false;
    };

    void CapturePressurePeak();
    bool IsInAnyHeroRange(const EnemyUnit& enemy) const;

    const RunWorld& world;
    Tally tally;
};

} // namespace Keepstone
