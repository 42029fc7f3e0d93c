/*
 * Registers the components and start-up hooks for the parts of the game that are wanted. Nothing
 * is loaded here: the hooks run later, around the runtime's first scene, which is why the wiring
 * must be done before it. The rules are set up in any case, while sound, effects and interface
 * each depend on their flag.
 */
#include "App/GameSetup.h"

#include "Art/ArtAssets.h"
#include "Art/EnemyAnimationLibrary.h"
#include "Art/VelmoorSentrelIconResolver.h"
#include "Audio/VelmoorSentrelAudio.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Game/Enemies/RerovivavAnimation.h"
#include "Game/Presentation/Presentation.h"
#include "Game/Run/GameBootstrap.h"
#include "Preview/PreviewSetup.h"
#include "UI/Hud/HudComponents.h"
#include "UI/Kit/VelmoorSentrelUserSettings.h"
#include "UI/Menu/VelmoorSentrelAndroidBack.h"
#include "UI/Menu/VelmoorSentrelMainMenu.h"
#include "UI/Recruit/VelmoorSentrelRecruitView.h"
#include "VFX/VfxSetup.h"

namespace Keepstone
{

namespace
{

void SetUpRules(Runtime& runtime)
{
    GameBootstrap::RegisterComponents();
    // These caches are static and outlive a runtime, so they are emptied before the first scene.
    // Otherwise a second game in the same process would start with what the last one left.
    runtime.BeforeFirstScene.Listen(ArtAssets::ForgetWarnings);
    runtime.BeforeFirstScene.Listen(EnemyAnimationLibrary::ResetCache);
    runtime.BeforeFirstScene.Listen(RerovivavAnimation::ResetCache);
    runtime.AfterFirstScene.Listen(GameBootstrap::AutoStart);
}

void SetUpInterface(Runtime& runtime)
{
    RegisterHudComponents();
    RegisterComponent<VelmoorSentrelMainMenu>("VelmoorSentrelMainMenu");
    RegisterComponent<VelmoorSentrelRecruitView>("VelmoorSentrelRecruitView");
    runtime.BeforeFirstScene.Listen(VelmoorSentrelIconResolver::ClearCache);
    runtime.BeforeFirstScene.Listen(VelmoorSentrelUserSettings::Restore);
    runtime.BeforeFirstScene.Listen(VelmoorSentrelAndroidBack::Install);
    // Hands over the object that shows the battle's HUD; without this call, Presentation keeps
    // what it had.
    Presentation::Install(std::make_unique<BattleHudHost>());
}

void SetUpAudio(Runtime& runtime)
{
    Presentation::Install(std::make_unique<AudibleUiCues>());
    runtime.BeforeFirstScene.Listen(VelmoorSentrelAudio::ResetStatics);
    // Waits for the first scene, whereas the reset above comes before it, so the reset cannot undo
    // the start.
    runtime.AfterFirstScene.Listen(VelmoorSentrelAudio::Bootstrap);
}

} // namespace

void SetUpGame(Runtime& runtime, const GameParts& parts)
{
    SetUpRules(runtime);
    if (parts.audio)
        SetUpAudio(runtime);
    // One flag governs both the effects and the preview.
    if (parts.effects)
    {
        SetUpVfx(runtime);
        SetUpPreview(runtime);
    }
    if (parts.interface)
        SetUpInterface(runtime);
}

} // namespace Keepstone
