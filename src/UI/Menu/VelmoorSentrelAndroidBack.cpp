/*
 * Quits the game on a confirmed double press of the back key. Install creates the watcher, OnFrame
 * passes a press and its time to RegisterBackPress, and the answer leads to the hint or to saving
 * and quitting.
 */
#include "UI/Menu/VelmoorSentrelAndroidBack.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Platform.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/World.h"
#include "UI/Kit/BackKey.h"
#include "UI/Kit/VelmoorSentrelUserSettings.h"

namespace Keepstone
{

void VelmoorSentrelAndroidBack::Install()
{
    if (!BackKey::HandlesSystemBack())
        return;
    Platform::Get().CaptureBackKey();
    SceneObject& object = SceneObject::Create("VelmoorSentrelAndroidBack");
    object.KeepAcrossScenes();
    object.Add<VelmoorSentrelAndroidBack>();
}

bool VelmoorSentrelAndroidBack::RegisterBackPress(double now)
{
    // Presses at 10.0 and 11.5 confirm. Presses at 10.0 and 12.5 do not, but the second becomes
    // the new first, so 13.0 would confirm. A time before the last press starts over as well.
    const bool confirms = lastBackTime && now >= *lastBackTime && now - *lastBackTime <= ExitWindowSeconds;
    lastBackTime = confirms ? std::nullopt : std::optional(now);
    return confirms;
}

void VelmoorSentrelAndroidBack::ShowExitHint()
{
    if (!Platform::Get().ShowToast("再按一次退出游戏"))
        Log::Warning("Cannot show Android exit hint: the system refused the toast.");
}

void VelmoorSentrelAndroidBack::OnEnable()
{
    sceneChange = World::Get().SceneLoaded.Subscribe([this](const std::string&) { ResetConfirmation(); });
}

void VelmoorSentrelAndroidBack::OnDisable()
{
    // The handler captures this object, so the subscription must not outlive it.
    sceneChange.Reset();
    ResetConfirmation();
}

void VelmoorSentrelAndroidBack::OnFrame()
{
    if (!BackKey::HandlesSystemBack() || !Input::Get().WasPressed(Key::Escape))
        return;
    if (!RegisterBackPress(Clock::Get().RealTime()))
    {
        ShowExitHint();
        return;
    }
    // Settings changed since the last save could be lost if the game quit first.
    VelmoorSentrelUserSettings::Save();
    Platform::Get().Quit();
}

} // namespace Keepstone
