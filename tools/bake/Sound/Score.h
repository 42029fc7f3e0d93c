// Performs a sound's source: tracks of written notes on instruments, in a room. A cue is simply a very short score.
#pragma once

#include "Sound/Recording.h"

#include <nlohmann/json_fwd.hpp>

namespace Keepstone
{

/// `instruments` holds those that the score names. Throws BakeError.
Recording PerformScore(const nlohmann::json& score, const nlohmann::json& instruments);

/// A score without a length repeats.
bool IsLoop(const nlohmann::json& score);

} // namespace Keepstone
