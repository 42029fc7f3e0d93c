// The engine as a whole: it owns the services that the game reaches, and runs the frame.
// The device, the files, the stored settings and the passing of time all come from outside.
#pragma once

#include "Engine/Base/Clock.h"
#include "Engine/Base/Platform.h"
#include "Engine/Base/Settings.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/FrameEvents.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/World.h"
#include "Engine/Sound/Mixer.h"

namespace Keepstone
{

class Runtime
{
public:
    /// A Platform must exist for as long as the runtime does.
    explicit Runtime(const ResourceFiles& files, SettingsStore* settingsStore = nullptr);

    /// An orderly quit: tells every component, destroys every object and saves the settings.
    ~Runtime();

    /// The start-up hooks.
    Event<> BeforeFirstScene;
    Event<> AfterFirstScene;

    /// Loads the first scene between the hooks. False when it cannot be loaded.
    bool Start(std::string_view scenePath);

    /// Runs one frame. Without a display everything happens but the drawing.
    void Step(float realSeconds, Display* display = nullptr);

private:
    void NotifyFocusAndPause();
    void Draw(Display& display);

    Clock clock;
    Input input;
    Settings settings;
    Resources resources;
    FrameEvents frameEvents;
    Mixer mixer;
    Scheduler scheduler;
    World world;
    DrawList frame;
    bool focused = true;
    bool paused = false;
};

} // namespace Keepstone
