/*
 * Lists the run settings for the engine's Fields visitor, pairing each key with the member that it
 * stands for.
 */
#include "Game/Run/RunSettings.h"

#include "Engine/Resources/Fields.h"
#include "Map/SceneMapLayout.h"

namespace Keepstone
{

void RunSettings::Describe(Fields& fields)
{
    fields("gold", gold);
    fields("maxMonsterCount", maxMonsterCount);
    fields("waveDefinitions", waveDefinitions);
    fields("sceneMap", sceneMap);
    // The camera's members sit in a nested struct, but their keys stand on the same level as the
    // others, without a prefix.
    fields("cameraPanSpeed", camera.cameraPanSpeed);
    fields("edgePanSpeed", camera.edgePanSpeed);
    fields("edgePanMargin", camera.edgePanMargin);
    fields("cameraZoomSpeed", camera.cameraZoomSpeed);
    fields("minCameraOrthographicSize", camera.minCameraOrthographicSize);
    fields("maxCameraOrthographicSize", camera.maxCameraOrthographicSize);
    fields("stabilizeMapSpriteSampling", camera.stabilizeMapSpriteSampling);
    fields("placementCellSize", placementCellSize);
    fields("artifactAdExperienceReward", artifactAdExperienceReward);
}

} // namespace Keepstone
