/*
 * Keeps the end of a clip as a time on the real clock, which is what IsPlaying asks, and hands a
 * playback to the mixer only where there is a device.
 */
#include "Engine/Sound/SoundSource.h"

#include "Engine/Base/Clock.h"
#include "Engine/Sound/Mixer.h"

namespace Keepstone
{

void SoundSource::Play()
{
    Stop();
    if (!clip)
        return;

    // A 3-second clip at pitch 1.5 ends after 2 seconds; a looping one counts as playing until
    // Stop.
    endsAt = loop ? std::numeric_limits<double>::infinity() : Clock::Get().RealTime() + clip->Length() / pitch;
    if (Mixer::Get().HasDevice())
    {
        playback = std::make_shared<Playback>(clip, loop);
        // Before Start, so the mixer gets a playback that already carries this source's controls.
        SendControls();
        Mixer::Get().Start(playback);
    }
}

void SoundSource::Stop()
{
    endsAt = 0.0;
    if (playback)
        playback->Stop();
    playback.reset();
}

bool SoundSource::IsPlaying() const
{
    return Clock::Get().RealTime() < endsAt;
}

void SoundSource::Set(float& control, float value)
{
    if (control == value)
        return;
    control = value;
    SendControls();
}

void SoundSource::SendControls() const
{
    if (!playback)
        return;
    playback->volume = volume;
    playback->pan = pan;
    playback->pitch = pitch;
}

} // namespace Keepstone
