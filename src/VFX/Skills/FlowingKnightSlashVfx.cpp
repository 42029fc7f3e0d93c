/*
 * Poses slashes as a pure function of their age, so no pose depends on the one before. Play
 * instantiates the template, fills in its state, lists it in Active and samples it once.
 * AdvanceFor then ages the listed slashes of one hero and either samples or stops them.
 * OnLateFrame also stops a slash whose owner is no longer valid, even when nobody ages it. Stop,
 * OnDisable and OnDestroy all take the slash off the shared list.
 */
#include "VFX/Skills/FlowingKnightSlashVfx.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"

#include <cmath>
#include <string>

namespace Keepstone
{
namespace
{

constexpr PropertyId TintId = "_TintColor";
constexpr PropertyId CoreId = "_CoreColor";

constexpr Vec3 Lift{0.0f, 0.3f, -0.02f};
/// Seconds over which a slash pops in.
constexpr float PopIn = 0.022f;
constexpr float BaseTurn = 44.0f;
constexpr float Sweep = 35.0f;
constexpr float SweepLead = 12.0f;
constexpr float ChaseTurn = 34.0f;
constexpr float GoldenTurn = 137.508f;

constexpr Color WhiteCore{1.38f, 1.34f, 1.15f, 1.0f};
constexpr Color GoldSlash{1.0f, 0.79f, 0.4f};
constexpr Color BlueSlash{0.66f, 0.85f, 1.0f};
constexpr Color EchoTint{0.28f, 0.62f, 1.0f};
constexpr Color EchoCore{0.53f, 0.85f, 1.22f, 1.0f};
constexpr Color CrossTint{0.62f, 0.84f, 1.0f};
constexpr Color ChaseTint{0.52f, 0.81f, 1.0f};
constexpr Color ChaseCore{1.45f, 1.54f, 1.5f, 1.0f};
constexpr Color HaloTint{0.27f, 0.6f, 1.0f};
constexpr Color HaloCore{0.54f, 0.92f, 1.3f, 1.0f};
constexpr Color FlashTint{1.0f, 0.89f, 0.65f};
constexpr Color CoolMote{0.51f, 0.8f, 1.0f};
constexpr Color Spark{1.0f, 0.86f, 0.58f};

/// Every live slash of every hero.
std::vector<Handle<FlowingKnightSlashVfx>>& Active()
{
    static std::vector<Handle<FlowingKnightSlashVfx>> active;
    return active;
}

// The hero must be enabled, belong to the current combat context and be listed among the run's
// heroes. The null tests come first because the later ones dereference both pointers.
bool IsValidOwner(const HeroUnit* hero, int context)
{
    const GameManager* run = GameManager::Instance();
    if (hero == nullptr || !hero->IsActiveAndEnabled() || run == nullptr || !run->IsCombatContextCurrent(context))
        return false;
    return std::ranges::any_of(run->Heroes(), [hero](const Handle<HeroUnit>& listed) { return listed.Get() == hero; });
}

/// Walks the list from its end, dropping entries whose slash is gone, so that slashes may leave while it is walked.
template <typename Visit>
void ForEachActive(Visit visit)
{
    auto& active = Active();
    // The index is signed so that the loop can end at -1. Going backwards, an erased entry shifts
    // only entries already visited.
    for (auto index = std::ssize(active) - 1; index >= 0; --index)
    {
        // A visit may remove more than its own entry, which can leave the index past the new end.
        if (index >= std::ssize(active))
            continue;
        FlowingKnightSlashVfx* slash = active[static_cast<size_t>(index)].Get();
        if (slash == nullptr)
            active.erase(active.begin() + index);
        else
            visit(*slash);
    }
}

} // namespace

void FlowingKnightSlashVfx::Play(HeroUnit& hero, Vec3 position, int strikeIndex, bool chase, int context)
{
    if (!IsValidOwner(&hero, context))
        return;
    const Asset<Template> source = LoadAsset<Template>(ResourcePath);
    if (!source)
        return;

    SceneObject& object = Instantiate(*source, position + Lift, 0.0f);
    object.SetName(chase ? "Knight_LightChase" : "Knight_FlowingSlash_" + std::to_string(strikeIndex + 1));
    auto* effect = object.Get<FlowingKnightSlashVfx>();
    if (effect == nullptr)
    {
        object.Destroy();
        return;
    }

    const int index = Clamp(strikeIndex, 0, Finisher);
    // Measured from the position before Lift is added, so the lift does not tilt the aim. A strike
    // exactly on the hero gives atan2(0, 0), an angle of 0.
    const Vec2 aim(position - hero.Position());
    effect->owner = hero;
    effect->contextId = context;
    effect->strikeIndex = index;
    effect->chase = chase;
    effect->elapsed = 0.0f;
    effect->lifetime = chase ? ChaseLifetime : index >= Finisher ? FinisherLifetime : StrikeLifetime;
    effect->angle = std::atan2(aim.y, aim.x) * RadiansToDegrees;
    effect->handedness = index % 2 == 1 ? -1.0f : 1.0f;
    effect->playing = true;
    Active().emplace_back(effect);
    // Posed at once, at age 0, so the slash does not depend on a first AdvanceFor to replace the
    // template's own pose.
    effect->Sample();
}

void FlowingKnightSlashVfx::AdvanceFor(HeroUnit& hero, float delta)
{
    const GameManager* run = GameManager::Instance();
    ForEachActive([&](FlowingKnightSlashVfx& slash) {
        if (slash.owner.Get() != &hero)
            return;
        if (!IsValidOwner(&hero, slash.contextId))
        {
            slash.Stop();
            return;
        }
        // The run needs no null test here: IsValidOwner has already refused a missing one.
        if (run->IsBattlePaused())
            return;
        // A negative delta counts as 0, so a slash never grows younger.
        slash.elapsed = std::min(slash.lifetime, slash.elapsed + std::max(delta, 0.0f));
        if (slash.elapsed < slash.lifetime)
            slash.Sample();
        else
            slash.Stop();
    });
}

void FlowingKnightSlashVfx::StopFor(HeroUnit& hero)
{
    ForEachActive([&](FlowingKnightSlashVfx& slash) {
        if (slash.owner.Get() == &hero)
            slash.Stop();
    });
}

int FlowingKnightSlashVfx::ActiveCount()
{
    int count = 0;
    ForEachActive([&](const FlowingKnightSlashVfx&) { ++count; });
    return count;
}

void FlowingKnightSlashVfx::Stop()
{
    // Leave may run again from OnDisable or OnDestroy; erasing a handle that is no longer listed
    // does nothing.
    playing = false;
    Leave();
    ClearParticles(lightMotes.Get());
    ClearParticles(directionalSparks.Get());
    Object().SetActive(false);
    Object().Destroy();
}

void FlowingKnightSlashVfx::Configure(Renderer* newSlash, Renderer* newEcho, Renderer* newCross, Renderer* newChaseLine,
                                      Renderer* newChaseHalo, Renderer* newImpact, ParticleSystem* motesSystem,
                                      ParticleSystem* sparksSystem)
{
    slash = newSlash;
    echo = newEcho;
    cross = newCross;
    chaseLine = newChaseLine;
    chaseHalo = newChaseHalo;
    impact = newImpact;
    lightMotes = motesSystem;
    directionalSparks = sparksSystem;
}

HeroUnit* FlowingKnightSlashVfx::Owner() const
{
    return owner.Get();
}

int FlowingKnightSlashVfx::ActiveParticleCount() const
{
    return LiveParticles(lightMotes.Get()) + LiveParticles(directionalSparks.Get());
}

void FlowingKnightSlashVfx::OnLateFrame()
{
    // Covers slashes that their hero can no longer age, for example when the owner handle has
    // become null.
    if (playing && !IsValidOwner(owner.Get(), contextId))
        Stop();
}

void FlowingKnightSlashVfx::OnDisable()
{
    playing = false;
    ClearParticles(lightMotes.Get());
    ClearParticles(directionalSparks.Get());
    Leave();
}

void FlowingKnightSlashVfx::OnDestroy()
{
    Leave();
}

void FlowingKnightSlashVfx::Leave()
{
    std::erase(Active(), Handle<FlowingKnightSlashVfx>(this));
}

void FlowingKnightSlashVfx::Sample()
{
    const float p = Clamp01(elapsed / lifetime);
    // The pop-in factor starts at 0.76, not 0, so a slash is already visible at age 0. It reaches
    // 1 after PopIn seconds, while the power term is already falling.
    const float fade = std::pow(1.0f - p, 1.45f) * (0.76f + 0.24f * Clamp01(elapsed / PopIn));
    // Grows from 0.91 to 1.09 and stops growing at p = 1 / 2.4, about 0.42 of the lifetime.
    const float scale = 0.91f + 0.18f * Clamp01(2.4f * p);
    const bool finisher = !chase && strikeIndex == Finisher;
    // Strikes 0, 1 and 2 start from -44, 0 and 44 degrees, and the next three repeat that with the
    // opposite handedness. The finisher, index 5, has base 44 and handedness -1, so it sweeps from
    // angle + 56 to angle + 21.
    const float base = static_cast<float>(strikeIndex % 3 - 1) * BaseTurn;
    const float rotation = angle + base + (Sweep * p - SweepLead) * handedness;
    const float theta = angle - ChaseTurn;
    // Runs from -0.2 to 0.26, so the chase line slides through the centre of the effect along
    // theta.
    const float reach = 0.46f * p - 0.2f;
    const Vec2 chaseAt = reach * DirectionOf(theta);

    SetQuad(slash.Get(), !chase, {}, scale * Vec2(1.84f, 0.74f), rotation,
            (finisher ? GoldSlash : BlueSlash).WithAlpha(fade), WhiteCore);
    SetQuad(echo.Get(), !chase, {-0.065f * handedness, -0.035f}, scale * Vec2(1.94f, 0.8f),
            rotation - 17.0f * handedness, EchoTint.WithAlpha(0.22f * fade), EchoCore);
    SetQuad(cross.Get(), finisher, {}, scale * Vec2(1.78f, 0.13f), rotation + 72.0f, CrossTint.WithAlpha(0.64f * fade),
            WhiteCore);
    SetQuad(chaseLine.Get(), chase, chaseAt, {1.45f, 0.16f}, theta + 180.0f, ChaseTint.WithAlpha(fade), ChaseCore);
    SetQuad(chaseHalo.Get(), chase, chaseAt, {1.63f, 0.29f}, theta + 180.0f, HaloTint.WithAlpha(0.25f * fade),
            HaloCore);
    // Counted in seconds, not in p: the flash is gone after 0.11 s on a finisher and 0.065 s
    // otherwise, and its quad is then disabled.
    const float flash = Clamp01(1.0f - elapsed / (finisher ? 0.11f : 0.065f));
    const float flashSize = chase ? 0.28f : finisher ? 0.38f : 0.32f;
    SetQuad(impact.Get(), flash > 0.0f, {}, Vec2(flashSize), 0.0f, FlashTint.WithAlpha(0.82f * flash), WhiteCore);

    const float life = std::pow(1.0f - p, 1.3f);
    const float t = elapsed;
    const float shrink = 1.0f - 0.72f * std::min(p, 1.0f);
    // At most 16 motes and 12 sparks are added, within the 20 that both buffers are declared with.
    const int moteCount = chase ? 5 : finisher ? 16 : 10;
    motes.Reset();
    for (int index = 0; index < moteCount; ++index)
    {
        const auto i = static_cast<float>(index);
        // Multiples of the golden ratio's fraction spread evenly between 0 and 1: on strike 0,
        // indices 0, 1 and 2 give 0, 0.618 and 0.236. The value depends only on index and strike,
        // so a mote keeps its speed and size from one sample to the next; a random number here
        // would make it jump.
        const float g = Fraction(0.618034f * i + 0.137f * static_cast<float>(strikeIndex));
        const float heading = i * GoldenTurn + theta;
        const float distance = 0.08f + 0.22f * g + (0.45f + 1.8f * g) * t;
        // The spread is flattened to 0.7 in height, then pulled down with the square of the age.
        // At 0.24 s the drop is about 0.06.
        const Vec2 position = distance * Vec2(1.0f, 0.7f) * DirectionOf(heading) - Vec2(0.0f, 1.1f * t * t);
        const float size = (index == 0 ? 0.13f : 0.045f + 0.055f * g) * shrink;
        const bool cool = index % 3 == 0;
        const Color color =
            cool ? CoolMote.WithAlpha(0.9f * life) : Color{1.0f, 0.78f + 0.15f * g, 0.42f + 0.3f * g, life};
        // The last argument stays the same for a given index at every sample. Motes use 1 to 16
        // and sparks 51 to 62, so the two ranges do not meet.
        motes.Add(position, Vec2(size), color, 0.0f, static_cast<uint32_t>(index + 1));
    }

    const int sparkCount = chase ? 4 : finisher ? 12 : 7;
    const float narrow = 1.0f - 0.7f * std::min(p, 1.0f);
    sparks.Reset();
    for (int index = 0; index < sparkCount; ++index)
    {
        const float h = Fraction(0.7548777f * static_cast<float>(index) + 0.19f);
        // Even sparks fly along theta and odd ones the opposite way, each within 38 degrees of
        // that line.
        const float heading = theta + (index % 2 == 1 ? 180.0f : 0.0f) + (h - 0.5f) * 76.0f;
        const float distance = 0.09f + (1.3f + 2.2f * h) * t;
        // Only the length shrinks with age, down to 0.3 of its start; the width stays, so sparks
        // grow stubbier.
        sparks.Add(distance * DirectionOf(heading), {narrow * (0.16f + 0.18f * h), 0.027f + 0.022f * h},
                   Spark.WithAlpha(0.82f * life), -heading, static_cast<uint32_t>(index + 51));
    }
    motes.WriteTo(lightMotes.Get());
    sparks.WriteTo(directionalSparks.Get());
}

void FlowingKnightSlashVfx::SetQuad(Renderer* renderer, bool visible, Vec2 position, Vec2 size, float rotation,
                                    const Color& tint, const Color& core)
{
    if (renderer == nullptr)
        return;
    renderer->SetEnabled(visible);
    if (!visible)
        return;
    SceneObject& quad = renderer->Object();
    quad.SetLocalPosition(Vec3(position, 0.0f));
    quad.SetLocalScale(Vec3(size, 1.0f));
    quad.SetLocalRotation(rotation);
    // One block serves all the quads in turn, so it is emptied before each is filled.
    properties.Clear();
    properties.SetColor(TintId, tint);
    properties.SetColor(CoreId, core);
    renderer->properties = properties;
}

void FlowingKnightSlashVfx::Describe(Fields& fields)
{
    fields("slash", slash);
    fields("echo", echo);
    fields("cross", cross);
    fields("chaseLine", chaseLine);
    fields("chaseHalo", chaseHalo);
    fields("impact", impact);
    fields("lightMotes", lightMotes);
    fields("directionalSparks", directionalSparks);
}

} // namespace Keepstone
