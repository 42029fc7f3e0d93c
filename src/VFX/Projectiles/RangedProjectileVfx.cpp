/*
 * Draws a projectile's flight and its impact by computing every particle of three systems, body,
 * wake and motes, from the elapsed time. Attach puts a flight on a carrier, and Advance must then
 * be called with each new position, since a flight does not age by itself. Hit makes a separate
 * impact object, which OnFrame ages and destroys. Both kinds fill the three buffers and end in
 * Write. Flight particles are placed in local space, where the head is at the origin and the trail
 * runs towards negative x.
 */
#include "VFX/Projectiles/RangedProjectileVfx.h"

#include "Engine/Base/Clock.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Resources/Fields.h"
#include "Engine/Scene/Template.h"
#include "Game/Run/GameManager.h"

#include <cmath>

namespace Keepstone
{
namespace
{

constexpr size_t StyleCount = EnumNames(RangedProjectileStyle{}).size();
// Compared with squared lengths, which saves a root: this one stands for 0.001 units and the next
// for 0.03.
constexpr float ShortestMotionSquared = 0.000001f;
constexpr float HistorySpacingSquared = 0.0009f;

constexpr int WakeCount = 24;
/// World units a second at which the wake grows from its first reach.
constexpr float WakeGrowth = 14.0f;
constexpr float FirstWakeReach = 0.04f;
constexpr int MoteCount = 9;

constexpr Vec2 SecondHeadOffset{-0.13f, 0.15f};
constexpr float SecondHeadScale = 0.7f;
constexpr float SecondHeadAlpha = 0.7f;

// The phase is an angle in radians that goes into a sine; the index counts wake particles from the
// head.
struct Wobble
{
    float amplitude;
    float (*phase)(float time, int index);
};

// The floor holds the phase still for a 24th of a second and then jumps, so the wake jerks instead
// of waving. At 0.05 seconds it is 1.7 plus 2.71 for each index.
constexpr Wobble Flicker{
    0.07f, [](float time, int index) { return std::floor(24.0f * time) * 1.7f + 2.71f * static_cast<float>(index); }};
// The index is subtracted, so the wave runs from the head to the tail; in Sway it is added, and
// the wave runs the other way.
constexpr Wobble Lick{0.09f, [](float time, int index) { return 15.0f * time - 0.6f * static_cast<float>(index); }};
constexpr Wobble Sway{0.022f, [](float time, int index) { return 7.0f * time + 0.35f * static_cast<float>(index); }};

bool IsElectric(RangedProjectileStyle style)
{
    return style == RangedProjectileStyle::ThunderBolt || style == RangedProjectileStyle::ChainLightning;
}

const Wobble& WobbleOf(RangedProjectileStyle style)
{
    return IsElectric(style) ? Flicker : style == RangedProjectileStyle::FireBolt ? Lick : Sway;
}

Color Faint(float alpha)
{
    return Color::White().WithAlpha(Clamp01(alpha));
}

/// By style, flights first.
std::array<Asset<Template>, 2 * StyleCount>& Cache()
{
    static std::array<Asset<Template>, 2 * StyleCount> cache;
    return cache;
}

// Attach and Hit use the component of a loaded template without testing it, and rely on this check
// for that.
bool IsComplete(const Template& candidate)
{
    const auto* effect = candidate.Get<RangedProjectileVfx>();
    return effect != nullptr && effect->body && effect->wake && effect->motes;
}

} // namespace

std::string RangedProjectileVfx::PathOf(RangedProjectileStyle style, bool impact)
{
    // The style's value is the index of its name and is not checked here; Load tests the range
    // before it asks for a path.
    const std::string_view name = EnumNames(style)[static_cast<size_t>(style)];
    return std::string(ResourceRoot) + (impact ? "Impacts/Hit_" : "VFX_") + std::string(name);
}

const Template* RangedProjectileVfx::Load(RangedProjectileStyle style, bool impact)
{
    const auto index = static_cast<size_t>(style);
    if (index >= StyleCount)
        return nullptr;
    Asset<Template>& cached = Cache()[index + (impact ? StyleCount : 0)];
    if (!cached)
    {
        Asset<Template> loaded = LoadAsset<Template>(PathOf(style, impact));
        // Only a complete template is kept. One that is absent or incomplete leaves the slot
        // empty, so the next call tries to load it again.
        if (loaded && IsComplete(*loaded))
            cached = std::move(loaded);
    }
    return cached.get();
}

void RangedProjectileVfx::ResetCache()
{
    Cache().fill(nullptr);
}

RangedProjectileVfx* RangedProjectileVfx::Attach(SceneObject& carrier, RangedProjectileStyle style, int context,
                                                 Vec3 destination)
{
    const Template* flight = Load(style, false);
    // This comes before the carrier's sprites are turned off, so a carrier without a flight effect
    // keeps its own look.
    if (flight == nullptr)
        return nullptr;

    const Vec3 start = carrier.Position();
    SceneObject& object = Instantiate(*flight, start, 0.0f);
    object.SetParent(&carrier, Keep::WorldPlacement);
    auto* effect = object.Get<RangedProjectileVfx>();
    effect->contextId = context;
    effect->bound = true;
    effect->lastPosition = start;
    // Only sprites on the carrier itself are hidden, not those of its children, where the new
    // effect now is.
    for (const auto& component : carrier.Components())
    {
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(component.get()))
            sprite->SetEnabled(false);
    }
    // Nothing has moved yet, so the first sample points the flight at its destination.
    effect->SampleFlight(start, Vec2(destination - start), 0.0f);
    return effect;
}

void RangedProjectileVfx::Advance(Vec3 position, Vec3 destination, float delta)
{
    elapsed += std::max(delta, 0.0f);
    const Vec3 motion = position - lastPosition;
    // Used only when the projectile has hardly moved since the last call; otherwise the true
    // motion sets the direction, which lets the head follow a curve.
    Vec2 direction(destination - position);
    if (LengthSquared(motion) > ShortestMotionSquared)
    {
        // The history holds past positions, newest first. Points within 0.03 units of the newest
        // are skipped, so that slow or short steps do not fill it with a very short path.
        if (historyCount == 0 || LengthSquared(lastPosition - history[0]) > HistorySpacingSquared)
        {
            // Source and target overlap with the target further on, so the copy has to run from
            // the back. When the history is full, the oldest point drops out.
            std::copy_backward(history.begin(), history.end() - 1, history.end());
            history[0] = lastPosition;
            historyCount = std::min(historyCount + 1, HistoryCapacity);
        }
        direction = Vec2(motion);
    }
    SampleFlight(position, direction, elapsed);
    lastPosition = position;
}

// The impact takes over the flight's rotation and combat context. The flight itself is left as it
// is; HideFlight empties it.
void RangedProjectileVfx::Hit(Vec3 position)
{
    const Template* impact = Load(style, true);
    if (impact == nullptr)
        return;
    SceneObject& object = Instantiate(*impact, position, Object().Rotation());
    auto* effect = object.Get<RangedProjectileVfx>();
    effect->contextId = contextId;
    effect->bound = true;
    effect->SampleImpact(0.0f);
}

void RangedProjectileVfx::HideFlight()
{
    // Writing empty buffers clears the particles, but a later Advance would fill them again.
    bodyBuffer.Reset();
    wakeBuffer.Reset();
    moteBuffer.Reset();
    Write();
}

void RangedProjectileVfx::Configure(RangedProjectileStyle newStyle, ParticleSystem* newBody, ParticleSystem* newWake,
                                    ParticleSystem* newMotes, Vec2 newBodySize, float newTrailLength,
                                    bool newImpactOnly)
{
    style = newStyle;
    body = newBody;
    wake = newWake;
    motes = newMotes;
    bodySize = newBodySize;
    trailLength = newTrailLength;
    impactOnly = newImpactOnly;
}

int RangedProjectileVfx::ActiveParticles() const
{
    return LiveParticles(body.Get()) + LiveParticles(wake.Get()) + LiveParticles(motes.Get());
}

void RangedProjectileVfx::OnFrame()
{
    // Flights leave here, as Advance drives them. So does an impact that Hit has not bound, which
    // is neither aged nor destroyed.
    if (!impactOnly || !bound)
        return;
    const GameManager* run = GameManager::Instance();
    // A pause holds the impact, except after the game is over, when it may play out or be removed.
    if (run != nullptr && !run->GameOver() && run->IsBattlePaused())
        return;
    const bool live = run != nullptr && run->IsCombatContextCurrent(contextId);
    // The test uses the age before this frame's step, so the last sample may lie past the
    // duration. It is clamped there and drawn fully faded, and the object goes on the next frame.
    if (live && elapsed < ImpactDuration)
        SampleImpact(elapsed + Clock::Get().DeltaTime());
    else
        Object().Destroy();
}

void RangedProjectileVfx::SampleFlight(Vec3 position, Vec2 direction, float time)
{
    elapsed = time;
    // Position and rotation must be set before the wake is built, because PathPointBehind converts
    // world points with this object's transform.
    Object().SetPosition(position);
    // A direction this short has no usable angle, so the former rotation stays.
    if (LengthSquared(direction) > ShortestMotionSquared)
        Object().SetRotation(AngleOf(direction));

    bodyBuffer.Reset();
    bodyBuffer.Add({}, bodySize, Faint(1.0f), 0.0f, 1);
    if (style == RangedProjectileStyle::RicochetStorm)
        bodyBuffer.Add(SecondHeadOffset, SecondHeadScale * bodySize, Faint(SecondHeadAlpha), 0.0f, 2);

    const bool fire = style == RangedProjectileStyle::FireBolt;
    const Wobble& wobble = WobbleOf(style);
    // The wake grows out of the head instead of appearing at full length: after 0.05 seconds it
    // reaches 14 * 0.05 + 0.04 = 0.74 units, if the trail length allows that.
    const float reach = std::min(trailLength, WakeGrowth * time + FirstWakeReach);
    const float width = fire ? 0.32f : 0.12f;
    wakeBuffer.Reset();
    for (int index = 0; index < WakeCount; ++index)
    {
        // Runs from 0 at the head to 1 at the tail.
        const float f = static_cast<float>(index) / static_cast<float>(WakeCount - 1);
        Vec2 point = PathPointBehind(position, f * reach);
        // Weighted by f, so the wake stays joined to the head and swings most at its tail.
        point.y += f * wobble.amplitude * std::sin(wobble.phase(time, index));
        // Tapers to 12% of the width at the tail, from 0.12 to 0.0144 for styles other than fire.
        // The opacity falls from 0.58 to 0 on the way.
        const float height = width * (1.0f - 0.88f * f);
        wakeBuffer.Add(point, {2.3f * height, height}, Faint(0.58f * std::pow(1.0f - f, 1.5f)), 0.0f,
                       static_cast<uint32_t>(index + 1));
    }

    const float pace = fire ? 1.8f : 1.3f;
    const float scatter = fire ? 0.21f : 0.11f;
    const float moteSize = style == RangedProjectileStyle::IceShard ? 0.085f : 0.055f;
    const float stretch = IsElectric(style) ? 3.0f : 1.5f;
    moteBuffer.Reset();
    for (int index = 0; index < MoteCount; ++index)
    {
        const auto j = static_cast<float>(index);
        // Each mote drifts from head to tail and starts over, a little ahead of the one before it.
        // For fire at 0.5 seconds mote 0 is at 0.9, while mote 1 has come to 1.017 and wrapped to
        // 0.017. The opacity is 0 at the tail, which hides the jump.
        const float p = Clamp01(Fraction(pace * time + 0.117f * j));
        const Vec2 point{-p * trailLength, std::sin(3.0f * time + 2.399f * j) * (0.035f + scatter * p)};
        const float height = moteSize * (1.0f - 0.7f * p);
        moteBuffer.Add(point, {stretch * height, height}, Faint(0.75f * (1.0f - p)), 37.0f * j,
                       static_cast<uint32_t>(index + 1));
    }
    Write();
}

Vec2 RangedProjectileVfx::PathPointBehind(Vec3 position, float distance) const
{
    // With fewer than two past points there is no path to follow yet, so the wake lies straight
    // behind the head.
    if (historyCount < 2)
        return {-distance, 0.0f};

    Vec3 start = position;
    float before = 0.0f;
    // Walks back from the head through the history, with the length covered so far in before. For
    // segments of 0.3 and 0.4 and a distance of 0.5, the second is chosen and the point lies (0.5
    // - 0.3) / 0.4 = 0.5 along it.
    for (int index = 0; index < historyCount; ++index)
    {
        const Vec3 end = history[static_cast<size_t>(index)];
        const float length = Distance(start, end);
        if (before + length >= distance || index == historyCount - 1)
        {
            // A distance beyond the whole history is clamped to its oldest point. The lower bound
            // on the length avoids a division by zero when two points coincide.
            const float along = Clamp01((distance - before) / std::max(length, 0.0001f));
            return Vec2(Object().InverseTransformPoint(Lerp(start, end, along)));
        }
        before += length;
        start = end;
    }
    return {};
}

void RangedProjectileVfx::SampleImpact(float time)
{
    elapsed = time;
    // At half the duration the body is 0.44 wide with opacity 0.25, and the wake 0.48 wide with
    // opacity 0.225.
    const float p = Clamp01(time / ImpactDuration);
    const float a = 1.0f - p;

    bodyBuffer.Reset();
    bodyBuffer.Add({}, Vec2(0.28f + 0.32f * p), Faint(a * a), 0.0f, 1);
    wakeBuffer.Reset();
    wakeBuffer.Add({}, Vec2(0.12f + 0.72f * p), Faint(0.45f * a), 0.0f, 1);
    moteBuffer.Reset();
    for (int index = 0; index < MoteCount; ++index)
    {
        // Turning by the golden angle each time spreads the motes around the centre without two
        // sharing a direction.
        const float angle = GoldenAngle * static_cast<float>(index);
        // The remainders by 4 and 3 vary reach and width out of step, so the burst looks uneven.
        // Mote 5 has a full reach of 0.22 + 0.06 = 0.28 and a starting width of 0.12 + 0.16 =
        // 0.28.
        const float reach = p * (0.22f + 0.06f * static_cast<float>(index % 4));
        const float width = a * (0.12f + 0.08f * static_cast<float>(index % 3));
        moteBuffer.Add(reach * Vec2(std::cos(angle), std::sin(angle)), {width, 0.035f * a}, Faint(a),
                       -angle * RadiansToDegrees, static_cast<uint32_t>(index + 1));
    }
    Write();
}

void RangedProjectileVfx::Write()
{
    bodyBuffer.WriteTo(body.Get());
    wakeBuffer.WriteTo(wake.Get());
    moteBuffer.WriteTo(motes.Get());
}

// Lists just what Configure sets. The age, context, binding and history belong to a single shot
// and are left out.
void RangedProjectileVfx::Describe(Fields& fields)
{
    fields("style", style);
    fields("body", body);
    fields("wake", wake);
    fields("motes", motes);
    fields("bodySize", bodySize);
    fields("trailLength", trailLength);
    fields("impactOnly", impactOnly);
}

} // namespace Keepstone
