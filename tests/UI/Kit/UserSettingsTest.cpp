/*
 * Checks how the stored volume and screen mode reach the sound listener and the platform, on
 * restoring and on setting.
 */
#include "Engine/Sound/SoundListener.h"
#include "Support/EngineTest.h"
#include "UI/Kit/VelmoorSentrelUserSettings.h"

namespace Keepstone
{
namespace
{

using namespace VelmoorSentrelUserSettings;
using UserSettingsTest = EngineTest;

constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

TEST_F(UserSettingsTest, StoredVolumeIsAlwaysUsable)
{
    EXPECT_EQ(MasterVolume(), 1.0f);
    // Finite values are clamped to the range 0 to 1, so 1.7 gives 1 and -2 gives 0; a value that
    // is not finite falls back to full volume.
    const std::pair<float, float> cases[]{{0.25f, 0.25f}, {1.7f, 1}, {-2, 0}, {NotANumber, 1}, {-INFINITY, 1}};
    for (const auto& [stored, heard] : cases)
    {
        Settings::Get().SetFloat(VolumeKey, stored);
        Restore();
        EXPECT_EQ(SoundListener::Get().MasterVolume(), heard) << stored;
    }

    SetVolume(0.5f);
    // Setting NaN keeps the previous volume.
    SetVolume(NotANumber);
    EXPECT_EQ(MasterVolume(), 0.5f);
    // 12.5 and 37.5 both lie halfway, and each goes to its even neighbour.
    EXPECT_EQ(FormatVolume(0.125f), "12%");
    EXPECT_EQ(FormatVolume(0.375f), "38%");
}

TEST_F(UserSettingsTest, ScreenModeChangesOnlyWhenStoredAndOutsideBatchMode)
{
    platform.batchMode = false;
    platform.fullscreen = true;
    Restore();
    EXPECT_TRUE(platform.fullscreen);
    EXPECT_TRUE(Fullscreen());

    platform.batchMode = true;
    // Batch mode stores the choice but leaves the screen alone until a Restore outside it.
    SetFullscreen(false);
    EXPECT_TRUE(platform.fullscreen);
    EXPECT_FALSE(Fullscreen());

    platform.batchMode = false;
    Restore();
    EXPECT_FALSE(platform.fullscreen);
}

} // namespace
} // namespace Keepstone
