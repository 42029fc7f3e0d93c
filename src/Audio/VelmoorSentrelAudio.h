// The audio manager: the only owner of sound sources. It creates itself in the menu and the battle, survives scene
// changes, and is the front for the stage that plays and mixes, the interface's queue and the observer of the run.
#pragma once

#include "Audio/AudioCue.h"
#include "Audio/UiSoundQueue.h"
#include "Engine/Base/Event.h"
#include "Engine/Scene/Component.h"

namespace Keepstone
{

class GameManager;
class RunObserver;
class SoundStage;

class VelmoorSentrelAudio final : public Component
{
public:
    // The start-up hooks, for before and after the first scene.
    static void ResetStatics();
    static void Bootstrap();

    static VelmoorSentrelAudio* Instance();

    /// None in any other scene than the two, unless it exists already, and once the game is quitting.
    static VelmoorSentrelAudio* EnsureCreated();

    /// Queues an interface sound for the end of the frame.
    static void PlayUi(VelmoorUiSound sound);

    // The stored levels, from 0 to 1. A setter ignores a value that is not finite.
    static float MusicVolume();
    static float EffectsVolume();
    static float AmbienceVolume();
    static void SetMusicVolume(float value);
    static void SetEffectsVolume(float value);
    static void SetAmbienceVolume(float value);

    VelmoorSentrelAudio();
    ~VelmoorSentrelAudio() override;

    /// True when the cue started.
    bool PlayCue(const AudioCue& cue);

    /// Empty for silence.
    void SetMusic(std::string_view key);
    void SetAmbienceActive(bool active);
    void SetBattlePaused(bool paused);

    /// Also drops the combat cues that wait.
    void StopBattleVoices();
    void StopSignalVoices();

    std::string_view CurrentMusic() const;
    float CurrentMusicGain() const;
    bool BattleAudioPaused() const;
    int ActiveEffectVoices() const;
    int ActiveCombatVoices() const;
    int GetPlayedCount(std::string_view key) const;
    const AudioCounters& Counters() const;
    GameManager* ObservedGameManager() const;

    int ExecutionOrder() const override;
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnFocusChanged(bool focused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    static void Remix();
    void FollowRun();
    void Detach();
    void OnSceneLoaded();

    std::unique_ptr<SoundStage> stage; ///< None in a second manager, which destroys itself.
    std::unique_ptr<RunObserver> observer;
    UiSoundQueue uiQueue;
    Subscription sceneLoaded;
};

/// Leads the interface cues of the lower layers to the manager.
class AudibleUiCues final : public UiCues
{
public:
    void PlayUi(VelmoorUiSound sound) override { VelmoorSentrelAudio::PlayUi(sound); }
};

} // namespace Keepstone
