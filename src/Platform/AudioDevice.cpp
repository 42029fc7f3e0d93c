/*
 * Opens the default sound output and lets SDL pull samples from the mixer through a callback,
 * until the destructor closes it.
 */
#include "Platform/AudioDevice.h"

#include "Engine/Base/Log.h"
#include "Engine/Sound/Mixer.h"

#include <SDL.h>

namespace Keepstone
{
namespace
{

constexpr uint16_t BufferSamples = 1024;

// SDL calls this on its own audio thread, so the mixer is used from two threads.
void FillBuffer(void* mixer, uint8_t* buffer, int bytes)
{
    static_cast<Mixer*>(mixer)->Mix(
        {reinterpret_cast<StereoSample*>(buffer), static_cast<size_t>(bytes) / sizeof(StereoSample)});
}

} // namespace

AudioDevice::AudioDevice(Mixer& mixer)
{
    const SDL_AudioSpec format{.freq = SoundSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BufferSamples,
                               .callback = FillBuffer,
                               .userdata = &mixer};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // Zero covers both failures: no audio subsystem, or no device that opens.
    if (device == 0)
    {
        Log::Warning("[Sound] There is no audio device; the game is silent ({}).", SDL_GetError());
        return;
    }
    // SDL opens a device paused, so the mixer is connected before the first callback.
    mixer.ConnectDevice();
    SDL_PauseAudioDevice(device, 0);
}

AudioDevice::~AudioDevice()
{
    // Closing first ends the callbacks into the mixer.
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace Keepstone
