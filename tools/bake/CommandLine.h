// The options of the bake program.
#pragma once

#include "Pictures/ContactSheet.h"

#include <span>

namespace Keepstone
{
struct BakeCommand
{
    bool help = false;
    BakeSettings settings;
    std::filesystem::path sheetFile; ///< When set, a contact sheet is drawn and nothing is baked.
    ContactSheetOptions sheet;
};

extern const char* const BakeUsage;

/// `arguments` are without the program's name. Throws BakeError, with one line, for a bad option.
BakeCommand ParseBakeCommand(std::span<const std::string> arguments);
} // namespace Keepstone
