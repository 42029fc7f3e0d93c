// A fresh copy of the real game for one scenario, and the means to take its screenshots.
#pragma once

#include "App/GameSetup.h"
#include "driver/GameDriver.h"
#include "driver/PatchedFiles.h"

namespace Keepstone
{

class Studio : public GameDriver
{
public:
    /// Draws a frame and writes it to a file.
    using Photographer = std::function<void(Runtime& runtime, std::string_view name)>;

    /// A phone has a notch on its left and a gesture bar below.
    Studio(PatchedFiles& resourceFiles, Vec2i screenSize, bool mobile, Photographer camera);

    /// Starts the game in a scene and lets it settle. Throws when the scene cannot be loaded.
    void Open(std::string_view scenePath);

    /// Steps one frame and writes it as "<name>.png". Names on standard error each shown text that is cut off or
    /// has a character that its font lacks.
    void Shoot(std::string_view name);

    /// Patch these before Open.
    PatchedFiles& files;

private:
    Photographer photographer;
};

/// A series of screenshots. Define one as a constant, and `shots` plays it.
struct Scenario
{
    Scenario(std::string_view scenarioName, void (*script)(Studio&)) { All()[scenarioName] = script; }

    static std::map<std::string_view, void (*)(Studio&)>& All();
};

} // namespace Keepstone
