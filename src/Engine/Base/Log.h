// The diagnostic log: single lines, written to standard error unless a sink has been installed.
#pragma once

#include "Engine/Base/Service.h"

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace Keepstone
{

enum class LogLevel
{
    Info,
    Warning,
    Error,
};

/// Receives the log in place of standard error for as long as it lives.
class LogSink : public Service<LogSink>
{
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

namespace Log
{

/// Writes the line as it stands.
void Write(LogLevel level, std::string_view line);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

void Exception(const std::exception& exception);

} // namespace Log

/// Runs a callback of the game. An exception from it is logged, and the frame goes on.
template <typename Callback>
void RunGuarded(Callback&& callback)
{
    try
    {
        callback();
    }
    catch (const std::exception& exception)
    {
        Log::Exception(exception);
    }
}

} // namespace Keepstone
