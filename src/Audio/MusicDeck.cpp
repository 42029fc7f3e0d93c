/*
 * Cross-fades music between two looping sources. CrossFadeTo picks the target, Advance moves the
 * weights, and SetLevel turns the weights into volumes, so it must be called after Advance for a
 * fade to be heard.
 */
#include "Audio/MusicDeck.h"

#include "Audio/Mixing.h"

namespace Keepstone
{
namespace
{

constexpr float CrossFadeSeconds = 1.6f;

} // namespace

MusicDeck::MusicDeck(SceneObject& manager)
    : music{AddSilentSource(manager, "Music_0", true), AddSilentSource(manager, "Music_1", true)}
{
}

std::string_view MusicDeck::Key() const
{
    // A target is set only together with a clip, so the clip is there.
    return musicTarget ? std::string_view(music[*musicTarget]->clip->Name()) : "";
}

void MusicDeck::CrossFadeTo(Asset<SoundClip> clip)
{
    if (!clip)
    {
        // With no target, Advance fades both sources out.
        musicTarget.reset();
        return;
    }

    musicTarget = musicTarget == 0u ? 1 : 0;
    musicWeights[*musicTarget] = 0.0f;
    SoundSource& source = *music[*musicTarget];
    source.Stop();
    source.clip = std::move(clip);
    source.SetVolume(0.0f);
    source.Play();
}

void MusicDeck::Advance(float seconds)
{
    for (size_t index = 0; index < music.size(); ++index)
    {
        const bool wanted = musicTarget == index;
        // A step of 0.4 seconds moves a weight by 0.4 / 1.6 = 0.25.
        musicWeights[index] = MoveTowards(musicWeights[index], wanted ? 1.0f : 0.0f, seconds / CrossFadeSeconds);
        if (!wanted && musicWeights[index] <= 0.0f)
            music[index]->Stop();
    }
}

void MusicDeck::SetLevel(float level) const
{
    for (size_t index = 0; index < music.size(); ++index)
        music[index]->SetVolume(musicWeights[index] * MusicGain * level);
}

} // namespace Keepstone
