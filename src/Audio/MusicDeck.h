// Two looping sources, of which one fades in while the other fades out.
#pragma once

#include "Engine/Sound/SoundSource.h"

namespace Keepstone
{

class MusicDeck
{
public:
    static constexpr float MusicGain = 0.78f;

    explicit MusicDeck(SceneObject& manager);

    /// The name of the clip that is wanted; empty for silence.
    std::string_view Key() const;

    /// None fades to silence.
    void CrossFadeTo(Asset<SoundClip> clip);
    void Advance(float seconds);

    /// The sum of the volumes that SetLevel would give.
    float VolumeAt(float level) const { return (musicWeights[0] + musicWeights[1]) * MusicGain * level; }
    void SetLevel(float level) const;
    float CurrentGain() const { return music[0]->Volume() + music[1]->Volume(); }

private:
    std::array<Handle<SoundSource>, 2> music;
    std::array<float, 2> musicWeights{};
    std::optional<size_t> musicTarget;
};

} // namespace Keepstone
