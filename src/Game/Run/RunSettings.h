/// What the battle scene may author on its run controller.
#pragma once

#include "Core/Data/WaveDefinition.h"
#include "Engine/Base/Handle.h"
#include "Game/Camera/CameraSettings.h"

#include <vector>

namespace Keepstone
{

class Fields;
class SceneMapLayout;

struct RunSettings
{
    /// These three count only in a run without a balance configuration. No waves means the prototype waves.
    int gold = 100;
    int maxMonsterCount = 150;
    std::vector<WaveDefinition> waveDefinitions;

    /// When unset, the first layout in the scene.
    Handle<SceneMapLayout> sceneMap;

    CameraSettings camera;
    float placementCellSize = 2.0f; ///< Of the slot area tool.
    int artifactAdExperienceReward = 100;

    void Describe(Fields& fields);
};

} // namespace Keepstone
