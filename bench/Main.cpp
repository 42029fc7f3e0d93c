/*
 * Runs the benchmarks from the command line. The library takes its own options out of the
 * arguments first, and what remains may only be a frame count. The frame scenes are registered
 * here by hand, because that count must be known beforehand. RunProgram then turns an exception
 * from a benchmark into a message and a failing exit status.
 */
#include "App/LaunchOptions.h"
#include "Engine/Base/Log.h"
#include "FrameBench.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <optional>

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

/// The one option of our own, `--frames N`, which Google Benchmark leaves behind.
std::optional<int> FrameCount(int argc, char** argv)
{
    constexpr std::string_view Name = "--frames";
    // Three arguments are the program's name, the option and its number, once the library has
    // removed its own.
    if (argc != 3 || argv[1] != Name)
        return std::nullopt;
    int frames = 0;
    const std::string_view text = argv[2];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    // The whole text must be a positive int: "60x", "0", "-5" and a number too large all give
    // nullopt.
    return error == std::errc{} && end == text.data() + text.size() && frames > 0 ? std::optional(frames)
                                                                                  : std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const std::optional<int> frames = FrameCount(argc, argv);
    if (argc > 1 && !frames)
    {
        fmt::print(stderr,
                   "bench: unknown option '{}'; the benchmark's own and --frames N, the frames that each "
                   "scene of frame/ runs, as for a profile\n",
                   argv[1]);
        return Keepstone::CommandLine::UsageStatus;
    }
    Keepstone::RegisterFrameBenchmarks(frames);
    return Keepstone::RunProgram("bench", [] {
        ErrorLog log;
        benchmark::RunSpecifiedBenchmarks();
        return EXIT_SUCCESS;
    });
}
