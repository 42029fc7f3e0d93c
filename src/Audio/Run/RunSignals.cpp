/*
 * Watches a run by comparing its state with what was seen in the frame before, and plays a signal
 * when something changed. Bosses that spawn and artifact experience arrive as events; the rest is
 * polled in Tick. The boss checks come first, since a boss signal replaces the one for a new wave.
 * The tracked boss also chooses between battle and boss music.
 */
#include "Audio/Run/RunSignals.h"

#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Game/Enemies/EnemyUnit.h"

namespace Keepstone
{
namespace
{

constexpr AudioCue Signal(std::string_view clip, float volume, float cooldown, int priority)
{
    return {.clip = clip, .bus = VelmoorAudioBus::Signal, .volume = volume, .cooldown = cooldown, .priority = priority};
}

constexpr AudioCue Victory = Signal("victory", 0.8f, 0.0f, 20);
constexpr AudioCue Defeat = Signal("defeat", 0.8f, 0.0f, 20);
constexpr AudioCue NewWave = Signal("wave", 0.4f, 2.0f, 3);
constexpr AudioCue GoldStageComing = Signal("wave", 0.35f, 2.0f, 3);
constexpr AudioCue GoldStagePaid = Signal("ui_trade", 0.6f, 1.2f, 4);
constexpr AudioCue LootDropped = Signal("drop", 0.5f, 2.5f, 4);
constexpr AudioCue BossWarning = Signal("warning", 0.55f, 4.0f, 8);
constexpr AudioCue BossArrived = Signal("boss_arrive", 0.7f, 5.0f, 10);
constexpr AudioCue ArtifactLevelled = Signal("ui_awaken", 0.65f, 2.0f, 5);

/// A band is left at a lower ratio than it is entered, so that a wavering pressure warns once.
struct PressureBand
{
    float enteredAt;
    float leftBelow;
    AudioCue warning;
};

// Ordered from low to high, because TickPressure uses the number of bands reached as the band's
// number.
constexpr std::array PressureBands{
    PressureBand{0.72f, 0.6f, Signal("warning", 0.45f, 4.0f, 8)},
    PressureBand{0.9f, 0.82f, Signal("warning", 0.65f, 4.0f, 8)},
};
constexpr float PressureCheckInterval = 0.25f;
constexpr float PressureWarningInterval = 12.0f;
constexpr float EnrageTolerance = 0.01f;

constexpr std::string_view BattleMusic = "battle";
constexpr std::string_view BossMusic = "boss";

} // namespace

// Copies the phases that have already been triggered, so that only later changes are announced.
RunSignals::TrackedBoss::TrackedBoss(EnemyUnit& boss)
    : unit(boss),
      wasMini(boss.IsMiniBoss()),
      firstPhase(boss.firstBossPhaseTriggered),
      secondPhase(boss.secondBossPhaseTriggered),
      enrageAt(boss.nextBossEnrageAt)
{
}

RunSignals::RunSignals(const RunEar& runEar)
    : ear(runEar),
      gameplayWave(ear.run->CurrentWaveNumber()),
      gameplayDrops(ear.run->EquipmentDrops()),
      gameplayPhase(ear.run->Phase()),
      gameplayBossWarning(ear.run->IsFinalWaveBossWarning())
{
    // The spawn only records the boss, replacing one tracked before. Music and arrival signal
    // follow in TickBossPresence.
    enemySpawned = ear.run->EnemySpawned.Subscribe([this](EnemyUnit& enemy) {
        if (enemy.isBoss)
            gameplayBoss.emplace(enemy).arrivalPending = true;
    });
    experienceGained = ear.run->ArtifactExperienceGained.Subscribe(
        [this](HeroUnit&, const EquippedItemPtr& item, int gained, int) { OnArtifactExperience(item, gained); });

    const EnemyList& enemies = ear.run->Enemies();
    // A boss that is already there gets its music but no arrival signal, because arrivalPending
    // stays false.
    const auto boss = std::ranges::find_if(enemies, [](const auto& enemy) { return enemy && enemy->isBoss; });
    if (boss != enemies.end())
        gameplayBoss.emplace(**boss);
    ear.stage.SetMusic(gameplayBoss ? BossMusic : BattleMusic);
    ear.stage.SetAmbienceActive(true);
}

void RunSignals::Tick()
{
    // Each result is stored first: joined directly with ||, a signal from one check would skip the
    // later ones and leave their state stale.
    const bool warned = TickBossWarning();
    const bool arrived = TickBossPresence();
    const bool turned = TickBossPhases();
    TickProgress(warned || arrived || turned);
    TickPressure();
}

void RunSignals::AnnounceEnd()
{
    // Must come before Play, or it would stop the victory or defeat signal as well.
    ear.stage.StopSignalVoices();
    ear.stage.SetMusic({});
    ear.stage.SetAmbienceActive(false);
    Play(ear.run->Victory() ? Victory : Defeat);
}

bool RunSignals::Play(const AudioCue& signal)
{
    const bool started = ear.stage.PlayCue(signal);
    ear.stage.counters.GameplaySignalsPlayed += started ? 1 : 0;
    return started;
}

void RunSignals::OnArtifactExperience(const EquippedItemPtr& item, int gained)
{
    if (!ear.MaySound() || gained <= 0 || !ArtifactEquipmentRules::IsArtifact(item))
        return;
    const int level = ArtifactEquipmentRules::GetLevel(item);
    // Taking off the gain gives the experience before it. With a threshold of 100, a total of 110
    // after a gain of 20 gives 90, so the level was reached just now; after a gain of 5 it gives
    // 105, and nothing plays.
    if (level > 1 && item->artifactExperience - gained < ArtifactEquipmentRules::GetExperienceThreshold(level))
        Play(ArtifactLevelled);
}

bool RunSignals::TickBossWarning()
{
    const bool warning = ear.run->IsFinalWaveBossWarning() || ear.run->Phase() == RunPhase::MiniBossPreparation;
    // The exchange stands first so that the flag is updated every frame; only the change from
    // false to true plays.
    return !std::exchange(gameplayBossWarning, warning) && warning && Play(BossWarning);
}

bool RunSignals::TickBossPresence()
{
    // Only a mini boss gives the music back to the battle. Any other boss stays tracked after its
    // death.
    if (gameplayBoss && gameplayBoss->wasMini && (!gameplayBoss->unit || gameplayBoss->unit->currentHp <= 0.0f))
    {
        gameplayBoss.reset();
        ear.stage.SetMusic(BattleMusic);
    }
    if (!gameplayBoss || !gameplayBoss->unit || !std::exchange(gameplayBoss->arrivalPending, false))
        return false;
    ear.stage.SetMusic(BossMusic);
    return Play(BossArrived);
}

bool RunSignals::TickBossPhases()
{
    if (!gameplayBoss || !gameplayBoss->unit)
        return false;
    const TrackedBoss now(*gameplayBoss->unit);
    // The new snapshot has arrivalPending false, so TickBossPresence must have handled the arrival
    // before this.
    const TrackedBoss before = std::exchange(*gameplayBoss, now);
    const bool newPhase = (now.firstPhase && !before.firstPhase) || (now.secondPhase && !before.secondPhase);
    // An enrage shows as its next time moving later: from 30 to 45 counts, but from 0 to 30 is
    // only the first setting.
    const bool enraged = before.enrageAt > 0.0f && now.enrageAt > before.enrageAt + EnrageTolerance;
    return (newPhase || enraged) && Play(BossWarning);
}

void RunSignals::TickProgress(bool bossSignalled)
{
    const GameManager& run = *ear.run;
    // The wave is stored even when a boss signal suppresses its sound, so the sound is dropped and
    // not delayed.
    if (std::exchange(gameplayWave, run.CurrentWaveNumber()) != run.CurrentWaveNumber() && gameplayWave >= 1 &&
        !bossSignalled)
        Play(NewWave);

    if (std::exchange(gameplayPhase, run.Phase()) != run.Phase())
    {
        if (gameplayPhase == RunPhase::GoldSettlement && run.LastGoldStageReward() >= 1)
            Play(GoldStagePaid);
        else if (gameplayPhase == RunPhase::GoldPreparation)
            Play(GoldStageComing);
    }

    // Several drops within one frame give one signal.
    if (std::exchange(gameplayDrops, run.EquipmentDrops()) < run.EquipmentDrops())
        Play(LootDropped);
}

void RunSignals::TickPressure()
{
    const float now = RunEar::Now();
    const int limit = ear.run->MaxMonsterCount();
    // The limit is the divisor below, so zero must not get past this.
    if (now < gameplayNextPressureCheck || limit <= 0)
        return;
    gameplayNextPressureCheck = now + PressureCheckInterval;

    const float ratio = static_cast<float>(ear.run->GetMonsterPressure()) / static_cast<float>(limit);
    const auto countBands = [](auto reached) {
        return static_cast<int>(std::ranges::count_if(PressureBands, reached));
    };
    // At a ratio of 0.95 both counts are 2 and band 2 is entered. At 0.85 held is still 2, so the
    // band stays. At 0.7 held is 1 and the band falls to 1, from where 0.9 can warn again.
    const int held = countBands([ratio](const PressureBand& band) { return ratio >= band.leftBelow; });
    const int wanted = countBands([ratio](const PressureBand& band) { return ratio >= band.enteredAt; });
    gameplayPressureBand = std::min(gameplayPressureBand, held);
    if (wanted <= gameplayPressureBand)
        return;

    const auto band = static_cast<size_t>(wanted - 1);
    // The band rises only when the warning has started; otherwise the next check, at least 0.25
    // seconds later, tries again. A jump past both limits plays only the second warning.
    if (now >= nextPressureWarning[band] && Play(PressureBands[band].warning))
    {
        gameplayPressureBand = wanted;
        nextPressureWarning[band] = now + PressureWarningInterval;
    }
}

} // namespace Keepstone
