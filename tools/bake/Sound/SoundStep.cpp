/*
 * Plans one job for each score in the sound sources. All files are read before any job is made,
 * because a score may use an instrument from a file that comes later.
 */
#include "Sound/SoundStep.h"

#include "Pipeline/Files.h"
#include "Sound/Score.h"
#include "Sound/SoundFile.h"

#include <nlohmann/json.hpp>

namespace Keepstone
{

void PlanSounds(const BakeSettings& settings, BakePlan& plan)
{
    using nlohmann::json;

    // An instrument of any file may be played in all of them.
    const auto instruments = std::make_shared<json>(json::object());
    std::map<std::string, json> scores;
    for (const std::string& source : settings.FindSources(SoundSourceSuffix))
    {
        // A file that cannot be read as JSON adds an error to the plan, and the others are still
        // read.
        try
        {
            const json document = json::parse(ReadWholeFile(settings.content / source));
            instruments->update(document.value("instruments", json::object()));
            for (const auto& [name, score] : document.value("scores", json::object_t()))
                scores[std::filesystem::path(source).replace_filename(name + ".sound")] = score;
        }
        catch (const json::exception& error)
        {
            plan.errors.push_back(source + ": " + error.what());
        }
    }

    // Part of every job's fingerprint, so a change to any instrument alters them all.
    const Fingerprint instrumentsPrint = Fingerprint().Add(instruments->dump());
    for (const auto& entry : scores)
    {
        // Holds its own copy of the score and a share of the instruments, as the job runs after
        // this function has returned.
        const auto perform = [entry, instruments](JobOutput& output) {
            const Recording recording = PerformScore(entry.second, *instruments);
            output.WriteResource(entry.first, IsLoop(entry.second) ? EncodeVorbis(recording) : EncodeWave(recording));
        };
        plan.jobs.push_back({entry.first, Fingerprint(instrumentsPrint).Add(entry.second.dump()), perform});
    }
}

} // namespace Keepstone
