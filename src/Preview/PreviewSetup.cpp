/*
 * Registers both preview components by name and ties the walkers to the runtime's start.
 */
#include "Preview/PreviewSetup.h"

#include "Engine/Runtime.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Preview/GoblinSupportMapWalkers.h"
#include "Preview/GoblinWalkPreviewStage.h"

namespace Keepstone
{

void RegisterPreviewComponents()
{
    RegisterComponent<GoblinSupportMapWalkers>("GoblinSupportMapWalkers");
    RegisterComponent<GoblinWalkPreviewStage>("GoblinWalkPreviewStage");
}

void SetUpPreview(Runtime& runtime)
{
    RegisterPreviewComponents();
    // The reset drops any earlier subscription before the first scene, and Install makes the new
    // one once that scene is there.
    runtime.BeforeFirstScene.Listen(GoblinSupportMapWalkers::ResetRegistration);
    runtime.AfterFirstScene.Listen(GoblinSupportMapWalkers::Install);
}

} // namespace Keepstone
