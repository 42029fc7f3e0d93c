#include "App/LaunchOptions.h"
#include "Engine/Base/Log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{

/// Leaves out the run's diary, which would bury the figures.
class ErrorLog final : public Keepstone::LogSink
{
public:
    void Write(Keepstone::LogLevel level, std::string_view line) override
    {
        if (level == Keepstone::LogLevel::Error)
            fmt::print(stderr, "{}\n", line);
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc > 1)
    {
        fmt::print(stderr, "bench: unknown option '{}'; see --help\n", argv[1]);
        return Keepstone::CommandLine::UsageStatus;
    }
    return Keepstone::RunProgram("bench", [] {
        ErrorLog log;
        benchmark::RunSpecifiedBenchmarks();
        return EXIT_SUCCESS;
    });
}
