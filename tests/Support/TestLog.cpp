/*
 * Searches the logged lines for plain fragments and settles the account of a finished test: each
 * expected fragment needs an error, and each error a fragment.
 */
#include "Support/TestLog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Keepstone
{

std::vector<std::string> TestLog::Matching(std::string_view fragment) const
{
    std::vector<std::string> matches;
    for (const Line& line : lines)
    {
        if (line.text.find(fragment) != std::string::npos)
            matches.push_back(line.text);
    }
    return matches;
}

void TestLog::VerifyAndClear()
{
    // Other levels are dropped first, because Count looks at every line and a warning could
    // otherwise pass for the expected error.
    std::erase_if(lines, [](const Line& line) { return line.level != LogLevel::Error; });
    for (const std::string& fragment : expectedErrors)
        EXPECT_GT(Count(fragment), 0u) << "This error was not logged: " << fragment;
    for (const Line& line : lines)
    {
        const auto isInLine = [&](const std::string& fragment) {
            return line.text.find(fragment) != std::string::npos;
        };
        EXPECT_TRUE(std::ranges::any_of(expectedErrors, isInLine)) << "Unexpected error: " << line.text;
    }
    lines.clear();
    expectedErrors.clear();
}

} // namespace Keepstone
