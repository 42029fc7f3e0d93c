// The two kinds of file that the game plays.
#pragma once

#include "Sound/Recording.h"

#include <string>

namespace Keepstone
{

/// The left channel as 16-bit mono WAVE.
std::string EncodeWave(const Recording& recording);

/// Stereo Ogg Vorbis. Throws BakeError.
std::string EncodeVorbis(const Recording& recording);

} // namespace Keepstone
