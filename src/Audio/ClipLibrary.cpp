/*
 * Keeps one entry for each clip name, holding the clip, its last start and its play count. Load
 * and RecordStart create the entry on first use, while StartedWithin and PlayedCount only look, so
 * asking never loads a clip.
 */
#include "Audio/ClipLibrary.h"

#include "Engine/Base/Log.h"

namespace Keepstone
{

const Asset<SoundClip>& ClipLibrary::Load(std::string_view name)
{
    return EntryOf(name).clip;
}

void ClipLibrary::RecordStart(std::string_view name, double now)
{
    Entry& entry = EntryOf(name);
    entry.lastCue = now;
    ++entry.playedCount;
}

bool ClipLibrary::StartedWithin(std::string_view name, double seconds, double now) const
{
    const auto found = clips.find(name);
    // With 2 seconds, a start at 10 counts until just before 12. A clip with no recorded start
    // gives false.
    return found != clips.end() && found->second.lastCue && now - *found->second.lastCue < seconds;
}

void ClipLibrary::ForgetStartTimes()
{
    for (auto& [name, entry] : clips)
        entry.lastCue.reset();
}

int ClipLibrary::PlayedCount(std::string_view name) const
{
    const auto found = clips.find(name);
    return found != clips.end() ? found->second.playedCount : 0;
}

ClipLibrary::Entry& ClipLibrary::EntryOf(std::string_view name)
{
    if (const auto found = clips.find(name); found != clips.end())
        return found->second;

    const std::string path = std::string(ResourceRoot).append(name);
    Asset<SoundClip> clip = LoadAsset<SoundClip>(path);
    if (!clip)
        Log::Warning("[VelmoorAudio] Missing audio resource: {}", path);
    // A missing clip is stored too, which stops further loads. Map entries stay in place, so
    // references handed out survive later insertions.
    return clips.emplace(name, Entry{std::move(clip)}).first->second;
}

} // namespace Keepstone
