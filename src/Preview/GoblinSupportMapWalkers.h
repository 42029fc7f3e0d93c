// Three goblins, a drummer, a shaman and a warlord, that walk the battle's enemy routes for show. They are no enemies:
// nothing targets them, they deal no damage and add no pressure. They exist in every battle but stay hidden and still
// until `showWalkers` is set.
#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/Math.h"
#include "Engine/Render/SpriteAnimator.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"

#include <array>
#include <span>
#include <vector>

namespace Keepstone
{

class GoblinSupportMapWalkers final : public Component
{
public:
    static constexpr std::string_view ScenePath = "Assets/Scenes/VelmoorSquareADemo";
    static constexpr std::string_view ObjectName = "Goblin Support Walkers (Visual Only)";
    /// World units a second at which the walk plays at its authored rate.
    static constexpr float ReferenceSpeed = 1.6f;
    static constexpr std::array<std::string_view, 3> Species{"Drummer", "Shaman", "Warlord"};
    static constexpr uint32_t DirectionParameter = SpriteAnimator::ParameterId("Direction");
    /// Real seconds to wait for the map's roads before giving up.
    static constexpr float RoadWait = 20.0f;

    /// The values of DirectionParameter.
    enum Direction
    {
        Right = 0,
        Up = 1,
        Down = 2,
        Left = 3,
    };

    struct Walker
    {
        Handle<SceneObject> transform;
        Handle<SpriteAnimator> animator;
        /// Closed: the last point leads back to the first.
        std::vector<Vec3> route;
        int next = 0;
    };

    /// Visual demonstration only: these actors are not battle enemies.
    bool showWalkers = false;
    bool walking = true;
    /// World units a second; negative counts as 0.
    float walkSpeed = ReferenceSpeed;

    /// A start-up hook, before any scene loads.
    static void ResetRegistration();
    /// A start-up hook, after the first scene: follows every scene load from now on, and takes the current scene.
    static void Install();
    /// Adds the walkers to the battle scene, once.
    static void OnSceneLoaded(const std::string& scenePath);

    /// The nearest point of the closed route. `next` is the index of the point to walk to from there.
    static Vec3 ClosestRoutePosition(std::span<const Vec3> route, Vec3 anchor, int& next);

    /// Drops points that repeat the one before, and the last when it repeats the first. Empty when fewer than two
    /// remain.
    static std::vector<Vec3> CleanRoute(std::span<const Vec3> route);

    /// Moves every walker on by that many seconds.
    void Advance(float seconds);
    static void Face(Walker& walker, Vec3 movement);

    int WalkerCount() const { return static_cast<int>(walkers.size()); }
    const std::vector<Walker>& Walkers() const { return walkers; }

    int ExecutionOrder() const override { return 1000; }
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    Routine Spawn();

    std::vector<Walker> walkers;
};

} // namespace Keepstone
