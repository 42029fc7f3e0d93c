// The options of a program, with its --help text and its answer to a bad option.
#pragma once

#include "Engine/Base/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Keepstone
{

class CommandLine
{
public:
    static constexpr int UsageStatus = 2;

    /// Takes an option's value; false refuses it.
    using Parser = std::function<bool(std::string_view)>;

    CommandLine(std::string programName, std::string whatItDoes);

    void Flag(std::string name, std::string help, bool& value);
    void Option(std::string name, std::string valueName, std::string help, Parser parser);
    void Text(std::string name, std::string valueName, std::string help, std::string& value);
    void Integer(std::string name, std::string help, int min, int max, int& value);
    void Choice(std::string name, std::string help, std::vector<std::string> choices, std::string& value);
    void Size(std::string name, std::string help, Vec2i& value);

    /// A required argument without an option name.
    void Argument(std::string valueName, std::string help, std::string& value);

    /// Any number of further arguments, after the required ones.
    void Rest(std::string valueName, std::string help, std::vector<std::string>& values);

    /// The status to exit with after --help or a bad option; none when the program should run.
    std::optional<int> Parse(int argc, const char* const* argv) const;

private:
    struct Entry
    {
        std::string name;      ///< Empty for an argument.
        std::string valueName; ///< Empty for a flag.
        std::string help;
        Parser parser;
    };

    void PrintHelp() const;
    int Refuse(std::string_view problem) const;

    std::string program;
    std::string summary;
    std::vector<Entry> options;
    std::vector<Entry> arguments;
    std::optional<Entry> rest;
};

} // namespace Keepstone
