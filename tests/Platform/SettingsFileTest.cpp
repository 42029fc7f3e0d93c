#include "Platform/SettingsFile.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace Keepstone
{
namespace
{

class SettingsFileTest : public testing::Test
{
protected:
    void TearDown() override
    {
        if (mounted)
            umount2(folder.c_str(), MNT_DETACH);
        std::filesystem::remove_all(folder);
    }

    /// A file system of its own, so small that a few writes fill it. False where no file system can be mounted.
    bool MountTinyDisk()
    {
        std::filesystem::create_directories(folder);
        mounted = mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k") == 0;
        return mounted;
    }

    /// Fills what is left of the disk.
    void FillDisk() const
    {
        std::ofstream filler(folder / "filler", std::ios::binary);
        const std::string block(1024, 'x');
        for (int kilobyte = 0; kilobyte < 64 && filler.write(block.data(), std::ssize(block)); ++kilobyte)
            filler.flush();
    }

    const std::filesystem::path folder = testing::TempDir() + "keepstone-settings-" + std::to_string(getpid());
    bool mounted = false;
};

TEST_F(SettingsFileTest, FailedSaveLeavesTheLastGoodFile)
{
    SettingsFile file(folder / "nested/settings.txt");
    EXPECT_EQ(file.Read(), "");
    ASSERT_TRUE(file.Write("volume=1\n"));

    std::filesystem::create_symlink("/dev/full", folder / "nested/settings.txt.new");
    EXPECT_FALSE(file.Write("volume=0\n"));
    EXPECT_EQ(file.Read(), "volume=1\n");
    EXPECT_TRUE(file.Write("volume=0\n"));
}

TEST_F(SettingsFileTest, AFullDiskOrAReadOnlyFolderKeepsTheLastGoodFileAndTheGameGoesOn)
{
    if (!MountTinyDisk())
        GTEST_SKIP() << "no file system can be mounted here";
    SettingsFile file(folder / "settings.txt");
    ASSERT_TRUE(file.Write("volume=1\n"));

    FillDisk();
    const std::string longer = "volume=0\n" + std::string(size_t{8} * 1024, '#') + "\n";
    EXPECT_FALSE(file.Write(longer));
    EXPECT_EQ(file.Read(), "volume=1\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.txt.new"));

    // The game saves through the service, which logs the failure and tries again at the next save.
    {
        Settings settings(&file);
        settings.SetFloat("volume", 0.5f);
        EXPECT_NO_THROW(settings.Save());
    }
    EXPECT_EQ(file.Read(), "volume=1\n");

    std::filesystem::remove(folder / "filler");
    ASSERT_EQ(mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=16k"), 0);
    EXPECT_FALSE(file.Write("volume=0\n"));
    EXPECT_EQ(file.Read(), "volume=1\n");
}

/// A save killed at any moment leaves one whole file, the old or the new, and the next save succeeds.
TEST_F(SettingsFileTest, AKillDuringASaveLeavesAWholeFile)
{
    SettingsFile file(folder / "settings.txt");
    const std::string first = "volume=1\n" + std::string(size_t{256} * 1024, 'a') + "\n";
    const std::string second = "volume=0\n" + std::string(size_t{256} * 1024, 'b') + "\n";
    ASSERT_TRUE(file.Write(first));

    for (int kill = 0; kill < 12; ++kill)
    {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
        {
            for (int save = 0;; ++save)
                (void)file.Write(save % 2 == 0 ? second : first);
        }
        usleep(static_cast<useconds_t>(1000 + kill * 1700));
        ::kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const std::string stored = file.Read();
        EXPECT_TRUE(stored == first || stored == second) << "after kill " << kill << ", " << stored.size() << " bytes";
    }
    EXPECT_TRUE(file.Write("volume=0\n"));
    EXPECT_EQ(file.Read(), "volume=0\n");
}

} // namespace
} // namespace Keepstone
