/*
 * Sends three display actors round the battle's roads. Install listens for scene loads, and the
 * battle scene gets one object with this component, whose start runs Spawn. That routine waits for
 * the roads, tidies them into closed routes, checks all the visuals and only then places the
 * actors as children. Until it finishes the list of walkers is empty and Advance has nothing to
 * move. From then on each frame moves every actor towards its route's `next` point, and a Walker's
 * position and `next` must always agree.
 */
#include "Preview/GoblinSupportMapWalkers.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Resources/Fields.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/World.h"
#include "Game/Run/GameManager.h"

#include <fmt/core.h>

namespace Keepstone
{
namespace
{

/// Points closer than this are one.
constexpr float SamePoint = 0.001f;
// A share of a segment's length: from here on a hit counts as its end point.
constexpr float SegmentEnd = 0.99999f;
constexpr float ShortestStep = 0.00001f;
constexpr float LeastMovementSquared = 1e-7f;
/// How far apart the three start, across the view.
constexpr float StartSpacing = 3.0f;

Subscription sceneLoaded;

} // namespace

void GoblinSupportMapWalkers::ResetRegistration()
{
    sceneLoaded.Reset();
}

void GoblinSupportMapWalkers::Install()
{
    sceneLoaded.Reset();
    sceneLoaded = World::Get().SceneLoaded.Subscribe(OnSceneLoaded);
    // The current scene loaded before the subscription existed, so it is handed over by hand.
    OnSceneLoaded(World::Get().ScenePath());
}

void GoblinSupportMapWalkers::OnSceneLoaded(const std::string& scenePath)
{
    if (scenePath != ScenePath)
        return;
    // The search includes inactive objects, so a switched-off component still prevents a second
    // one.
    if (World::Get().FindFirst<GoblinSupportMapWalkers>(Search::IncludeInactive) != nullptr)
        return;
    SceneObject::Create(std::string(ObjectName)).Add<GoblinSupportMapWalkers>();
}

// Projects the anchor onto each segment, the closing one included, and keeps the nearest hit; a
// tie stays with the earlier segment. On the route (0,0), (4,0), (4,4) with the anchor (1,-1), the
// first segment gives t = 4 / 16 = 0.25, so the result is (1,0) and `next` is 1.
Vec3 GoblinSupportMapWalkers::ClosestRoutePosition(std::span<const Vec3> route, Vec3 anchor, int& next)
{
    const int count = static_cast<int>(route.size());
    Vec3 best = route.empty() ? anchor : route.front();
    // Stands when no segment comes nearer than the first point. An empty or single-point route
    // gives 0.
    next = count > 1 ? 1 : 0;
    float bestDistance = Dot(anchor - best, anchor - best);
    for (int index = 0; index < count; ++index)
    {
        const Vec3& a = route[static_cast<size_t>(index)];
        const Vec3& b = route[static_cast<size_t>((index + 1) % count)];
        const Vec3 span = b - a;
        const float lengthSquared = Dot(span, span);
        // Two equal points make a segment without length, which counts as its start and avoids
        // dividing by zero.
        const float t = lengthSquared > 0.0f ? Clamp(Dot(anchor - a, span) / lengthSquared, 0.0f, 1.0f) : 0.0f;
        const Vec3 point = a + span * t;
        const float distance = Dot(anchor - point, anchor - point);
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = point;
            next = (index + 1) % count;
            // The hit lies on the segment's end, so walking there would be a step of no length;
            // the point after it is taken.
            if (t >= SegmentEnd)
                next = (next + 1) % count;
        }
    }
    return best;
}

std::vector<Vec3> GoblinSupportMapWalkers::CleanRoute(std::span<const Vec3> route)
{
    std::vector<Vec3> kept;
    for (const Vec3& point : route)
    {
        // Compares with the last point kept, not the last one seen, so a chain of tiny steps still
        // adds a point once it has strayed far enough.
        if (kept.empty() || Length(point - kept.back()) > SamePoint)
            kept.push_back(point);
    }
    if (kept.size() >= 2 && Length(kept.back() - kept.front()) <= SamePoint)
        kept.pop_back();
    if (kept.size() < 2)
        kept.clear();
    return kept;
}

void GoblinSupportMapWalkers::Advance(float seconds)
{
    const float speed = showWalkers && walking ? std::max(walkSpeed, 0.0f) : 0.0f;
    for (Walker& walker : walkers)
    {
        SceneObject* actor = walker.transform.Get();
        if (actor == nullptr || actor->IsDestroyed())
            continue;
        // Visibility and animation speed are set before the early exit below, so they follow the
        // settings even when nothing moves.
        if (actor->IsActiveSelf() != showWalkers)
            actor->SetActive(showWalkers);
        if (SpriteAnimator* animator = walker.animator.Get())
            animator->speed = speed / ReferenceSpeed;
        if (seconds <= 0.0f || speed == 0.0f || walker.route.empty())
            continue;

        const int count = static_cast<int>(walker.route.size());
        float distance = speed * seconds;
        // Spends the distance leg by leg. With 5 units to go, a target 2 away and a next leg of 4,
        // the actor lands on the target and then covers 3 of the 4. The limit of one step more
        // than the route has points ends the loop even when the legs have no length; a longer
        // distance is cut off there.
        for (int step = 0; step <= count && distance > 0.0f; ++step)
        {
            const Vec3 position = actor->Position();
            const Vec3 target = walker.route[static_cast<size_t>(walker.next)];
            const float toTarget = Length(target - position);
            if (toTarget > ShortestStep)
                Face(walker, target - position);
            // Being strictly less than toTarget also means that toTarget is above zero for the
            // division.
            if (distance < toTarget)
            {
                actor->SetPosition(position + (target - position) * (distance / toTarget));
                break;
            }
            actor->SetPosition(target);
            walker.next = (walker.next + 1) % count;
            distance -= toTarget;
        }
    }
}

void GoblinSupportMapWalkers::Face(Walker& walker, Vec3 movement)
{
    SpriteAnimator* animator = walker.animator.Get();
    // A movement this small has no clear direction, so the actor keeps the one it has.
    if (animator == nullptr || movement.x * movement.x + movement.y * movement.y < LeastMovementSquared)
        return;
    Direction direction = Down;
    // An exact diagonal counts as sideways: (1, 1) faces right and (-1, 1) left.
    if (std::abs(movement.x) >= std::abs(movement.y))
        direction = movement.x >= 0.0f ? Right : Left;
    else if (movement.y > 0.0f)
        direction = Up;
    animator->SetInteger(DirectionParameter, direction);
}

void GoblinSupportMapWalkers::Describe(Fields& fields)
{
    fields("showWalkers", showWalkers);
    fields("walking", walking);
    fields("walkSpeed", walkSpeed);
}

void GoblinSupportMapWalkers::OnStart()
{
    StartRoutine(Spawn());
}

void GoblinSupportMapWalkers::OnFrame()
{
    Advance(Clock::Get().DeltaTime());
}

// Freezes the walk cycles in place. The next Advance sets the speed again.
void GoblinSupportMapWalkers::OnDisable()
{
    for (const Walker& walker : walkers)
    {
        if (SpriteAnimator* animator = walker.animator.Get())
            animator->speed = 0.0f;
    }
}

Routine GoblinSupportMapWalkers::Spawn()
{
    // There is one scene at a time, so a run controller that exists lives in this one.
    const double deadline = Clock::Get().RealTime() + RoadWait;
    const auto roadsReady = [] {
        const GameManager* run = GameManager::Instance();
        return run != nullptr && !run->BattlePaths().empty();
    };
    while (!roadsReady())
    {
        if (Clock::Get().RealTime() >= deadline)
        {
            Log::Warning("[Goblin Support Walkers] Map roads were not ready; no display actors were created.");
            co_return;
        }
        co_await NextFrame();
    }

    // The loop above ends only with a run that has paths, and nothing suspends the routine between
    // that check and here.
    const GameManager& run = *GameManager::Instance();
    std::vector<std::vector<Vec3>> routes;
    for (const std::vector<Vec3>& route : run.BattlePaths())
    {
        if (std::vector<Vec3> cleaned = CleanRoute(route); !cleaned.empty())
            routes.push_back(std::move(cleaned));
    }
    if (routes.empty())
    {
        Log::Warning("[Goblin Support Walkers] No usable closed map route; no display actors were created.");
        co_return;
    }

    // Every visual is checked before the first actor is made, so a missing one leaves no partial
    // set behind.
    std::array<Asset<Template>, Species.size()> visuals;
    for (size_t index = 0; index < Species.size(); ++index)
    {
        visuals[index] = LoadAsset<Template>(fmt::format("Art/GoblinLegion/{}Visual", Species[index]));
        if (!visuals[index] || visuals[index]->Get<SpriteAnimator>() == nullptr ||
            visuals[index]->Get<SpriteRenderer>() == nullptr)
        {
            Log::Warning("[Goblin Support Walkers] Missing visual prefab: {}. No partial set spawned.", Species[index]);
            co_return;
        }
    }

    const Camera* camera = Camera::Main();
    const Vec3 seen = camera != nullptr ? camera->Object().Position() : run.EntryJunction();
    // The camera's depth is dropped, because the distances to the route count z as well.
    const Vec3 anchor{seen.x, seen.y, 0.0f};
    for (size_t index = 0; index < Species.size(); ++index)
    {
        // With fewer routes than species they are shared in turn: two routes go 0, 1, 0.
        Walker walker{.route = routes[index % routes.size()]};
        const Vec3 offset{(static_cast<float>(index) - 1.0f) * StartSpacing, 0.0f, 0.0f};
        // Sets walker.next too, which the call to Face below relies on for the first direction.
        const Vec3 start = ClosestRoutePosition(walker.route, anchor + offset, walker.next);
        SceneObject& actor = Instantiate(*visuals[index], start, 0.0f, &Object());
        actor.SetName(fmt::format("{} (Visual Only)", Species[index]));
        walker.transform = actor;
        walker.animator = *actor.Get<SpriteAnimator>();
        Face(walker, walker.route[static_cast<size_t>(walker.next)] - start);
        actor.SetActive(showWalkers);
        walkers.push_back(std::move(walker));
    }
}

} // namespace Keepstone
