/*
 * Decides which combat sound starts in a frame. The event handlers filter what happens in the run
 * and leave at most one basic attack and one incidental cue waiting, while casts go to the skill
 * queue. Tick then lets them compete and starts one at most. Spacing times are set only when a cue
 * has really started, so a refused cue does not silence the next one.
 */
#include "Audio/Run/CombatCues.h"

#include "Audio/Run/CombatClips.h"
#include "Engine/Base/Clock.h"
#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"

namespace Keepstone
{
namespace
{

// Priority 10 lies between the incidental impact (5) and artifact (15), which decides in Tick
// whether an incidental cue displaces the attack.
constexpr AudioCue BasicAttack{.volume = 0.36f, .cooldown = 0.12f, .priority = 10};
constexpr float BasicLifetime = 0.22f;
constexpr float BasicSpacing = 0.38f;
constexpr float BasicSpacingBesideSkills = 0.9f;

constexpr float CastGain = 0.72f;
constexpr float ImpactGain = 0.2f;
constexpr float ArtifactGain = 0.28f;

// The rows of Incidentals are picked by GameplayCueKind, so they must keep its order: Impact,
// Artifact, Support.
struct IncidentalRules
{
    float cooldown;
    int priority;
    // Seconds from the start of one cue until IsDue lets the same kind be offered again.
    float spacing;
};

/// For hits, artifacts and supports.
constexpr std::array Incidentals{
    IncidentalRules{0.6f, 5, 0.8f},
    IncidentalRules{0.6f, 15, 1.2f},
    IncidentalRules{2.0f, 25, 1.8f},
};

// An enemy type that is not listed makes no support sound.
constexpr std::array SupportGains{
    std::pair{EnemyType::Drummer, 0.4f},
    std::pair{EnemyType::Shaman, 0.35f},
    std::pair{EnemyType::Warlord, 0.5f},
};

} // namespace

CombatCues::CombatCues(const RunEar& runEar) : ear(runEar)
{
    // The run must exist here. The handlers hold a bare this; subscriptions is the last member and
    // so is destroyed before the state they use.
    GameManager& run = *ear.run;
    subscriptions = {
        run.BasicAttackResolved.Subscribe(std::bind_front(&CombatCues::OnBasicAttack, this)),
        run.ActiveSkillResolved.Subscribe(std::bind_front(&CombatCues::OnCast, this)),
        run.DamageResolved.Subscribe(std::bind_front(&CombatCues::OnDamage, this)),
        run.EnemySupportCast.Subscribe(std::bind_front(&CombatCues::OnSupportCast, this)),
        run.Artifacts().SegmentResolved.Subscribe(std::bind_front(&CombatCues::OnArtifactHit, this)),
    };
}

void CombatCues::Tick()
{
    skills.TickSkillFeedback();
    if (!ear.stage.AreEffectsAudible())
    {
        DropPending();
        return;
    }

    // Emptied every frame, so an incidental cue that loses is gone, whereas a basic attack or a
    // skill cue may wait for later frames.
    const std::optional<PendingCue> incidental = std::exchange(gameplayPending, std::nullopt);
    // With no skill cue waiting, an artifact or support cue takes the attack's place; an impact
    // does not.
    if (gameplaySkillQueue.IsEmpty() && incidental && incidental->cue.priority > BasicAttack.priority)
        gameplayBasicCue.reset();
    // Serve is also true when the stage refused the chosen skill cue, and the incidental cue then
    // stays silent too.
    if (!TryPlayBasic() && !gameplaySkillQueue.Serve() && incidental)
        PlayIncidental(*incidental);
}

void CombatCues::DropPending()
{
    gameplayPending.reset();
    gameplayBasicCue.reset();
    gameplaySkillQueue.Clear();
}

void CombatCues::OnBasicAttack(HeroUnit& hero)
{
    if (!ear.MaySound() || !hero.def || RunEar::Now() < gameplayNextBasic || !ear.IsOnScreen(hero.Position()))
        return;
    // An attack in the same frame as the hero's cast is dropped. OnCast covers the opposite order
    // by removing the attack that already waits.
    const auto lastCast = gameplayHeroSkillFrame.find(hero);
    if (lastCast != gameplayHeroSkillFrame.end() && lastCast->second == Clock::Get().FrameCount())
        return;

    AudioCue cue = BasicAttack;
    cue.clip = CombatClips::ForBasicAttack(hero.def->heroType);
    cue.position = hero.Position();
    gameplayBasicCue = {hero, cue, RunEar::Now() + BasicLifetime};
}

void CombatCues::OnCast(HeroUnit& hero)
{
    if (!ear.MaySound() || !hero.def)
        return;
    // Comes before the clip and screen tests, so a cast that makes no sound is still observed.
    skills.ObserveSkillStateCast(hero);

    const std::string_view clip = CombatClips::ForCast(hero.def->activeKind);
    if (!ear.IsOnScreen(hero.Position()) || !gameplaySkillQueue.MayCast(hero) || clip.empty())
        return;
    gameplayHeroSkillFrame[hero] = Clock::Get().FrameCount();
    if (gameplayBasicCue && gameplayBasicCue->hero == hero)
        gameplayBasicCue.reset();
    gameplaySkillQueue.Add({SkillAudioCue::Kind::Cast, hero, clip, hero.Position(), CastGain});
}

void CombatCues::OnDamage(EnemyUnit& enemy, const CombatDamageSource& source, float damage)
{
    // ObserveSkillDamage stands last, so it sees only positive damage of the current context. When
    // it returns true, no plain impact is offered.
    if (damage <= 0.0f || !ear.MaySound() || source.ContextId != ear.run->ActiveCombatContextId() ||
        skills.ObserveSkillDamage(enemy, source))
        return;
    if (source.Kind == CombatDamageKind::Basic && IsDue(Impact) && ear.IsOnScreen(enemy.Position()))
        Offer(Impact, CombatClips::Impact, ImpactGain, enemy.Position());
}

void CombatCues::OnArtifactHit(const ArtifactHitObservation& hit)
{
    const CombatDamageSource& source = hit.Source;
    if (hit.Segment != 0 || hit.ActualDamage <= 0.0f || !ear.MaySound() ||
        source.ContextId != ear.run->ActiveCombatContextId() || !source.Hero || source.ItemInstanceId.IsEmpty())
        return;

    // Marked before the throttles are tested: if the first hit of a cast comes too early, later
    // hits with the same key stay silent as well.
    const bool alreadyHeard =
        std::exchange(gameplayArtifactCasts[{source.CastId, source.ItemInstanceId, source.ContextId}], true);
    if (alreadyHeard || !IsDue(Artifact) || RunEar::Now() < gameplaySkillQueue.NextCastAt())
        return;

    const HeroUnit& hero = *source.Hero;
    const auto item = std::ranges::find_if(hero.equipment, [&source](const EquippedItemPtr& worn) {
        return worn && worn->definition && worn->instanceId == source.ItemInstanceId;
    });
    // The clip stays empty when the hero no longer wears the item or its id has no row.
    const std::string_view clip =
        item != hero.equipment.end() ? CombatClips::ForArtifact((*item)->definition->equipmentId) : "";
    if (!clip.empty() && ear.IsOnScreen(hero.Position()))
        Offer(Artifact, clip, ArtifactGain, hero.Position());
}

void CombatCues::OnSupportCast(const EnemyUnit& enemy, int affected)
{
    if (!ear.MaySound() || !enemy.def || affected <= 0 || !IsDue(Support) || !ear.IsOnScreen(enemy.Position()))
        return;
    for (const auto& [type, gain] : SupportGains)
    {
        if (type == enemy.def->enemyType)
            Offer(Support, CombatClips::Support, gain, enemy.Position());
    }
}

void CombatCues::Offer(GameplayCueKind kind, std::string_view clip, float gain, const Vec3& position)
{
    const IncidentalRules& rules = Incidentals[kind];
    // On equal priority the earlier cue stays: an artifact replaces a waiting impact, but a second
    // artifact does not replace the first.
    if (gameplayPending && gameplayPending->cue.priority >= rules.priority)
        return;
    gameplayPending = {
        kind,
        {.clip = clip, .volume = gain, .cooldown = rules.cooldown, .priority = rules.priority, .position = position}};
}

bool CombatCues::TryPlayBasic()
{
    const float now = RunEar::Now();
    if (gameplayBasicCue && (now > gameplayBasicCue->until || !gameplayBasicCue->hero))
        gameplayBasicCue.reset();

    const bool yieldsToSkills = !gameplaySkillQueue.IsEmpty() && now < gameplayLastBasicAt + BasicSpacingBesideSkills;
    // PlayCue comes last because it may start the sound. If it refuses, the attack keeps waiting
    // until its lifetime of 0.22 seconds ends.
    if (!gameplayBasicCue || now < gameplayNextBasic || yieldsToSkills || !ear.stage.PlayCue(gameplayBasicCue->cue))
        return false;

    gameplayBasicCue.reset();
    gameplayLastBasicAt = now;
    gameplayNextBasic = now + BasicSpacing;
    ++ear.stage.counters.BasicAttackCuesPlayed;
    return true;
}

void CombatCues::PlayIncidental(const PendingCue& pending)
{
    if (!ear.stage.PlayCue(pending.cue))
        return;
    nextIncidental[pending.kind] = RunEar::Now() + Incidentals[pending.kind].spacing;
    ear.stage.counters.ArtifactCuesPlayed += pending.kind == Artifact ? 1 : 0;
}

} // namespace Keepstone
