// Plays one clip at a time. It knows nothing of space or of the time scale, and behaves the same without a device.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Sound/SoundClip.h"

namespace Keepstone
{

class Playback;

class SoundSource final : public Component
{
public:
    /// Both are read by Play.
    Asset<SoundClip> clip;
    bool loop = false;

    float Volume() const { return volume; }
    float Pan() const { return pan; }
    float Pitch() const { return pitch; }
    void SetVolume(float value) { Set(volume, Clamp01(value)); }

    /// From -1, left, to 1.
    void SetPan(float value) { Set(pan, Clamp(value, -1.0f, 1.0f)); }
    void SetPitch(float value) { Set(pitch, value); }

    /// Starts the clip from its beginning. Without a clip it only stops.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

private:
    void Set(float& control, float value);
    void SendControls() const;

    float volume = 1.0f;
    float pan = 0.0f;
    float pitch = 1.0f;
    double endsAt = 0.0;
    std::shared_ptr<Playback> playback;
};

} // namespace Keepstone
