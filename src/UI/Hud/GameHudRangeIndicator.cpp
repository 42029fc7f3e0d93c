/*
 * Shows attack range with a looped line on its own object. OnCreate builds the line and leaves it
 * off; SetHero, which needs that line, then only switches, moves and scales.
 */
#include "UI/Hud/GameHudRangeIndicator.h"

#include "Engine/Render/LineRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Heroes/HeroUnit.h"

namespace Keepstone
{
namespace
{

constexpr Color RingColor{0.35f, 0.9f, 1.0f, 0.65f};
constexpr float RingWidth = 0.08f;
constexpr int RingSortingOrder = 12;
constexpr float MinRadius = 0.1f;
constexpr float DepthOffset = -0.05f;

} // namespace

void GameHudRangeIndicator::OnCreate()
{
    // The points are a unit circle once and for all; only their centre and radius change.
    line = Object().Add<LineRenderer>();
    // Local points follow the object's position and scale, through which SetHero sets centre and
    // radius.
    line->useWorldSpace = false;
    line->loop = true;
    // Dividing by the count keeps the last point short of 360 degrees, where it would double the
    // first; the loop closes the gap.
    for (size_t index = 0; index < Segments; ++index)
        line->positions.emplace_back(DirectionOf(360.0f * static_cast<float>(index) / Segments), 0.0f);
    line->startWidth = line->endWidth = RingWidth;
    line->startColor = line->endColor = RingColor;
    line->sortingOrder = RingSortingOrder;
    line->SetEnabled(false);
}

void GameHudRangeIndicator::SetHero(const HeroUnit* hero)
{
    line->SetEnabled(hero != nullptr && hero->stats);
    if (!line->IsEnabled())
        return;
    Object().SetPosition(hero->Position() + Vec3(0.0f, 0.0f, DepthOffset));
    Object().SetLocalScale(std::max(hero->stats->range, MinRadius));
}

} // namespace Keepstone
