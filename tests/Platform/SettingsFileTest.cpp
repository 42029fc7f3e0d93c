#include "Platform/SettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Keepstone
{
namespace
{

TEST(SettingsFileTest, FailedSaveLeavesTheLastGoodFile)
{
    const std::filesystem::path folder = testing::TempDir() + "keepstone-settings-" + std::to_string(getpid());
    SettingsFile file(folder / "nested/settings.txt");
    EXPECT_EQ(file.Read(), "");
    ASSERT_TRUE(file.Write("volume=1\n"));

    std::filesystem::create_symlink("/dev/full", folder / "nested/settings.txt.new");
    EXPECT_FALSE(file.Write("volume=0\n"));
    EXPECT_EQ(file.Read(), "volume=1\n");
    EXPECT_TRUE(file.Write("volume=0\n"));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace Keepstone
