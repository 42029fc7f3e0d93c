/// The HUD's text about the wave to come.
#pragma once

#include "Core/Data/WaveDefinition.h"

#include <span>
#include <string>

namespace Keepstone
{

/// During the last wave it describes that wave again.
std::string DescribeNextWave(std::span<const WaveDefinition> waves, int currentWaveNumber);

} // namespace Keepstone
