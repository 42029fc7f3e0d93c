/*
 * Reads and writes whole files as byte strings and reports failures as BakeError. Writing goes to
 * a neighbouring file that is renamed over the target once it is complete.
 */
#include "Pipeline/Files.h"

#include "Pipeline/BakeError.h"

#include <fstream>

namespace Keepstone
{
std::string ReadWholeFile(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream.read(bytes.data(), std::ssize(bytes)))
        throw BakeError("cannot read {}", file.string());
    return bytes;
}

void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::error_code error;
    // The result is not checked here: if the folder is missing, opening the stream fails and is
    // reported below.
    std::filesystem::create_directories(file.parent_path(), error);

    const std::filesystem::path partial = file.string() + ".partial";
    std::ofstream stream(partial, std::ios::binary);
    // The size is given, so the bytes need not be terminated.
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the
    // rename.
    stream.close();
    if (stream)
        std::filesystem::rename(partial, file, error);
    if (!stream || error)
        throw BakeError("cannot write {}", file.string());
}
} // namespace Keepstone
