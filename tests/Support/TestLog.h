// The log of the running test. A logged error fails the test unless the test has expected it.
#pragma once

#include "Engine/Base/Log.h"

#include <string>
#include <vector>

namespace Keepstone
{

class TestLog final : public LogSink
{
public:
    struct Line
    {
        LogLevel level;
        std::string text;
    };

    static TestLog& Current() { return static_cast<TestLog&>(Get()); }

    /// Allows errors that contain the text, and fails the test if there is none. Call it before or after they occur.
    void ExpectError(std::string fragment) { expectedErrors.push_back(std::move(fragment)); }

    /// The lines so far that contain the text.
    std::vector<std::string> Matching(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const { return Matching(fragment).size(); }
    const std::vector<Line>& Lines() const { return lines; }

    void Write(LogLevel level, std::string_view line) override { lines.push_back({level, std::string(line)}); }

    /// Fails the test for each error that was not expected and each that did not come, then starts afresh.
    void VerifyAndClear();

private:
    std::vector<Line> lines;
    std::vector<std::string> expectedErrors;
};

} // namespace Keepstone
