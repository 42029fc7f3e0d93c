// The options shared by the programs that show the game.
#pragma once

#include "Engine/Base/CommandLine.h"
#include "Engine/Resources/ResourceFiles.h"

namespace Keepstone
{

struct LaunchOptions
{
    Vec2i size{1280, 720};
    bool mobile = false;
    std::string resources = ResourceFolder::DefaultPath();

    void AddTo(CommandLine& commandLine);
};

/// Throws std::runtime_error when the folder is not there.
ResourceFolder OpenResourceFolder(const std::string& path);

/// Runs a program's work. An exception becomes one line on standard error and a failing exit status.
int RunProgram(std::string_view name, const std::function<int()>& work);

} // namespace Keepstone
