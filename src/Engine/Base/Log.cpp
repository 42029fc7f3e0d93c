/*
 * Passes each line to the installed sink, or else to standard error with a prefix for its level.
 */
#include "Engine/Base/Log.h"

#include <array>
#include <cstdio>
#include <string>

namespace Keepstone::Log
{

void Write(LogLevel level, std::string_view line)
{
    if (LogSink* sink = LogSink::TryGet())
    {
        sink->Write(level, line);
        return;
    }

    // Indexed by level, so the order must match LogLevel.
    constexpr std::array Prefixes{"", "warning: ", "error: "};
    const std::string text = fmt::format("{}{}\n", Prefixes[static_cast<size_t>(level)], line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void Exception(const std::exception& exception)
{
    // Passed as an argument, so braces in the message are not read as format fields.
    Error("Exception: {}", exception.what());
}

} // namespace Keepstone::Log
