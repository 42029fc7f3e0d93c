// The cues of active skills that wait for their turn. Casts go before hits, and hits before lasting states.
#pragma once

#include "Audio/Run/RunEar.h"

#include <unordered_map>

namespace Keepstone
{

struct SkillAudioCue
{
    /// In order of preference.
    enum class Kind
    {
        Cast,   ///< Heard where the hero stands when it plays.
        Impact, ///< Heard at its stored position.
        State,  ///< An impact that plays only if its state still holds.
    };

    Kind kind = Kind::Impact;
    Handle<HeroUnit> Hero;
    std::string_view Clip;
    Vec3 Position{};
    float Gain = 0.6f;
    Handle<EnemyUnit> StateTarget; ///< The enemy whose freeze a frost cue follows.
    float Until = 0.0f;            ///< Set by the queue.
};

class SkillCueQueue
{
public:
    static constexpr size_t Capacity = 8;

    explicit SkillCueQueue(const RunEar& runEar);

    bool IsEmpty() const { return cues.empty(); }

    /// The earliest time of the next cast cue, of any hero.
    float NextCastAt() const { return gameplayNextSkill; }
    bool MayCast(Handle<HeroUnit> hero) const;

    /// A hero has at most one cue of each kind waiting, or for states one of each clip.
    void Add(SkillAudioCue cue);

    /// Removes the hero's waiting cues of that clip, and stops those that sound.
    void Remove(Handle<HeroUnit> hero, std::string_view clip);
    void Clear() { cues.clear(); }

    /// Tries the best cue, which stays when it is refused. False when there was none to try.
    bool Serve();

private:
    static bool HasExpired(const SkillAudioCue& cue);
    static Vec3 PlaceOf(const SkillAudioCue& cue);
    bool IsStateStillTrue(const SkillAudioCue& cue) const;
    bool ShouldDrop(const SkillAudioCue& cue) const;
    bool Play(const SkillAudioCue& cue);

    const RunEar& ear;
    std::vector<SkillAudioCue> cues;
    float gameplayNextSkill = 0.0f;
    std::unordered_map<Handle<HeroUnit>, float> gameplayNextHeroSkill;
};

} // namespace Keepstone
