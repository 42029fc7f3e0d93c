/*
 * Builds the mid-run boss and its timed reinforcements from the tuned entry, and decides whether
 * that entry is usable. CreateBossDefinition overlays the boss prototype with the stage's numbers,
 * while CreateSchedule turns the groups into absolute spawn times. Neither checks its input, so
 * Validate has to pass first.
 */
#include "Core/Balance/MiniBossStageBalanceEntry.h"

#include "Core/Prototype/PrototypeDatabase.h"
#include "Engine/Base/Strings.h"

#include <algorithm>
#include <limits>

namespace Keepstone
{
namespace
{

constexpr float BossSlowEffectMultiplier = 0.35f;
constexpr float BossSlowAmountCap = 0.3f;

// Trims and strips ideographic spaces in turn until neither applies, so a mixed run of both still
// counts as blank.
bool IsBlank(std::string_view text)
{
    constexpr std::string_view IdeographicSpace = "\u3000";
    while (true)
    {
        text = Trim(text);
        if (!text.starts_with(IdeographicSpace))
            return text.empty();
        text.remove_prefix(IdeographicSpace.size());
    }
}

// The boss type is refused here, as are a count below 1 and a type text that cannot be parsed.
bool IsValidReinforcement(const WaveGroupBalanceEntry& group)
{
    const auto type = TryParseEnemyType(group.type);
    return type && EnemyTypeRules::IsRegular(*type) && group.HasSoundTiming();
}

} // namespace

EnemyDefinitionPtr MiniBossStageBalanceEntry::CreateBossDefinition() const
{
    // Fields not assigned below, such as the colour, keep the prototype's values.
    EnemyDefinitionPtr boss = PrototypeDatabase::CreateEnemy(EnemyType::Boss);
    boss->enemyName = bossName;
    boss->isMiniBoss = true;
    boss->spriteResource = spriteResource;
    boss->maxHealth = health;
    boss->moveSpeed = moveSpeed;
    boss->countValue = pressure;
    boss->goldReward = goldReward;
    // A multiplier of 1 switches off growth per lap, so the boss keeps its tuned health and speed
    // however long it circles.
    boss->loopHealthMultiplier = 1.0f;
    boss->loopHealthCapMultiplier = 1.0f;
    boss->loopMoveSpeedMultiplier = 1.0f;
    boss->loopMoveSpeedCapMultiplier = 1.0f;
    boss->stunImmune = true;
    boss->slowEffectMultiplier = BossSlowEffectMultiplier;
    boss->slowAmountCap = BossSlowAmountCap;
    return boss;
}

std::vector<FinalWaveSpawnEvent> MiniBossStageBalanceEntry::CreateSchedule() const
{
    std::vector<FinalWaveSpawnEvent> schedule;
    // One clock runs through all groups. With a delay of 3, a group with preDelay 2, count 2 and
    // interval 1 spawns at 5 and 6, and the next group's preDelay counts from 7.
    float time = reinforcementDelay;
    for (const WaveGroupBalanceEntry& group : reinforcements)
    {
        // The fallback only matters for an entry that Validate refuses.
        const EnemyType type = TryParseEnemyType(group.type).value_or(EnemyType::Grunt);
        time += group.preDelay;
        for (int spawn = 0; spawn < group.count; ++spawn)
        {
            schedule.push_back({type, time});
            time += group.interval;
        }
    }
    return schedule;
}

Validation MiniBossStageBalanceEntry::Validate() const
{
    const bool validBoss = !IsBlank(bossName) && !IsBlank(spriteResource) && IsFinitePositive(health) &&
                           IsFinitePositive(moveSpeed) && goldReward >= 0;
    const bool validTiming =
        afterWave == RequiredWave && IsFiniteAtLeast(preparation, 0.0f) && IsFinitePositive(battleDuration);
    // The upper bound keeps pressure plus bonus within an int. The bonus is tested first because
    // subtracting a negative one would overflow.
    const bool validPressure =
        timeoutPressureBonus >= 0 && IsInRange(pressure, 1, std::numeric_limits<int>::max() - timeoutPressureBonus);
    const bool validReinforcements = IsFiniteAtLeast(reinforcementDelay, 0.0f) && !nullReinforcements &&
                                     std::ranges::all_of(reinforcements, IsValidReinforcement) &&
                                     IsWithinSpawnLimit(reinforcements);

    if (validBoss && validTiming && validPressure && validReinforcements)
        return Validation::Valid();
    return Validation::Invalid("invalid mid-run boss stage");
}

} // namespace Keepstone
