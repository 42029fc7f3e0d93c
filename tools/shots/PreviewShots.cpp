#include "Engine/Render/Camera.h"
#include "Engine/Scene/World.h"
#include "Preview/GoblinSupportMapWalkers.h"
#include "Preview/GoblinWalkPreviewStage.h"
#include "driver/Staging.h"
#include "shots/Studio.h"

namespace Keepstone
{
namespace
{

using namespace Staging;

const Scenario WalkStage("preview-walk-stage", [](Studio& studio) {
    studio.Open("Assets/Scenes/Preview/GoblinWalkPreview");
    studio.StepSeconds(0.4f);
    studio.Shoot("preview-walk-stage");

    GoblinWalkPreviewStage& stage = *World::Get().FindFirst<GoblinWalkPreviewStage>();
    stage.mirrored = true;
    stage.framesPerSecond = 14.0f;
    studio.StepSeconds(0.3f);
    studio.Shoot("preview-walk-stage-mirrored");
});

/// The three show goblins, switched on, walking the loops of the battle.
const Scenario RouteWalkers("preview-route-walkers", [](Studio& studio) {
    studio.Open(BattleScene);
    HoldWaves();
    studio.Step(2);
    GoblinSupportMapWalkers* walkers = World::Get().FindFirst<GoblinSupportMapWalkers>();
    if (walkers == nullptr || walkers->WalkerCount() == 0)
        throw std::runtime_error("The battle has no route walkers.");
    walkers->showWalkers = true;
    // They start where the view's middle meets the roads, which on this map is the shared middle road.
    studio.StepSeconds(7.0f);
    studio.Shoot("preview-route-walkers");
});

} // namespace
} // namespace Keepstone
