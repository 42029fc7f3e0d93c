// The game's clips by name, each with the record of when it was played.
#pragma once

#include "Engine/Sound/SoundClip.h"

namespace Keepstone
{

class ClipLibrary
{
public:
    static constexpr std::string_view ResourceRoot = "Audio/Velmoor/";

    /// None for a missing clip, which is warned of once.
    const Asset<SoundClip>& Load(std::string_view name);

    void RecordStart(std::string_view name, double now);
    bool StartedWithin(std::string_view name, double seconds, double now) const;
    void ForgetStartTimes();
    int PlayedCount(std::string_view name) const;

private:
    struct Entry
    {
        Asset<SoundClip> clip;
        std::optional<double> lastCue;
        int playedCount = 0;
    };

    Entry& EntryOf(std::string_view name);

    std::map<std::string, Entry, std::less<>> clips;
};

} // namespace Keepstone
