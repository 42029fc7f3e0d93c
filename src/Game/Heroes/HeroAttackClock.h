// Runs a hero's combat through a frame. The frame is cut at every attack start, volley release, light chase,
// flowing-slash strike and blade-storm end, so each keeps its exact time at any frame rate and battle speed.
// Only the enemies' positions move in whole frames.
#pragma once

namespace Keepstone
{

class GameManager;
class HeroUnit;

class HeroAttackClock
{
public:
    static constexpr float MinAttackInterval = 1e-4f;

    explicit HeroAttackClock(HeroUnit& hero) : hero(hero) {}

    /// A newly placed hero waits a moment before its first attack.
    void Reset();
    void Advance(float deltaTime);

private:
    /// Each runs up to its next event and returns the seconds used. The two channels freeze the attack timer and
    /// the queued volleys.
    float StepFlowingSlash(GameManager& run, float available);
    float StepBladeStorm(GameManager& run, float available);
    float StepFreely(GameManager& run, float available);

    HeroUnit& hero;
    /// Seconds until the next attack may start.
    float attackTimer = 0.0f;
};

} // namespace Keepstone
