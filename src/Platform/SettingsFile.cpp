/*
 * Reads the settings text whole and replaces it whole. Write fills a neighbour of the real file
 * first and renames it into place only once WriteDurably has succeeded, so a failed step costs the
 * new text, not the old.
 */
#include "Platform/SettingsFile.h"

#include "Engine/Resources/ResourceFiles.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace Keepstone
{
namespace
{

std::filesystem::path DataFolder()
{
#ifdef __ANDROID__
    return SDL_AndroidGetInternalStoragePath();
#else
    if (const char* dataHome = SDL_getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome != '\0')
        return dataHome;
    const char* home = SDL_getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local/share";
#endif
}

/// True only once the bytes have reached the disk.
bool WriteDurably(const std::string& path, std::string_view text)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    // fflush empties the C library's buffer into the system before fsync sends it to the disk;
    // fsync alone would miss bytes still buffered.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

} // namespace

std::string SettingsFile::DefaultPath()
{
    return DataFolder() / "keepstone/settings.txt";
}

std::string SettingsFile::Read()
{
    return ReadFile(path).value_or("");
}

bool SettingsFile::Write(std::string_view text)
{
    std::error_code error;
    // The error is dropped because a missing folder makes the open below fail.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);

    const std::string temporary = path + ".new";
    if (WriteDurably(temporary, text) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    std::filesystem::remove(temporary, error);
    return false;
}

} // namespace Keepstone
