/*
 * Runs the engine from start to quit. The constructor registers the components and sets up the
 * widgets, Start raises the events around the first scene change, and Step then advances one
 * frame: clock and input, focus and pause notices, scheduled work, layout, drawing and the end of
 * the world's frame. Component callbacks and events raised here run through RunGuarded. The
 * destructor announces the quit, clears the world and saves the settings.
 */
#include "Engine/Runtime.h"

#include "Engine/Base/Log.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteAnimator.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Tilemap.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Widgets/WidgetSetup.h"

namespace Keepstone
{
namespace
{

void RegisterEngineComponents()
{
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<Camera>("Camera");
    RegisterComponent<Grid>("Grid");
    RegisterComponent<LineRenderer>("LineRenderer");
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<ParticleSystem>("ParticleSystem");
    RegisterComponent<SpriteAnimator>("SpriteAnimator");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");
    RegisterComponent<Tilemap>("Tilemap");
}

/// Calls every component of the active objects.
template <typename... Args>
void Notify(void (Component::*callback)(Args...), Args... args)
{
    for (Component* component : World::Get().FindAll<Component>())
        RunGuarded([&] { (component->*callback)(args...); });
}

} // namespace

Runtime::Runtime(const ResourceFiles& files, SettingsStore* settingsStore) : settings(settingsStore), resources(files)
{
    RegisterEngineComponents();
    SetUpWidgets(frameEvents);
}

Runtime::~Runtime()
{
    // Comes before Clear, while the objects are still there to be told; saving last includes
    // settings changed by OnQuit.
    Notify(&Component::OnQuit);
    world.Clear();
    settings.Save();
}

bool Runtime::Start(std::string_view scenePath)
{
    RunGuarded([this] { BeforeFirstScene.Raise(); });
    // On failure AfterFirstScene is not raised, though BeforeFirstScene already was.
    if (!world.ChangeSceneNow(std::string(scenePath)))
        return false;
    RunGuarded([this] { AfterFirstScene.Raise(); });
    return true;
}

void Runtime::Step(float realSeconds, Display* display)
{
    clock.BeginFrame(realSeconds);
    input.BeginFrame();
    NotifyFocusAndPause();
    RunGuarded([this] { frameEvents.InputRead.Raise(); });

    scheduler.RunFrameSteps();
    scheduler.RunRoutines();
    scheduler.RunLateSteps();

    RunGuarded([this] { frameEvents.Layout.Raise(); });
    RunGuarded([this] { frameEvents.BeforeRender.Raise(); });
    // Without a display the frame still runs, layout and BeforeRender included; only drawing is
    // left out.
    if (display != nullptr)
        Draw(*display);

    world.EndFrame();
}

void Runtime::NotifyFocusAndPause()
{
    const Platform& platform = Platform::Get();
    // exchange stores the new state and returns the old one, so components hear of a change once
    // and get the new value.
    if (std::exchange(focused, platform.HasFocus()) != platform.HasFocus())
        Notify(&Component::OnFocusChanged, focused);
    if (std::exchange(paused, platform.IsPaused()) != platform.IsPaused())
        Notify(&Component::OnPauseChanged, paused);
}

void Runtime::Draw(Display& display)
{
    frame.Clear();
    RunGuarded([this] { Camera::DrawAll(frame); });
    // Raised after the cameras have drawn into the same frame.
    RunGuarded([this] { frameEvents.DrawOverlay.Raise(frame); });
    display.Present(frame);
}

} // namespace Keepstone
