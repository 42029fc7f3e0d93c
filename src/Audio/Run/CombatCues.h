// Keeps the sound of a fight sparse. Events only record cues, each source behind its own throttle; once a frame they
// compete, and at most one starts: the basic attack, else a skill's cue, else the best of the incidental ones.
#pragma once

#include "Audio/Run/SkillFeedback.h"

namespace Keepstone
{

struct ArtifactHitObservation;

class CombatCues
{
public:
    explicit CombatCues(const RunEar& runEar);

    /// Once a frame while the run is going and not paused.
    void Tick();

    /// Forgets every cue that waits.
    void DropPending();
    void ForgetSkillStates() { skills.ClearSkillFeedback(); }

private:
    /// The incidental cues, which share one slot.
    enum GameplayCueKind
    {
        Impact,
        Artifact,
        Support,
        KindCount,
    };

    struct PendingCue
    {
        GameplayCueKind kind;
        AudioCue cue;
    };

    struct BasicCue
    {
        Handle<HeroUnit> hero;
        AudioCue cue;
        float until;
    };

    struct ArtifactAudioKey
    {
        int64_t cast = 0;
        InstanceId item;
        int context = 0;

        bool operator==(const ArtifactAudioKey&) const = default;

        struct Hash
        {
            size_t operator()(const ArtifactAudioKey& key) const
            {
                return static_cast<size_t>(key.cast) ^ std::hash<InstanceId>{}(key.item) << 24 ^
                       static_cast<size_t>(key.context) << 48;
            }
        };
    };

    void OnBasicAttack(HeroUnit& hero);
    void OnCast(HeroUnit& hero);
    void OnDamage(EnemyUnit& enemy, const CombatDamageSource& source, float damage);
    void OnArtifactHit(const ArtifactHitObservation& hit);
    void OnSupportCast(const EnemyUnit& enemy, int affected);

    bool IsDue(GameplayCueKind kind) const { return RunEar::Now() >= nextIncidental[kind]; }
    void Offer(GameplayCueKind kind, std::string_view clip, float gain, const Vec3& position);
    bool TryPlayBasic();
    void PlayIncidental(const PendingCue& pending);

    const RunEar& ear;
    SkillCueQueue gameplaySkillQueue{ear};
    SkillFeedback skills{ear, gameplaySkillQueue};
    std::unordered_map<Handle<HeroUnit>, int64_t> gameplayHeroSkillFrame;

    std::optional<BasicCue> gameplayBasicCue;
    float gameplayLastBasicAt = 0.0f;
    float gameplayNextBasic = 0.0f;

    std::optional<PendingCue> gameplayPending;
    std::array<float, KindCount> nextIncidental{};
    RecentKeys<ArtifactAudioKey, 1024, bool, ArtifactAudioKey::Hash> gameplayArtifactCasts;

    std::array<Subscription, 5> subscriptions;
};

} // namespace Keepstone
