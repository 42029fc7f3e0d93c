/// What the application does once for the rules of the game to be able to run.
#pragma once

namespace Keepstone::GameBootstrap
{

/// Lets scenes name the run controller, the map camera and the components of the map.
void RegisterComponents();

/// Runs after the first scene has loaded, and gives it a run controller unless it has one or is no battle.
void AutoStart();

} // namespace Keepstone::GameBootstrap
