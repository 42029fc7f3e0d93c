// What the effect voices, the music and the ambience have in common.
#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Sound/SoundSource.h"

namespace Keepstone
{

/// A stopped source at volume 0, on a new child of the manager's object.
inline SoundSource& AddSilentSource(SceneObject& manager, std::string name, bool loop)
{
    auto& source = SceneObject::Create(std::move(name), &manager).Add<SoundSource>();
    source.loop = loop;
    source.SetVolume(0.0f);
    return source;
}

/// The factor that brings a sum of volumes down to a ceiling. It never raises one.
constexpr float LimiterGain(float ceiling, float sum)
{
    return std::min(1.0f, ceiling / std::max(sum, 0.001f));
}

} // namespace Keepstone
