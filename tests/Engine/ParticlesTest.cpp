/*
 * Builds particle systems from small JSON templates and checks how many particles live, where they
 * are and how they are drawn. Most tests call Simulate with chosen times, which advances a system
 * without running frames. Others step the engine to see how pausing, time scale and hiding affect
 * it. The last one hands particles in directly and reads the vertices of the drawn frame.
 */
#include "Engine/Base/Clock.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"

namespace Keepstone
{
namespace
{

class ParticlesTest : public EngineTest
{
public:
    // Both texts are pasted into the JSON as they are. The look follows the list of sprites, so
    // unless empty it must begin with its own comma. Doubled braces are how fmt writes a single
    // one.
    ParticleSystem& Spawn(std::string_view emission, std::string_view look = "")
    {
        // A new path for each call, so that a template loaded earlier cannot be returned in its
        // place.
        const std::string path = fmt::format("Test/Particles{}", ++made);
        files.Put(path + ".json", fmt::format(R"({{"components": {{"ParticleSystem": {{"emission": {{{}}},
                                                 "look": {{"sprites": ["VFX/Shapes/beam"] {}}}}}}}}})",
                                              emission, look));
        return *Instantiate(*LoadAsset<Template>(path)).Get<ParticleSystem>();
    }

    int made = 0;
};

TEST_F(ParticlesTest, EmissionDoesNotDependOnTheStep)
{
    // Each case covers 1.5 s, and a rate gives its first particle at once. Ten a second for 0.95 s
    // gives births at 0, 0.1 and so on to 0.9, ten in all. The loop bursts at 0.1 and 0.9 s, twice
    // two. With lives of 0.3 s only those born at 1.25, 1.35 and 1.45 s are left.
    const struct
    {
        const char* name;
        const char* emission;
        int expected;
    } cases[] = {
        {"a burst", R"("bursts": [{"count": 5}], "lifetime": [9, 9])", 5},
        {"a rate that ends with its cycle", R"("rate": 10, "duration": 0.95, "lifetime": [9, 9])", 10},
        {"a delayed rate", R"("rate": 10, "delay": 1.05, "duration": 5, "lifetime": [9, 9])", 5},
        {"a loop", R"("bursts": [{"time": 0.1, "count": 2}], "duration": 0.8, "loop": true, "lifetime": [9, 9])", 4},
        {"short lives", R"("rate": 10, "duration": 5, "delay": 0.05, "lifetime": [0.3, 0.3])", 3},
        {"a flood", R"("rate": 1e9, "duration": 5, "capacity": 7, "lifetime": [9, 9])", 7},
    };
    for (const auto& test : cases)
    {
        for (const int steps : {1, 7, 90})
        {
            ParticleSystem& system = Spawn(test.emission);
            for (int step = 0; step < steps; ++step)
                system.Simulate(1.5f / static_cast<float>(steps));
            EXPECT_EQ(system.ParticleCount(), test.expected) << test.name << " in " << steps << " steps";
        }
    }
}

TEST_F(ParticlesTest, DragAndGravityFollowTheirExactCurves)
{
    for (const int steps : {1, 30})
    {
        // Under drag the distance is speed / drag * (1 - e^(-drag * t)), here 2 * (1 - e^-2) after
        // one second. The height is 3 * 1 - 10 / 2 = -2, so drag leaves it alone. Adding up plain
        // steps would give different results for 1 and 30 steps.
        ParticleSystem& system = Spawn(R"("bursts": [{"count": 1}], "lifetime": [2, 2], "heading": 90, "spread": 0,
                                          "speed": [4, 4], "drag": 2, "rise": [3, 3], "gravity": 10)");
        for (int step = 0; step < steps; ++step)
            system.Simulate(1.0f / static_cast<float>(steps));
        EXPECT_NEAR(system.Particles()[0].position.y, 2.0f * (1.0f - std::exp(-2.0f)), 1e-4f);
        EXPECT_NEAR(system.Particles()[0].height, -2.0f, 1e-4f);
    }
}

TEST_F(ParticlesTest, ARunningSystemFollowsScaledTimeAndEndsWhenDisabled)
{
    ParticleSystem& system = Spawn(R"("bursts": [{"count": 3}], "duration": 0.1, "lifetime": [0.5, 0.5])");
    Step(2);
    Clock::Get().SetTimeScale(0.0f);
    // A full second passes at scale 0, twice the particles' life, and none of them ages.
    StepSeconds(1.0f);
    EXPECT_EQ(system.ParticleCount(), 3);

    Clock::Get().SetTimeScale(1.0f);
    StepSeconds(0.6f);
    EXPECT_FALSE(system.IsAlive());

    system.Restart();
    Step();
    // Disabling a running system drops its particles, unlike the paused one in the next test.
    system.Object().SetActive(false);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticlesTest, APausedSystemKeepsItsParticlesThroughFramesAndHiding)
{
    ParticleSystem& system = Spawn(R"("bursts": [{"count": 3}], "lifetime": [0.5, 0.5])");
    system.Pause();
    system.Simulate(0.1f);
    system.Object().SetActive(false);
    // Neither the hiding nor the second of frames touches a paused system. Only the two Simulate
    // calls count, which gives the age 0.1 + 0.1 = 0.2.
    system.Object().SetActive(true);
    StepSeconds(1.0f);
    system.Simulate(0.1f);
    ASSERT_EQ(system.ParticleCount(), 3);
    EXPECT_FLOAT_EQ(system.Particles()[0].age, 0.2f);
}

TEST_F(ParticlesTest, WorldSpaceParticlesAreBornWhereTheSystemIs)
{
    ParticleSystem& system = Spawn(R"("rate": 1, "duration": 5, "lifetime": [9, 9], "worldSpace": true)");
    system.Object().SetPosition({2.0f, 0.0f, 0.0f});
    // The first particle is born at time 0, while the system is at x 2. The second comes at 1 s,
    // after the move to x 5, and the first stays where it was.
    system.Simulate(0.5f);
    system.Object().SetPosition({5.0f, 0.0f, 0.0f});
    system.Simulate(1.0f);
    ASSERT_EQ(system.ParticleCount(), 2);
    EXPECT_EQ(system.Particles()[0].position.x, 2.0f);
    EXPECT_EQ(system.Particles()[1].position.x, 5.0f);
}

TEST_F(ParticlesTest, FedParticlesTurnClockwiseAndShareABatch)
{
    SceneObject::Create("Camera").Add<Camera>();
    const std::array posed{Particle{.position = {1.0f, 0.0f}, .size = {2.0f, 0.0f}, .rotation = 90.0f}};
    for (const char* look : {"", R"(, "facing": "Upright")"})
    {
        ParticleSystem& system = Spawn("", look);
        // The object's quarter turn carries (1, 0) to (0, 1) for both systems. In the first, the
        // particle's clockwise 90 degrees cancel the object's turn, so the quad's +x end is at (1,
        // 1). The upright one ignores the object's turn for its direction, so its end points down
        // to (0, 0).
        system.Object().SetRotation(90.0f);
        system.SetParticles(posed);
    }
    // The particles that were handed in are still there after two seconds: two quads make the 8
    // vertices.
    StepSeconds(2.0f);

    const DrawList& frame = StepAndDraw();
    EXPECT_EQ(frame.Batches().size(), 1u);
    ASSERT_EQ(frame.Vertices().size(), 8u);
    // The second vertex of a quad is at the end of its +x.
    EXPECT_LT(Distance(frame.Vertices()[1].position, Vec2(1.0f, 1.0f)), 1e-5f);
    EXPECT_LT(Distance(frame.Vertices()[5].position, Vec2(0.0f, 0.0f)), 1e-5f);
}

} // namespace
} // namespace Keepstone
