/*
 * Starts effect cues and mixes them with the music and the ambience. A cue must pass Admits, then
 * Place, then find a voice in the pool; only a cue that starts moves the spacing and duck times
 * on. Advance is the step for each frame: it ends finished voices, moves the duck and the music's
 * fade, and calls Mix. Mix works out the volumes afresh from the levels, the duck and the two
 * public flags, so whoever changes these calls Mix or waits for the next Advance.
 */
#include "Audio/SoundStage.h"

#include "Audio/AudioLevels.h"
#include "Audio/Mixing.h"
#include "Engine/Base/Clock.h"
#include "Engine/Render/Camera.h"
#include "Engine/Sound/SoundListener.h"

#include <numeric>
#include <utility>

namespace Keepstone
{
namespace
{

// Spacing, in seconds.
constexpr float ShortestCooldown = 0.06f;
constexpr double CombatSpacing = 0.105;
constexpr double SignalSpacing = 0.35;
constexpr int UrgentSignalPriority = 10; // From here on a signal ignores its spacing.

// The music's volume under other sounds, and for how long.
constexpr float PausedDuck = 0.55f;
constexpr float SignalDuck = 0.68f;
constexpr float SkillDuck = 0.6f;
constexpr double SignalDuckSeconds = 1.5;
constexpr double SkillDuckSeconds = 0.45;
// At this rate the music falls from 1 to 0.6 in 0.2 seconds, and recovers as fast.
constexpr float DuckPerSecond = 2.0f;

constexpr float PausedAmbience = 0.7f;
// A fade from silence to the full 0.6 takes four seconds.
constexpr float AmbiencePerSecond = 0.15f;
constexpr float GlobalCeiling = 1.75f;

// Combat cues.
constexpr double LowestPitch = 0.97;
// With a draw from 0 to 1 the pitch runs from 0.97 to 1.03, so that repeated clips sound less
// alike.
constexpr double PitchSpread = 0.06;
constexpr float HeardBeyondScreen = 0.1f; // As a fraction of the view.
constexpr float PanWidth = 0.7f;
constexpr float MaxPan = 0.35f;
constexpr float EdgeFalloff = 1.7f;
constexpr float FarthestGain = 0.6f;

} // namespace

SoundStage::SoundStage(SceneObject& manager)
    : voices(manager), music(manager), ambience(AddSilentSource(manager, "VelmoorAmbience", true))
{
}

bool SoundStage::PlayCue(const AudioCue& cue)
{
    if (!TryStart(cue))
    {
        ++counters.SuppressedCueCount;
        return false;
    }
    ++counters.PlayedCueCount;
    // Read after the start, so that the new voice is counted.
    counters.PeakCombatVoices = std::max(counters.PeakCombatVoices, voices.ActiveCount(VelmoorAudioBus::Combat));
    return true;
}

bool SoundStage::AreEffectsAudible() const
{
    return !applicationMuted && AudioLevels::Effects.Get() > 0.0f && SoundListener::Get().MasterVolume() > 0.0f;
}

void SoundStage::SetMusic(std::string_view key)
{
    // Asking for the same music on every frame must not start its fade again.
    if (key == music.Key())
        return;
    if (key.empty())
        music.CrossFadeTo(nullptr);
    else if (const Asset<SoundClip>& clip = clips.Load(key))
        music.CrossFadeTo(clip);
}

void SoundStage::SetAmbienceActive(bool active)
{
    // Switching off only sets the flag: the volume then fades, and Mix stops the source once it
    // reaches 0.
    if (std::exchange(ambienceActive, active) == active || !active)
        return;
    ambience->clip = clips.Load("ambience");
    ambience->Play();
}

void SoundStage::StopCombatVoices()
{
    // The skill duck ends with the voices that caused it.
    skillDuckUntil = 0.0;
    voices.StopBus(VelmoorAudioBus::Combat);
}

void SoundStage::StopSignalVoices()
{
    nextSignalAt = 0.0;
    voices.StopBus(VelmoorAudioBus::Signal);
}

void SoundStage::ForgetCueTimes()
{
    clips.ForgetStartTimes();
    nextCombatAt = 0.0;
}

void SoundStage::Advance()
{
    const Clock& clock = Clock::Get();
    // Ended voices go first and the duck moves before Mix, so that the mix weighs only what still
    // sounds and uses this frame's duck.
    voices.StopEnded(clock.UnscaledTime());
    duck = MoveTowards(duck, DuckTarget(clock.UnscaledTime()), DuckPerSecond * clock.UnscaledDeltaTime());
    music.Advance(clock.UnscaledDeltaTime());
    Mix();
}

void SoundStage::Mix()
{
    const float unmuted = applicationMuted ? 0.0f : 1.0f;
    const VoicePool::Volumes effects = voices.Balance(AudioLevels::Effects.Get() * unmuted);
    const float musicLevel = unmuted * AudioLevels::Music.Get() * duck;
    const float ambienceVolume = NextAmbienceVolume();
    if (!ambienceActive && ambienceVolume <= 0.0f)
        ambience->Stop();

    // One factor, taken from the sum of effects, music and ambience, is applied to all three,
    // which keeps their balance when the limiter acts.
    const float total = std::accumulate(effects.begin(), effects.end(), music.VolumeAt(musicLevel) + ambienceVolume);
    const float limit = LimiterGain(GlobalCeiling, total);
    voices.SetVolumes(effects, limit);
    music.SetLevel(musicLevel * limit);
    ambience->SetVolume(ambienceVolume * limit);
}

std::optional<SoundStage::Placement> SoundStage::Place(const AudioCue& cue)
{
    // Interface and signal cues, and combat cues without a position, play centred at full gain. An
    // empty result, by contrast, refuses the cue.
    if (cue.bus != VelmoorAudioBus::Combat || !cue.position)
        return Placement{};
    const Camera* camera = Camera::Main();
    if (camera == nullptr || !camera->Sees(*cue.position, HeardBeyondScreen))
        return std::nullopt;

    // At a viewport x of 0.75 the offset is 0.25, the closeness 0.575, the gain 0.83 and the pan
    // 0.175. The pan reaches its limit of 0.35 at the screen's edge, so the clamp acts only in the
    // margin beyond it.
    const float offCenter = camera->WorldToViewport(*cue.position).x - 0.5f;
    const float closeness = 1.0f - std::min(EdgeFalloff * std::abs(offCenter), 1.0f);
    return Placement{Lerp(FarthestGain, 1.0f, closeness), Clamp(offCenter * PanWidth, -MaxPan, MaxPan)};
}

bool SoundStage::Admits(const AudioCue& cue, double now) const
{
    // A cue may ask for a longer cooldown, but a shorter one is raised to 0.06 seconds.
    if (!AreEffectsAudible() || clips.StartedWithin(cue.clip, std::max(ShortestCooldown, cue.cooldown), now))
        return false;
    // The combat spacing holds across all clips, and no priority overrides it.
    if (cue.bus == VelmoorAudioBus::Combat)
        return !battlePaused && now >= nextCombatAt;
    return cue.bus != VelmoorAudioBus::Signal || cue.priority >= UrgentSignalPriority || now >= nextSignalAt;
}

bool SoundStage::TryStart(const AudioCue& cue)
{
    const double now = Clock::Get().UnscaledTime();
    const std::optional<Placement> placement = Admits(cue, now) ? Place(cue) : std::nullopt;
    if (!placement)
        return false;
    const Asset<SoundClip>& clip = clips.Load(cue.clip);
    VoicePool::Voice* voice = clip ? voices.Find(cue.bus, cue.priority, now) : nullptr;
    if (voice == nullptr)
        return false;

    const bool inCombat = cue.bus == VelmoorAudioBus::Combat;
    const float pitch = inCombat ? static_cast<float>(LowestPitch + PitchSpread * audioRandom.NextDouble()) : 1.0f;
    // The voice may still be playing a weaker cue that this one replaces. Its end is divided by
    // the pitch, as a lower pitch plays longer: one second at 0.97 lasts about 1.03.
    voice->Stop();
    *voice = {.Source = voice->Source,
              .Bus = cue.bus,
              .Gain = Clamp01(cue.volume) * placement->gain,
              .EndsAt = now + clip->Length() / pitch,
              .Priority = cue.priority,
              .Active = true,
              .Owner = cue.owner};

    SoundSource& source = *voice->Source;
    source.clip = clip;
    source.SetPan(placement->pan);
    source.SetPitch(pitch);
    // Comes before Play, or the source would start at the volume left from its former cue.
    Mix();
    source.Play();
    HoldOffAfter(cue, now);
    return true;
}

void SoundStage::HoldOffAfter(const AudioCue& cue, double now)
{
    clips.RecordStart(cue.clip, now);
    if (cue.bus == VelmoorAudioBus::Combat)
    {
        nextCombatAt = now + CombatSpacing;
        if (cue.priority >= AudioCue::SkillPriority)
            skillDuckUntil = now + SkillDuckSeconds;
    }
    else if (cue.bus == VelmoorAudioBus::Signal)
    {
        nextSignalAt = now + SignalSpacing;
        duckUntil = now + SignalDuckSeconds;
    }
}

float SoundStage::DuckTarget(double now) const
{
    // The pause outranks both timed ducks, and the deeper skill duck outranks the signal's while
    // both run.
    if (battlePaused)
        return PausedDuck;
    if (now < skillDuckUntil)
        return SkillDuck;
    return now < duckUntil ? SignalDuck : 1.0f;
}

float SoundStage::NextAmbienceVolume() const
{
    const float level = AudioLevels::Ambience.Get();
    // Muting or a level of 0 cuts the ambience at once, without the fade.
    if (applicationMuted || level <= 0.0f)
        return 0.0f;
    // At full level this gives 0.6, or 0.42 while the battle is paused.
    const float wanted = level * AmbienceGain * (battlePaused ? PausedAmbience : 1.0f);
    return MoveTowards(ambience->Volume(), ambienceActive ? wanted : 0.0f,
                       AmbiencePerSecond * Clock::Get().UnscaledDeltaTime());
}

} // namespace Keepstone
