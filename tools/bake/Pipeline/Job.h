// The unit of baking. A step looks at the sources and plans jobs; the runner runs those whose inputs have changed.
// A new kind of content is one function of the form `void PlanX(const BakeSettings&, BakePlan&)`, listed in Steps.cpp.
#pragma once

#include "Pipeline/Fingerprint.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Keepstone
{
struct BakeSettings
{
    std::filesystem::path content;   ///< The sources. The game's code lies beside it, in ../src.
    std::filesystem::path resources; ///< What the game loads.
    std::filesystem::path cache;     ///< The record of the last bake, and intermediate results.
    std::uint64_t bakerVersion = 0;  ///< A change makes every job run again.
    int threads = 1;

    /// The sources whose names end in `suffix`, relative to `content` and sorted.
    std::vector<std::string> FindSources(std::string_view suffix) const;
};

/// Takes a job's results and remembers them, so that they are removed once the job no longer makes them.
class JobOutput
{
public:
    explicit JobOutput(const BakeSettings& settings) : settings(settings) {}

    /// `path` is relative to the resource folder and has its extension.
    void WriteResource(const std::string& path, std::string_view bytes) { Write(settings.resources / path, bytes); }

    /// Keeps a result for a job of a later stage, under `BakeSettings::cache`.
    void WriteIntermediate(const std::string& path, std::string_view bytes) { Write(settings.cache / path, bytes); }

    /// A line for the bake's log.
    void Note(std::string text) { notes.push_back(std::move(text)); }

    const std::vector<std::string>& Files() const { return files; }
    const std::vector<std::string>& Notes() const { return notes; }

private:
    void Write(const std::filesystem::path& file, std::string_view bytes);

    const BakeSettings& settings;
    std::vector<std::string> files;
    std::vector<std::string> notes;
};

enum class JobStage
{
    Convert,  ///< Reads sources only.
    Assemble, ///< May also read what the Convert jobs wrote; does not run when one of them failed.
};

struct Job
{
    std::string name; ///< Unique and the same in every bake; heads the job's error message.
    Fingerprint inputs;
    std::function<void(JobOutput&)> run; ///< Runs on any thread, beside other jobs. Throws BakeError.
    JobStage stage = JobStage::Convert;
};

struct BakePlan
{
    std::vector<Job> jobs;
    std::vector<std::string> errors; ///< Faults found while planning. They fail the bake, but the jobs still run.
};
} // namespace Keepstone
