// Wires the layers together: the components that documents may name, the start-up hooks, and what shows a run.
#pragma once

#include "Core/ScenePaths.h"

namespace Keepstone
{

class Runtime;

/// The parts that show a run. One that is off keeps its silent form; the run's result is the same.
struct GameParts
{
    bool effects = true;
    bool audio = true;
    bool interface = true;

    static constexpr GameParts RulesOnly() { return {false, false, false}; }
};

/// Call it once for a runtime, before its first scene.
void SetUpGame(Runtime& runtime, const GameParts& parts = {});

} // namespace Keepstone
