/*
 * Turns a moment of the cast into a complete pose. Play makes an instance from the cached
 * template, binds it to its caster and combat context, and poses it at the start. Each Sample
 * finds the current round and the share of it that has passed, poses the ring and has SampleArrow
 * pose the arrows and fill three shared buffers, which then go to the particle systems. Pulse only
 * records a landing, and a bound effect ends itself once its caster or context is no longer valid.
 */
#include "VFX/Skills/PhantomArrowRainVfx.h"

#include "Engine/Base/Log.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Scene/Template.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"

#include <cmath>

namespace Keepstone
{
namespace
{

constexpr PropertyId OpacityId = "_Opacity";
/// The rain strikes when its arrows are seen to land.
constexpr int Rounds = HeroUnit::ArrowRainRounds;
constexpr float Landing = HeroUnit::ArrowRainImpactFraction;
/// Everything fades out over this last share of the rain.
constexpr float FadeFrom = 0.92f;
// Seconds, unlike FadeFrom, so the ring comes in equally fast in a short and a long rain.
constexpr float RingFadeIn = 0.12f;
constexpr float RingOpacity = 0.55f;
constexpr float RoundTurn = 37.0f;
constexpr float SparkTurnPerRound = 0.37f;
constexpr float FifthTurn = 1.256637f;
/// Landings within this of a round's landing count as on it, so that rounding never hides an impact.
constexpr float LandingTolerance = 0.00001f;
// A share of a round, not seconds, as are RippleGrowth and the spans given to Decay in
// SampleArrow.
constexpr float ImpactLife = 0.34f;
constexpr float RippleGrowth = 0.3f;
constexpr float FaintestParticle = 0.001f;
constexpr float FaintestRenderer = 0.001f;
/// The arrows fall leaning this far to the left for every unit of height.
constexpr float Lean = 0.21256f;
// A tenth of Upstream, the near-unit vector back along the fall. Both follow from Lean (0.208 /
// 0.978 is about 0.2127), so a new Lean needs new values here too.
constexpr Vec2 HeadGlowOffset{-0.0208f, 0.0978f};
constexpr Vec2 Upstream{-0.208f, 0.978f};

constexpr Color HeadGlow{0.68f, 0.94f, 1.0f};
constexpr Color Mote{0.38f, 0.84f, 1.0f};
constexpr Color ImpactGlow{0.54f, 0.89f, 1.0f};
constexpr Color Ripple{0.45f, 0.84f, 0.91f};
constexpr Color ColdSpark{0.65f, 0.94f, 1.0f};
constexpr Color WarmSpark{1.0f, 0.78f, 0.35f};

Asset<Template>& Cached()
{
    static Asset<Template> cache;
    return cache;
}

/// 1 for every t at or below 0, falling to 0 at t = span.
float Decay(float t, float span)
{
    return 1.0f - Clamp01(t / span);
}

template <size_t Capacity>
void AddVisible(PosedParticles<Capacity>& buffer, Vec2 position, Vec2 size, Color color, float alpha, float rotation,
                int seed)
{
    if (alpha <= FaintestParticle)
        return;
    buffer.Add(position, size, color.WithAlpha(alpha), rotation, static_cast<uint32_t>(seed + 1));
}

} // namespace

void PhantomArrowRainVfx::Arrow::Describe(Fields& fields)
{
    fields("flight", flight);
    fields("body", body);
    fields("trail", trail);
    fields("impact", impact);
    fields("flash", flash);
    fields("ground", ground);
}

PhantomArrowRainVfx* PhantomArrowRainVfx::Play(HeroUnit& caster, Vec3 center, float radius, float duration,
                                               int combatContext)
{
    Asset<Template>& cached = Cached();
    if (!cached)
        cached = LoadAsset<Template>(ResourcePath);
    // The component is checked on the template because the instance's is used below without a null
    // check.
    if (!cached || cached->Get<PhantomArrowRainVfx>() == nullptr)
    {
        Log::Warning("[ArrowRain] Missing authored arrow-rain prefab: "
                     "VFX/HeroSkills/PhantomArrowRain/VFX_PhantomArcher_ArrowRain");
        return nullptr;
    }

    auto* effect = Instantiate(*cached, center, 0.0f).Get<PhantomArrowRainVfx>();
    effect->owner = caster;
    effect->contextId = combatContext;
    effect->bound = true;
    effect->playing = true;
    effect->Sample(0.0f, duration, radius);
    return effect;
}

void PhantomArrowRainVfx::ResetCache()
{
    Cached() = nullptr;
}

void PhantomArrowRainVfx::Sample(float sampleElapsed, float duration, float radius)
{
    const float length = std::max(duration, MinDuration);
    const float time = Clamp(sampleElapsed, 0.0f, length);
    elapsed = particleSampleTime = time;

    const float roundLength = length / static_cast<float>(Rounds);
    const float rounds = time / roundLength;
    // At the very end rounds equals Rounds; the limit keeps the last round with u = 1 instead of
    // starting another. With four rounds in 2 s, 1.3 s gives 2.6: round 2, u = 0.6.
    const int round = std::min(FloorToInt(rounds), Rounds - 1);
    const float u = rounds - static_cast<float>(round);
    // Stays 1 until 92% of the rain, then eases to 0: in a rain of 2 s the fade begins at 1.84 s
    // and is half done at 1.92 s.
    const float fade = 1.0f - SmoothStep(Clamp01((time / length - FadeFrom) / (1.0f - FadeFrom)));

    if (LineRenderer* ring = boundary.Get())
    {
        ring->Object().SetLocalScale(radius / authoredRadius);
        SetOpacity(ring, fade * Clamp01(time / RingFadeIn) * RingOpacity);
    }

    // Add appends, so the last sample's particles must go first. The buffers are written even when
    // empty, which removes what the systems still show.
    glowBuffer.Reset();
    sparkBuffer.Reset();
    rippleBuffer.Reset();
    for (int index = 0; index < std::ssize(arrows); ++index)
        SampleArrow(index, arrows[static_cast<size_t>(index)], u, round, fade, radius);
    glowBuffer.WriteTo(flightGlow.Get());
    sparkBuffer.WriteTo(impactSparks.Get());
    rippleBuffer.WriteTo(impactRipples.Get());
}

void PhantomArrowRainVfx::SampleArrow(int index, const Arrow& arrow, float u, int round, float fade, float radius)
{
    SceneObject* flight = arrow.flight.Get();
    if (flight == nullptr)
        return;

    const auto i = static_cast<float>(index);
    const float t = u - Landing;
    const float tp = std::max(t, 0.0f);
    const float delay = 0.04f + 0.025f * static_cast<float>(index % 5);
    const float appear = Clamp01((u - delay) / 0.05f);
    // Arrows start 0.04 to 0.14 into the round but all end their fall at Landing, so later ones
    // have less time to fall. Landing has to stay above 0.14, or this span is no longer positive.
    const float fall = Clamp01((u - delay) / (Landing - delay));
    // The square makes the arrow speed up: halfway through its fall, one that starts at 3.5 is
    // still at 2.625.
    const float height = (1.0f - fall * fall) * (3.5f + 0.24f * static_cast<float>(index % 3));

    const Vec2 ground = radius * Rotated(arrow.ground, RoundTurn * static_cast<float>(round));
    const Vec2 flying{ground.x - Lean * height, ground.y + height};
    flight->SetLocalPosition(Vec3(flying, 0.0f));
    if (SceneObject* impact = arrow.impact.Get())
        impact->SetLocalPosition(Vec3(ground, 0.0f));

    const bool landed = t >= -LandingTolerance;
    SetOpacity(arrow.body.Get(), fade * Decay(t, 0.14f) * appear);
    SetOpacity(arrow.trail.Get(), fade * 0.82f * Decay(t, 0.065f) * appear * (0.48f + 0.52f * fall));
    // Decay is 1 before the landing too, so without the check the flash would shine during the
    // whole flight.
    SetOpacity(arrow.flash.Get(), landed ? fade * 0.9f * Decay(t, 0.12f) : 0.0f);
    if (fade <= 0.0f)
        return;

    if (!landed && u >= delay)
    {
        AddVisible(glowBuffer, flying + HeadGlowOffset, Vec2(0.27f), HeadGlow, fade * 0.7f * appear, 0.0f, 4 * index);
        for (int j = 1; j <= 2; ++j)
        {
            const auto jf = static_cast<float>(j);
            // Each mote runs up the trail 3.6 times a round while it shrinks and fades; for j = 1
            // it goes from 0.84 to 1.39 units behind the arrow. The index and j terms keep the
            // motes out of step.
            const float w = Clamp01(Fraction(3.6f * u + 0.173f * i + 0.29f * jf));
            const Vec2 position = flying + (0.5f + 0.34f * jf + 0.55f * w) * Upstream +
                                  Vec2(0.06f * std::sin(2.1f * i + 4.8f * jf), 0.0f);
            AddVisible(glowBuffer, position, Vec2(0.12f - 0.085f * w), Mote, fade * appear * (1.0f - w) * 0.58f, 0.0f,
                       4 * index + j);
        }
        return;
    }
    // Ends here both for an arrow still waiting for its delay and for an impact that has run out.
    if (!landed || t >= ImpactLife)
        return;

    const float decay = Decay(tp, ImpactLife);
    const float ripple = 0.24f + 0.64f * Clamp01(tp / RippleGrowth);
    AddVisible(glowBuffer, ground, {0.46f + 0.8f * tp, 0.32f + 0.55f * tp}, ImpactGlow, 0.6f * decay * decay * fade,
               0.0f, 4 * index);
    AddVisible(rippleBuffer, ground, {ripple, 0.48f * ripple}, Ripple, 0.38f * decay * fade, 0.0f, index);
    const float swell = 0.5f + 0.5f * decay;
    for (int j = 0; j < 5; ++j)
    {
        const float angle =
            SparkTurnPerRound * static_cast<float>(round) + GoldenAngle * i + FifthTurn * static_cast<float>(j);
        const Vec2 way{std::cos(angle), 0.55f + 0.58f * std::sin(angle)};
        // The remainder of 3 * j by 5 differs for each j, so the five sparks of an impact all fly
        // at different speeds, from 2.0 to 2.88.
        const float travel = tp * (2.0f + 0.22f * static_cast<float>((index + 3 * j) % 5));
        const Vec2 position{ground.x + travel * way.x, ground.y + travel * way.y - 2.2f * tp * tp};
        const Vec2 size{(0.27f + 0.07f * static_cast<float>(j % 2)) * swell, 0.075f * swell};
        // Negated because atan2 counts counter-clockwise and particles turn clockwise. It follows
        // the launch direction, not the later bend of the path.
        const float rotation = -std::atan2(way.y, way.x) * RadiansToDegrees;
        AddVisible(sparkBuffer, position, size, j % 3 == 0 ? ColdSpark : WarmSpark, 0.82f * decay * fade, rotation,
                   5 * index + j);
    }
}

void PhantomArrowRainVfx::Pulse(int round)
{
    // The last round starts at -1, so round 0 counts; a repeated or older round is ignored. The
    // time comes from the latest Sample, so the landing has to be sampled before its pulse.
    if (!playing || round <= lastImpactRound)
        return;
    lastImpactElapsed = elapsed;
    ++impactCount;
    lastImpactRound = round;
}

void PhantomArrowRainVfx::Stop()
{
    playing = false;
    bound = false;
    ClearAllParticles();
    Object().SetActive(false);
    Object().Destroy();
}

void PhantomArrowRainVfx::Configure(std::vector<Arrow> newArrows, LineRenderer* newBoundary, float radius)
{
    arrows = std::move(newArrows);
    boundary = newBoundary;
    authoredRadius = std::max(radius, MinRadius);
}

void PhantomArrowRainVfx::ConfigureParticles(ParticleSystem* glow, ParticleSystem* sparks, ParticleSystem* ripples)
{
    flightGlow = glow;
    impactSparks = sparks;
    impactRipples = ripples;
}

int PhantomArrowRainVfx::ActiveParticleCount() const
{
    return LiveParticles(flightGlow.Get()) + LiveParticles(impactSparks.Get()) + LiveParticles(impactRipples.Get());
}

void PhantomArrowRainVfx::OnCreate()
{
    // A loaded effect has not been through Configure, and Sample divides by this radius.
    authoredRadius = std::max(authoredRadius, MinRadius);
    if (std::ssize(arrows) > MaxArrows)
        arrows.resize(MaxArrows);
}

void PhantomArrowRainVfx::OnLateFrame()
{
    // Only Play binds, so an effect posed without a caster is not stopped here.
    if (bound && !IsOwnerValid())
        Stop();
}

void PhantomArrowRainVfx::OnDisable()
{
    playing = false;
    ClearAllParticles();
}

bool PhantomArrowRainVfx::IsOwnerValid() const
{
    const HeroUnit* hero = owner.Get();
    const GameManager* run = GameManager::Instance();
    return hero != nullptr && hero->IsActiveAndEnabled() && run != nullptr && run->IsCombatContextCurrent(contextId);
}

void PhantomArrowRainVfx::SetOpacity(Renderer* renderer, float opacity)
{
    if (renderer == nullptr)
        return;
    const bool shown = opacity > FaintestRenderer;
    renderer->SetEnabled(shown);
    if (!shown)
        return;
    // One block serves every renderer in turn, hence the Clear. The assignment replaces the
    // renderer's whole block, so nothing else set there survives.
    properties.Clear();
    properties.SetFloat(OpacityId, Clamp01(opacity));
    renderer->properties = properties;
}

void PhantomArrowRainVfx::ClearAllParticles()
{
    ClearParticles(flightGlow.Get());
    ClearParticles(impactSparks.Get());
    ClearParticles(impactRipples.Get());
}

void PhantomArrowRainVfx::Describe(Fields& fields)
{
    fields("arrows", arrows);
    fields("boundary", boundary);
    fields("authoredRadius", authoredRadius);
    fields("flightGlow", flightGlow);
    fields("impactSparks", impactSparks);
    fields("impactRipples", impactRipples);
}

} // namespace Keepstone
