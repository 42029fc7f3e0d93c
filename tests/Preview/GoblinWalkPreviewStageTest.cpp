/*
 * Opens the goblin walk preview scene and checks its stage through the controls on screen. The
 * fixture sets up the game and starts the scene, and the test then clicks labels and steps a frame
 * before it compares the stage's state with the text shown.
 */
#include "Preview/GoblinWalkPreviewStage.h"

#include "App/GameSetup.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/World.h"
#include "Game/Run/GameManager.h"
#include "Support/EngineTest.h"
#include "driver/OnScreen.h"

#include <gmock/gmock.h>

namespace Keepstone
{
namespace
{

// 2.5 goes down to 2 but 3.5 goes up to 4; rounding halves up would turn 2.5 into 3.
TEST(GoblinWalkPreviewSlider, FramesPerSecondAreWholeAndHalvesGoToEven)
{
    const std::pair<float, float> cases[] = {{2.5f, 2.0f}, {3.5f, 4.0f}, {7.4f, 7.0f}, {19.6f, 20.0f}};
    for (const auto& [slider, stored] : cases)
        EXPECT_EQ(GoblinWalkPreviewStage::RoundFramesPerSecond(slider), stored);
}

class GoblinWalkPreviewStageTest : public EngineTest
{
protected:
    GoblinWalkPreviewStageTest()
    {
        SetUpGame(runtime);
        // The game has to be set up before the scene starts. An ASSERT cannot be used in a
        // constructor, so a failed start is only recorded here.
        EXPECT_TRUE(runtime.Start("Assets/Scenes/Preview/GoblinWalkPreview"));
        Step();
    }

    static GoblinWalkPreviewStage& Stage() { return *World::Get().FindFirst<GoblinWalkPreviewStage>(); }
};

TEST_F(GoblinWalkPreviewStageTest, TheSceneShowsThreeDirectionsAndNoRun)
{
    GoblinWalkPreviewStage& stage = Stage();
    EXPECT_EQ(GameManager::Instance(), nullptr);
    std::vector<std::string_view> states;
    states.reserve(stage.actors.size());
    for (const Handle<SpriteAnimator>& actor : stage.actors)
        states.push_back(actor->CurrentState());
    // The order matters: each actor plays the state at its own index.
    EXPECT_THAT(states, testing::ElementsAreArray(GoblinWalkPreviewStage::States));
    EXPECT_NE(OnScreen::FindText("RIGHT"), nullptr);

    Click(OnScreen::PointOf(OnScreen::GetText("Mirror horizontal")));
    Step();
    EXPECT_TRUE(stage.mirrored);
    EXPECT_TRUE(stage.horizontalRenderer->flipX);
    EXPECT_NE(OnScreen::FindText("LEFT (MIRRORED)"), nullptr);

    Click(OnScreen::PointOf(OnScreen::GetText("Pause")));
    Step();
    EXPECT_TRUE(stage.paused);
    EXPECT_EQ(stage.actors.front()->speed, 0.0f);
    EXPECT_NE(OnScreen::FindText("Resume"), nullptr);
}

} // namespace
} // namespace Keepstone
