/*
 * Runs the jobs of a plan that are due and keeps a JSON ledger of the version each ran with and
 * the files it wrote. RunJobs builds a Runner, which loads the ledger, runs the Convert stage,
 * goes on to Assemble if no Convert job failed, and saves the ledger. Workers change the shared
 * ledger and report under one mutex; planning and clean-up happen on the calling thread.
 */
#include "Pipeline/JobRunner.h"

#include "Pipeline/BakeError.h"
#include "Pipeline/Files.h"
#include "Pipeline/Parallel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace Keepstone
{
namespace
{
struct JobRecord
{
    std::uint64_t version = 0;
    std::vector<std::string> files;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(JobRecord, version, files)

/// What earlier bakes have left on disk.
struct Ledger
{
    std::string resources;
    std::map<std::string, JobRecord> jobs = {};
    std::set<std::string> files = {}; ///< Also those of jobs that have since failed, changed or gone.
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Ledger, resources, jobs, files)

/// A ledger that is missing, damaged or about another folder only means that everything is baked again.
Ledger LoadLedger(const std::filesystem::path& file, const std::string& resources)
{
    // Parsing throws on a missing key as well as on bad JSON, so a ledger of another layout also
    // ends in the catch.
    try
    {
        const auto ledger = nlohmann::json::parse(ReadWholeFile(file)).get<Ledger>();
        return ledger.resources == resources ? ledger : Ledger{resources};
    }
    catch (const std::exception&)
    {
        return {resources};
    }
}

// Gives all_of one plain function to call; std::filesystem::exists is overloaded and cannot be
// passed by name.
bool Exists(const std::string& file)
{
    return std::filesystem::exists(file);
}

class Runner
{
public:
    Runner(const BakeSettings& settings, const BakePlan& plan)
        : settings(settings),
          plan(plan),
          ledgerFile(settings.cache / "ledger.json"),
          ledger(LoadLedger(ledgerFile, settings.resources.string()))
    {
    }

    BakeReport Run()
    {
        report.errors = plan.errors;
        if (RunStage(JobStage::Convert))
            RunStage(JobStage::Assemble);
        // Errors from planning count too. Clean-up needs a record for every planned job, which
        // exists only if none failed.
        if (report.errors.empty())
            RemoveStaleFiles();
        // Saved even after errors, so that jobs which succeeded are not run again next time.
        WriteWholeFile(ledgerFile, nlohmann::json(ledger).dump());
        std::ranges::sort(report.notes);
        return report;
    }

private:
    // Works on a copy of the fingerprint, so the job's own inputs stay unchanged.
    std::uint64_t VersionOf(const Job& job) const { return Fingerprint(job.inputs).Add(settings.bakerVersion).Value(); }

    // A job whose output was deleted by hand is due again, even with an unchanged version.
    bool IsUpToDate(const Job& job) const
    {
        const auto record = ledger.jobs.find(job.name);
        return record != ledger.jobs.end() && record->second.version == VersionOf(job) &&
               std::ranges::all_of(record->second.files, Exists);
    }

    bool RunStage(JobStage stage)
    {
        std::vector<const Job*> due;
        for (const Job& job : plan.jobs)
        {
            if (job.stage == stage && !IsUpToDate(job))
            {
                due.push_back(&job);
                // Erased before the run, so a job that fails has no record and is due in the next
                // bake. Its earlier files stay listed in `ledger.files`.
                ledger.jobs.erase(job.name);
            }
        }
        const auto errors = RunInParallel(due.size(), settings.threads, [&](std::size_t i) { RunJob(*due[i]); });
        report.errors.insert(report.errors.end(), errors.begin(), errors.end());
        return errors.empty();
    }

    void RunJob(const Job& job)
    {
        JobOutput output(settings);
        try
        {
            job.run(output);
        }
        catch (const std::exception& error)
        {
            throw BakeError("{}: {}", job.name, error.what());
        }

        // Locked only after the job has finished, so the jobs themselves run side by side.
        const std::scoped_lock lock(mutex);
        ledger.jobs[job.name] = {VersionOf(job), output.Files()};
        ledger.files.insert(output.Files().begin(), output.Files().end());
        report.notes.insert(report.notes.end(), output.Notes().begin(), output.Notes().end());
        ++report.jobsRun;
    }

    void RemoveStaleFiles()
    {
        // Rebuilds the ledger from the planned jobs alone. If a job once wrote a and b and now
        // writes only a, b is still in the old file set but not in the new one, and is deleted.
        Ledger current{ledger.resources};
        for (const Job& job : plan.jobs)
        {
            const JobRecord& record = current.jobs[job.name] = ledger.jobs.at(job.name);
            current.files.insert(record.files.begin(), record.files.end());
        }
        for (const std::string& file : ledger.files)
        {
            if (!current.files.contains(file))
                std::filesystem::remove(file);
        }
        ledger = std::move(current);
    }

    const BakeSettings& settings;
    const BakePlan& plan;
    // Must stay declared before `ledger`, whose initialiser reads it.
    std::filesystem::path ledgerFile;
    std::mutex mutex; ///< Guards the ledger and the report while jobs run.
    Ledger ledger;
    BakeReport report;
};
} // namespace

BakeReport RunJobs(const BakeSettings& settings, const BakePlan& plan)
{
    return Runner(settings, plan).Run();
}
} // namespace Keepstone
