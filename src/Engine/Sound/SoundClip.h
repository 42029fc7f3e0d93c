// A sound asset: 16-bit WAVE for short cues, or Ogg Vorbis for music, which is decoded as it plays.
#pragma once

#include "Engine/Resources/Resources.h"

#include <span>

namespace Keepstone
{

constexpr int SoundSampleRate = 44100;

struct StereoSample
{
    float left = 0.0f;
    float right = 0.0f;
};

/// One pass through a clip, which must outlive it.
class SoundReader
{
public:
    virtual ~SoundReader() = default;

    /// Returns how many samples it wrote; 0 at the end.
    virtual size_t Read(std::span<StereoSample> samples) = 0;
    virtual void Rewind() = 0;
    virtual size_t SampleCount() const = 0;
};

class SoundClip
{
public:
    static constexpr std::string_view Extension = ".sound";
    static Asset<SoundClip> Load(std::string_view path, std::string bytes);

    /// Throws ContentError for a file that it cannot play.
    SoundClip(std::string_view clipName, std::string fileBytes);

    /// The last part of its path.
    const std::string& Name() const { return name; }

    /// In seconds.
    float Length() const { return length; }
    std::unique_ptr<SoundReader> Open() const;

private:
    std::string name;
    std::string bytes;
    float length;
};

} // namespace Keepstone
