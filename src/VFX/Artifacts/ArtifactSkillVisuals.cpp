/*
 * Turns artifact skill events into pooled clips. One-shot effects choose a clip by style and
 * stage, work out its size and duration, and go through Spawn, which evens out the direction.
 * Overloads without a stage derive one from the event's own measures and forward to the full form.
 * Wind trails are remembered by context and blade so that later calls move the same clip. Lasting
 * runes and marks go to the markers, whose sync calls must stand between BeginStateSync and
 * EndStateSync, while Update advances the clips and then the markers.
 */
#include "VFX/Artifacts/ArtifactSkillVisuals.h"

#include "Core/Data/EquipmentIds.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"
#include "VFX/Equipment/EquipmentVfxLibrary.h"

namespace Keepstone
{
namespace
{

using namespace EquipmentIds;
using EquipmentVfxLibrary::Part;
using EquipmentVfxLibrary::Recipe;

constexpr Vec2 Right{1.0f, 0.0f};
// Compared with a squared length, so vectors up to 0.001 long count as having no direction.
constexpr float ShortestDirectionSquared = 0.000001f;

struct CircleLook
{
    std::string_view part;
    float duration;
    /// The artifact whose own clip takes the part's place at stage 1.
    std::string_view firstStageOf = {};
};

/// By CircleStyle.
constexpr std::array<CircleLook, 5> CircleLooks{{
    {"Flame_Impact", 0.36f, FlameSword},
    {"Frost_Impact", 0.4f, FrostBow},
    {"Electric_Explosion", 0.4f},
    {"Support_Wind_Impact", 0.3f},
    {"Support_Earth_Impact", 0.3f},
}};

/// A clip's size and its duration in seconds.
struct Extent
{
    Vec2 size;
    float duration;

    ClipPlacement At(Vec2 point, Vec2 direction = Right) const { return {point, direction, size, duration}; }
};

struct BeamLook
{
    std::string_view part;
    Extent extent;
};

/// By BeamStyle. Lightning has a clip for each stage instead of a part.
constexpr std::array<BeamLook, 5> BeamLooks{{
    {{}, {{1.2f, 1.2f}, 0.3f}},
    {"Rune_Sword", {{1.2f, 1.2f}, 0.34f}},
    {"Chase_Hit", {{1.2f, 1.2f}, 0.3f}},
    {"Support_Wind_Beam", {{1.0f, 1.0f}, 0.22f}},
    {"Support_Earth_Beam", {{1.0f, 1.0f}, 0.22f}},
}};

constexpr Extent HuntStrike{{1.3f, 0.95f}, 0.32f};
constexpr Extent HuntEcho{{0.95f, 0.5f}, 0.24f};
constexpr Extent RuneAdded{{1.2f, 1.2f}, 0.44f};
constexpr Extent RunesMerged{{1.25f, 1.25f}, 0.42f};
constexpr Extent Spark{{1.2f, 1.2f}, 0.3f};
constexpr Vec2 SparkReach{0.08f, 0.07f};
constexpr int MaxRuneTraces = 3;

constexpr float EarthWaveDuration = 0.35f;
constexpr float EarthReturnDuration = 0.24f;
constexpr float ShortPhantomDuration = 0.32f;
constexpr float LongPhantomDuration = 0.64f;
constexpr float SlashTurnDegrees = 38.0f;
constexpr float SlashWidth = 0.5f;
constexpr float SlashDuration = 0.23f;
constexpr float CrossDuration = 0.24f;
constexpr float WindTrailLength = 0.7f;

// What the stage-less forms tell a stage by.
constexpr float LongestBriefCone = 0.5f;
constexpr float NarrowestLastLane = 1.5f;
constexpr float EarthBaseWidth = 1.4f;
constexpr float WindBaseWidth = 1.0f;
constexpr float WidthPerStage = 0.2f;

// Gives a unit vector, or Right when the input is too short to normalise, as when a beam starts
// and ends at the same point.
Vec2 Direction(Vec2 direction)
{
    return LengthSquared(direction) > ShortestDirectionSquared ? Normalized(direction) : Right;
}

void SetElectricPath(EquipmentVfxInstance& effect, Vec2 from, Vec2 to, double time)
{
    effect.SetPath(ElectricZigZag(from, to, Direction(to - from), time).Points());
}

} // namespace

void ArtifactSkillVisuals::Circle(CombatMoment when, Vec2 center, float radius, CircleStyle style, int stage)
{
    const CircleLook& look = CircleLooks[static_cast<size_t>(style)];
    // The part is the usual clip. Flame and frost use their artifact's recipe at stage 1 instead;
    // styles with an empty firstStageOf keep the part at every stage. The size is the diameter, so
    // a radius of 1.5 gives a 3 by 3 clip.
    Spawn(stage == 1 && !look.firstStageOf.empty() ? Recipe(look.firstStageOf, stage) : Part(look.part), when,
          {center, Right, Vec2(2.0f * radius), look.duration});
}

void ArtifactSkillVisuals::Beam(CombatMoment when, Vec2 from, Vec2 to, BeamStyle style, int stage)
{
    const bool electric = style == BeamStyle::Electric;
    if (electric && stage == 1)
    {
        // The first lightning stage is a clip at the target alone: it gets no path, and size and
        // duration keep the defaults of ClipPlacement.
        Spawn(Recipe(ElectricBlade, stage), when, {.position = to});
        return;
    }

    const BeamLook& look = BeamLooks[static_cast<size_t>(style)];
    // The clip is placed at the far end, and the path set below stretches it back to the start.
    // BeamLooks has no part for lightning, so that style must take the recipe branch.
    EquipmentVfxInstance* effect =
        Spawn(electric ? Recipe(ElectricBlade, stage) : Part(look.part), when, look.extent.At(to, to - from));
    // Spawn can yield no clip, and the path needs one.
    if (effect == nullptr)
        return;
    if (electric)
        SetElectricPath(*effect, from, to, when.time);
    else
        effect->SetPath(std::array{from, to});
}

void ArtifactSkillVisuals::Cone(CombatMoment when, Vec2 origin, Vec2 direction, float length, float angle,
                                float duration, int stage)
{
    // The angle is in degrees and is half the cone's opening, so this is the chord between the two
    // far corners. A length of 2 and an angle of 30 give 2 * 2 * 0.5 = 2.
    const float width = 2.0f * length * std::sin(angle * DegreesToRadians);
    Spawn(Recipe(FlameSword, stage), when, {origin, direction, {length, width}, duration});
}

void ArtifactSkillVisuals::Rectangle(CombatMoment when, Vec2 center, Vec2 direction, float length, float width,
                                     RectangleStyle style, float duration, int stage)
{
    // The ice burst has one clip for all stages, so the stage matters only to the other styles.
    Spawn(style == RectangleStyle::IceBurst ? Part("Frost_Shatter") : Recipe(FrostBow, stage), when,
          {center, direction, {length, width}, duration});
}

void ArtifactSkillVisuals::Earth(CombatMoment when, Vec2 center, Vec2 direction, float length, float width,
                                 bool reverse, int stage)
{
    // The returning wave ignores the stage and is shorter lived than the outgoing one.
    Spawn(reverse ? Part("Earth_Return") : Recipe(Earthsplitter, stage), when,
          {center, direction, {length, width}, reverse ? EarthReturnDuration : EarthWaveDuration});
}

void ArtifactSkillVisuals::Phantom(CombatMoment when, Vec2 center, float radius, int stage)
{
    Spawn(Recipe(PhantomDoubleBlade, stage), when,
          {center, Right, Vec2(2.0f * radius), stage == 1 ? ShortPhantomDuration : LongPhantomDuration});
}

void ArtifactSkillVisuals::Slash(CombatMoment when, Vec2 center, Vec2 direction, float radius, int segment)
{
    // Even segments turn one way and odd ones the other, so successive slashes lie 76 degrees
    // apart. The direction is normalised before the turn, so a zero vector still gives a tilted
    // slash.
    const Vec2 turned = Rotated(Direction(direction), segment % 2 == 0 ? SlashTurnDegrees : -SlashTurnDegrees);
    Spawn(Part("Phantom_Slash"), when, {center, turned, {2.0f * radius, SlashWidth}, SlashDuration});
}

void ArtifactSkillVisuals::Cross(CombatMoment when, Vec2 center, Vec2 direction, float length, float /*width*/)
{
    Spawn(Part("Phantom_Cross"), when, {center, direction, Vec2(length), CrossDuration});
}

void ArtifactSkillVisuals::Hunt(CombatMoment when, Vec2 point, Vec2 direction, int /*stacks*/, int stage, bool echo)
{
    // An echo plays the same clip as the strike, only smaller and shorter. The stack count has no
    // effect on it.
    Spawn(Recipe(HunterKingSigil, stage), when, (echo ? HuntEcho : HuntStrike).At(point, direction));
}

void ArtifactSkillVisuals::Rune(CombatMoment when, Vec2 point, int count, bool consume, int stage)
{
    if (!consume)
        Spawn(Recipe(PsionicGrimoire, stage), when, RuneAdded.At(point));
    else if (EquipmentVfxInstance* effect = Spawn(Part("Rune_Merge"), when, RunesMerged.At(point)))
        effect->SetVisibleLayers("ConvergingRuneTrace_", Clamp(count, 1, MaxRuneTraces));
}

void ArtifactSkillVisuals::Wind(CombatMoment when, const WindBladeId& blade, Vec2 position, Vec2 direction, float width,
                                int stage)
{
    const std::pair key(when.context, blade);
    const auto known = wind.find(key);
    // A blade calls this repeatedly as it flies. While its trail is alive, each call moves it and
    // pushes its end to WindTrailLinger after the call, so the trail ends by itself once the calls
    // stop. Width and stage count only when the clip is spawned.
    if (EquipmentVfxInstance* trail = known != wind.end() ? known->second.Get() : nullptr)
    {
        trail->SetPosition(position);
        trail->SetDirection(direction);
        trail->SetEndTime(when.time + WindTrailLinger);
        return;
    }
    const ClipPlacement placement{position, direction, {WindTrailLength, width}, WindTrailLinger};
    // Assignment also replaces a dead handle left under the same key. When no clip is given
    // nothing is stored, and the next call tries again.
    if (EquipmentVfxInstance* trail = Spawn(Recipe(HurricaneArrow, stage), when, placement))
        wind[key] = EquipmentVfxHandle(*trail);
}

void ArtifactSkillVisuals::FixedMainHitSpark(CombatMoment when, Vec2 impact)
{
    // The spark has no source point, so a short diagonal through the impact stands in for one:
    // 0.16 across and 0.14 up, with the clip placed at its upper end.
    const Vec2 tip = impact + SparkReach;
    if (EquipmentVfxInstance* effect = Spawn(Part("Electric_FixedMainHit"), when, Spark.At(tip, SparkReach)))
        SetElectricPath(*effect, impact - SparkReach, tip, when.time);
}

void ArtifactSkillVisuals::Circle(CombatMoment when, Vec2 center, float radius, CircleStyle style)
{
    Circle(when, center, radius, style, 1);
}

void ArtifactSkillVisuals::Beam(CombatMoment when, Vec2 from, Vec2 to, BeamStyle style)
{
    Beam(when, from, to, style, 1);
}

void ArtifactSkillVisuals::Cone(CombatMoment when, Vec2 origin, Vec2 direction, float length, float angle,
                                float duration)
{
    // A cone of exactly 0.5 seconds is still stage 2; a longer one is stage 3.
    Cone(when, origin, direction, length, angle, duration, duration > LongestBriefCone ? 3 : 2);
}

void ArtifactSkillVisuals::Rectangle(CombatMoment when, Vec2 center, Vec2 direction, float length, float width,
                                     RectangleStyle style, float duration)
{
    Rectangle(when, center, direction, length, width, style, duration, width >= NarrowestLastLane ? 3 : 2);
}

void ArtifactSkillVisuals::Earth(CombatMoment when, Vec2 center, Vec2 direction, float length, float width,
                                 bool reverse)
{
    // Reverses a width that grows by 0.2 a stage: 1.8 gives (1.8 - 1.4) / 0.2 = 2. Rounding
    // absorbs the float error that truncation would turn into a stage too low.
    Earth(when, center, direction, length, width, reverse, RoundToInt((width - EarthBaseWidth) / WidthPerStage));
}

void ArtifactSkillVisuals::Hunt(CombatMoment when, Vec2 point, Vec2 direction, int stacks, int stage)
{
    Hunt(when, point, direction, stacks, stage, false);
}

void ArtifactSkillVisuals::Rune(CombatMoment when, Vec2 point, int count, bool consume)
{
    // The count doubles as the stage, held to 1 to 3.
    Rune(when, point, count, consume, Clamp(count, 1, MaxRuneTraces));
}

void ArtifactSkillVisuals::Wind(CombatMoment when, const WindBladeId& blade, Vec2 position, Vec2 direction, float width)
{
    // The same reckoning as for Earth from another base: a width of 1.6 gives stage 3.
    Wind(when, blade, position, direction, width, RoundToInt((width - WindBaseWidth) / WidthPerStage));
}

void ArtifactSkillVisuals::BeginStateSync(int /*context*/)
{
    // The new generation applies to all contexts; the context matters only when EndStateSync
    // sweeps.
    markers.BeginPass();
}

void ArtifactSkillVisuals::SyncRune(CombatMoment when, const InstanceId& item, int64_t serial, HeroUnit& hero, int slot,
                                    int count, double expires)
{
    // The key holds the serial and not the slot, so a rune keeps its clip when its place in the
    // orbit changes.
    markers.Sync({when.context, ArtifactMarkers::Kind::Rune, serial, item}, when.time, hero.Object(), {slot, count},
                 expires);
}

void ArtifactSkillVisuals::SyncFocus(CombatMoment when, const InstanceId& item, EnemyUnit& target, int stacks,
                                     double expires)
{
    // The key names the place and not the target, so the marks move to a new target with their
    // clips. When stacks fall, the upper places go unmentioned and EndStateSync removes them.
    for (int slot = 0; slot < std::min(stacks, MaxFocusMarks); ++slot)
    {
        markers.Sync({when.context, ArtifactMarkers::Kind::Focus, slot, item}, when.time, target.Object(),
                     {slot, stacks}, expires);
    }
}

void ArtifactSkillVisuals::EndStateSync(int context)
{
    markers.EndPass(context);
}

void ArtifactSkillVisuals::ClearItem(const InstanceId& item)
{
    markers.RemoveItem(item);
}

void ArtifactSkillVisuals::SetActiveContext(int context)
{
    pool.SetActiveContext(context);
}

void ArtifactSkillVisuals::Update(CombatMoment now)
{
    pool.Update(now);
    markers.Follow(now);
    // Without this the map would keep an entry for every blade that ever had a trail.
    std::erase_if(wind, [](const auto& trail) { return !trail.second.IsAlive(); });
}

void ArtifactSkillVisuals::DiscardContext(int context)
{
    // Wind entries stay here; Update drops them once their clips are no longer alive.
    pool.DiscardContext(context);
    markers.RemoveContext(context);
}

void ArtifactSkillVisuals::Clear()
{
    // The markers are forgotten without releasing clips one by one, since the whole pool is
    // cleared below.
    markers.Forget();
    wind.clear();
    pool.Clear();
}

EquipmentVfxInstance* ArtifactSkillVisuals::Spawn(std::string_view path, CombatMoment when, ClipPlacement placement)
{
    // Normalising here lets callers pass a raw difference such as to - from. The result is null
    // when the pool gives no live clip, so callers check it before use.
    placement.direction = Direction(placement.direction);
    return pool.Spawn(path, when, placement).Get();
}

} // namespace Keepstone
