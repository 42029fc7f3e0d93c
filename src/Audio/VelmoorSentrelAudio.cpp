/*
 * Keeps one audio manager alive across scenes and drives the stage from its frame hooks. On each
 * frame OnFrame matches the observer to the live run, lets the observer or the menu rule choose
 * the sound, and then advances the stage; OnLateFrame serves the interface queue after that. The
 * static functions reach the manager through the shared instance, which OnCreate sets and
 * OnDestroy clears. Losing the run or loading a scene goes through Detach, which leaves no combat
 * sound or pause behind.
 */
#include "Audio/VelmoorSentrelAudio.h"

#include "Audio/AudioLevels.h"
#include "Audio/Run/RunObserver.h"
#include "Core/ScenePaths.h"
#include "Engine/Base/Platform.h"
#include "Engine/Base/Settings.h"
#include "Engine/Scene/World.h"

namespace Keepstone
{
namespace
{

/// After everything that makes a sound.
constexpr int AudioExecutionOrder = 200;

Handle<VelmoorSentrelAudio> instance;
// Once set, a late interface sound can no longer create a new manager during shutdown.
bool quitting = false;
Subscription createAfterSceneLoads;

} // namespace

void VelmoorSentrelAudio::ResetStatics()
{
    instance = nullptr;
    quitting = false;
}

void VelmoorSentrelAudio::Bootstrap()
{
    // The subscription covers later scenes, and the direct call the one that is already loaded.
    createAfterSceneLoads = World::Get().SceneLoaded.Subscribe([](const std::string&) { EnsureCreated(); });
    EnsureCreated();
}

VelmoorSentrelAudio* VelmoorSentrelAudio::Instance()
{
    return instance.Get();
}

VelmoorSentrelAudio* VelmoorSentrelAudio::EnsureCreated()
{
    if (quitting)
        return nullptr;
    const std::string& scene = World::Get().ScenePath();
    // OnCreate sets the instance, which is why the result is read back from it and not from the
    // new component.
    if (!instance && (scene == MainMenuScene || scene == BattleScene))
        SceneObject::Create("VelmoorSentrelAudio").Add<VelmoorSentrelAudio>();
    return instance.Get();
}

void VelmoorSentrelAudio::PlayUi(VelmoorUiSound sound)
{
    if (VelmoorSentrelAudio* audio = EnsureCreated())
        audio->uiQueue.Offer(sound);
}

float VelmoorSentrelAudio::MusicVolume()
{
    return AudioLevels::Music.Get();
}

float VelmoorSentrelAudio::EffectsVolume()
{
    return AudioLevels::Effects.Get();
}

float VelmoorSentrelAudio::AmbienceVolume()
{
    return AudioLevels::Ambience.Get();
}

void VelmoorSentrelAudio::SetMusicVolume(float value)
{
    if (AudioLevels::Music.Set(value))
        Remix();
}

void VelmoorSentrelAudio::SetEffectsVolume(float value)
{
    if (AudioLevels::Effects.Set(value))
        Remix();
}

void VelmoorSentrelAudio::SetAmbienceVolume(float value)
{
    if (AudioLevels::Ambience.Set(value))
        Remix();
}

// Defined here because the header only declares the stage and the observer, and their unique
// pointers need the full types to destroy them.
VelmoorSentrelAudio::VelmoorSentrelAudio() = default;
VelmoorSentrelAudio::~VelmoorSentrelAudio() = default;

bool VelmoorSentrelAudio::PlayCue(const AudioCue& cue)
{
    return stage->PlayCue(cue);
}

void VelmoorSentrelAudio::SetMusic(std::string_view key)
{
    stage->SetMusic(key);
}

void VelmoorSentrelAudio::SetAmbienceActive(bool active)
{
    stage->SetAmbienceActive(active);
}

void VelmoorSentrelAudio::SetBattlePaused(bool paused)
{
    // Only the change from running to paused stops voices; repeating the same state does nothing.
    if (!std::exchange(stage->battlePaused, paused) && paused)
        StopBattleVoices();
}

void VelmoorSentrelAudio::StopBattleVoices()
{
    // Waiting cues go too, or they could start after the voices were stopped.
    if (observer)
        observer->DropPendingCues();
    stage->StopCombatVoices();
}

void VelmoorSentrelAudio::StopSignalVoices()
{
    stage->StopSignalVoices();
}

std::string_view VelmoorSentrelAudio::CurrentMusic() const
{
    return stage->Music().Key();
}

float VelmoorSentrelAudio::CurrentMusicGain() const
{
    return stage->Music().CurrentGain();
}

bool VelmoorSentrelAudio::BattleAudioPaused() const
{
    return stage->battlePaused;
}

int VelmoorSentrelAudio::ActiveEffectVoices() const
{
    return stage->Voices().ActiveCount();
}

int VelmoorSentrelAudio::ActiveCombatVoices() const
{
    return stage->Voices().ActiveCount(VelmoorAudioBus::Combat);
}

int VelmoorSentrelAudio::GetPlayedCount(std::string_view key) const
{
    return stage->Clips().PlayedCount(key);
}

const AudioCounters& VelmoorSentrelAudio::Counters() const
{
    return stage->counters;
}

GameManager* VelmoorSentrelAudio::ObservedGameManager() const
{
    return observer ? observer->Run().Get() : nullptr;
}

int VelmoorSentrelAudio::ExecutionOrder() const
{
    return AudioExecutionOrder;
}

void VelmoorSentrelAudio::OnCreate()
{
    // A second manager leaves before it has a stage and without touching the shared instance.
    if (instance)
    {
        Object().Destroy();
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();
    stage = std::make_unique<SoundStage>(Object());
    sceneLoaded = World::Get().SceneLoaded.Subscribe([this](const std::string&) { OnSceneLoaded(); });
}

void VelmoorSentrelAudio::OnFrame()
{
    // Comes first, so that the observer ticked below belongs to the run that is live now.
    FollowRun();
    if (observer)
    {
        observer->Tick();
    }
    else
    {
        // Without a run, any scene but the menu gets silence. Both setters ignore an unchanged
        // value, so calling them on every frame is cheap.
        const bool inMenu = World::Get().SceneName() == "MainMenu";
        stage->SetMusic(inMenu ? "menu" : "");
        stage->SetAmbienceActive(inMenu);
    }
    stage->Advance();
}

void VelmoorSentrelAudio::OnLateFrame()
{
    // Served late, so that sounds offered during the frame compete before one is chosen.
    uiQueue.Serve(*stage);
}

void VelmoorSentrelAudio::OnFocusChanged(bool focused)
{
    // In batch mode focus is ignored, so its absence does not mute the stage.
    if (!stage || Platform::Get().IsBatchMode())
        return;
    stage->applicationMuted = !focused;
    if (!focused)
        StopBattleVoices();
    // Applies the mute or its end at once instead of on the next Advance.
    stage->Mix();
}

void VelmoorSentrelAudio::OnQuit()
{
    quitting = true;
    Settings::Get().Save();
}

void VelmoorSentrelAudio::OnDestroy()
{
    sceneLoaded.Reset();
    // A second manager must not clear the first one's instance, and it has no stage for Detach to
    // use.
    if (instance != this)
        return;
    Detach();
    instance = nullptr;
}

void VelmoorSentrelAudio::Remix()
{
    if (instance)
        instance->stage->Mix();
}

void VelmoorSentrelAudio::FollowRun()
{
    GameManager* live = GameManager::Instance();
    // A disabled game manager counts as no run.
    const Handle<GameManager> run = live != nullptr && live->IsActiveAndEnabled() ? live : nullptr;
    if (run == (observer ? observer->Run() : nullptr))
        return;
    // The old observer goes before the new one is built, so that two never feed the stage
    // together.
    Detach();
    if (run)
        observer = std::make_unique<RunObserver>(*run, *stage);
}

void VelmoorSentrelAudio::Detach()
{
    observer.reset();
    stage->StopCombatVoices();
    // A run that ends while paused would otherwise leave the next scene with ducked music and no
    // combat cues.
    stage->battlePaused = false;
}

void VelmoorSentrelAudio::OnSceneLoaded()
{
    // Detaches even if the run stays the same; the next FollowRun attaches anew. Interface voices
    // are left to play out across the change of scene.
    Detach();
    stage->StopSignalVoices();
    stage->ForgetCueTimes();
}

} // namespace Keepstone
