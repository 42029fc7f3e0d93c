// The shipped configuration files, which a test may replace, and the checks that all three share.
#pragma once

#include "Engine/Resources/Resources.h"
#include "Support/TestLog.h"
#include "driver/PatchedFiles.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>

namespace Keepstone
{

class ConfigFileTest : public testing::Test
{
public:
    /// None removes the file.
    void Replace(std::string_view resourcePath, const std::optional<std::string>& text)
    {
        const std::string name = std::string(resourcePath) + ".json";
        if (text)
            files.Put(name, *text);
        else
            files.Remove(name);
    }

    /// Loads the text in place of the shipped file, and expects no record and exactly one log line.
    template <typename Config>
    void ExpectRefusal(const std::optional<std::string>& text, LogLevel level,
                       const testing::Matcher<std::string>& line)
    {
        SCOPED_TRACE(text.value_or("no file"));
        Replace(Config::ResourcePath, text);
        const size_t linesBefore = log.Lines().size();
        EXPECT_FALSE(Config::Load());
        ASSERT_EQ(log.Lines().size(), linesBefore + 1);
        EXPECT_EQ(log.Lines().back().level, level);
        EXPECT_THAT(log.Lines().back().text, line);
    }

    TestLog& log = TestLog::Current();
    PatchedFiles files;
    Resources resources{files};
};

/// A change to a valid record, and the start of the message that it must cause; empty when it must stay valid.
template <typename Config>
struct ValidationCase
{
    const char* situation;
    void (*change)(Config&);
    std::string error;
};

template <typename Config>
void ExpectVerdicts(const Config& valid, std::initializer_list<ValidationCase<Config>> cases)
{
    for (const auto& [situation, change, error] : cases)
    {
        Config config = valid;
        change(config);
        if (error.empty())
            EXPECT_EQ(config.Validate().error, "") << situation;
        else
            EXPECT_THAT(config.Validate().error, testing::StartsWith(error)) << situation;
    }
}

} // namespace Keepstone
