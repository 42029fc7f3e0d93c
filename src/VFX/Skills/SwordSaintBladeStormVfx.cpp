/*
 * Runs one storm from a single clock. While it plays, each unpaused frame advances elapsed, moves
 * the storm onto its owner and redraws the look from elapsed and pulseBoost; Play resets that
 * state and draws the first frame itself. Line widths are rebuilt from captured base widths, not
 * scaled in place, so the capture has to come before the first draw. The storm leaves through
 * StopAndReturnToPool, which calls the release callback, or through OnDisable, which drops it.
 */
#include "VFX/Skills/SwordSaintBladeStormVfx.h"

#include "Engine/Base/Clock.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Resources/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Run/GameManager.h"
#include "VFX/Skills/SwordSaintBladeStormArcLayer.h"

#include <span>
#include <utility>

namespace Keepstone
{
namespace
{

// The core glows faintly from the start, brightens through the gather and then rests until a pulse flares it.
constexpr float CoreGatherBase = 0.06f;
constexpr float CoreRest = 0.38f;
constexpr float CoreFlare = 0.62f;
constexpr float ArcFinishSwell = 0.12f;
constexpr float ArcPulseSwell = 0.045f;
constexpr float CoreGlowBaseScale = 0.72f;
constexpr float CoreGlowSwell = 0.4f;
/// The blades come in over this span, after a moment's delay.
constexpr float ArcRevealDelay = 0.03f;
constexpr float ArcRevealTime = 0.3f;
constexpr float ArcPulseShine = 0.28f;
constexpr float ArcPulseSpeedUp = 0.15f;

template <typename T>
void ForEach(const std::vector<Handle<T>>& handles, auto&& act)
{
    for (const Handle<T>& handle : handles)
    {
        if (T* item = handle.Get())
            act(*item);
    }
}

void Capture(const std::vector<Handle<LineRenderer>>& lines, std::vector<float>& widths)
{
    // Equal sizes mean the widths were captured before. Reading them again would take values that
    // SetWidths has already scaled as the base, and the lines would drift from play to play. An
    // empty handle keeps width 0.
    if (widths.size() == lines.size())
        return;
    widths.assign(lines.size(), 0.0f);
    for (size_t index = 0; index < lines.size(); ++index)
    {
        if (const LineRenderer* line = lines[index].Get())
            widths[index] = line->widthMultiplier;
    }
}

void SetWidths(const std::vector<Handle<LineRenderer>>& lines, std::span<const float> widths, float radius,
               float visibility)
{
    for (size_t index = 0; index < lines.size() && index < widths.size(); ++index)
    {
        if (LineRenderer* line = lines[index].Get())
        {
            line->SetEnabled(visibility > SwordSaintBladeStormArcLayer::HiddenVisibility);
            line->widthMultiplier = widths[index] * radius * visibility;
        }
    }
}

} // namespace

void SwordSaintBladeStormVfx::Play(SceneObject* owner, float stormRadius, float requestedDuration,
                                   ReleaseCallback onFinished)
{
    followTarget = owner != nullptr ? Handle<SceneObject>(*owner) : Handle<SceneObject>();
    // At least 0.5 s leaves 0.25 s after FinishStart, so RefreshVisuals does not divide by zero
    // when it works out the fade.
    duration = std::max(requestedDuration, ShortestDuration);
    radius = std::max(stormRadius, SmallestRadius);
    releaseCallback = std::move(onFinished);
    elapsed = pulseBoost = 0.0f;
    finishStarted = false;
    playing = true;
    Object().SetActive(true);

    SceneObject* visual = visualRoot ? visualRoot.Get() : &Object();
    visual->SetLocalScale(radius);
    if (SceneObject* arcs = rotatingBladeArcs.Get())
    {
        arcs->SetLocalScale(1.0f);
        // Pulses add their kicks to the current angles, so without this a reused storm would start
        // where the last play left the rings.
        arcs->SetLocalAngles(authoredArcAngles);
    }
    if (SceneObject* glow = coreGlowRoot.Get())
        glow->SetLocalScale(1.0f);

    Object().SetLocalAngles({});
    Follow();
    // Does nothing once the widths are held. For layers that came through Describe this is the
    // capture, and it must precede RefreshVisuals, which overwrites the multipliers.
    RecaptureBaseWidths();

    for (const auto* group : {&ambientParticles, &corePulseParticles, &areaPulseParticles})
        ForEach(*group, [](ParticleSystem& system) { system.Clear(ParticleScope::WithChildren); });
    ForEach(ambientParticles, [](ParticleSystem& system) { system.Play(ParticleScope::WithChildren); });
    ForEach(corePulseParticles, [](ParticleSystem& system) { system.Restart(ParticleScope::WithChildren); });

    ForEach(arcLayers, [this](SwordSaintBladeStormArcLayer& layer) { layer.Begin(radius); });
    // A zero step sets widths and scales for time 0 at once, so nothing left from an earlier play
    // shows before the next OnFrame.
    RefreshVisuals(0.0f);
}

void SwordSaintBladeStormVfx::PlayDamagePulse(int pulseIndex)
{
    if (!playing)
        return;
    pulseBoost = 1.0f;
    for (const auto* group : {&corePulseParticles, &areaPulseParticles})
        ForEach(*group, [](ParticleSystem& system) { system.Restart(ParticleScope::WithChildren); });
    if (SceneObject* arcs = rotatingBladeArcs.Get())
    {
        Vec3 angles = arcs->LocalAngles();
        // Pulses 0 and 1 turn the rings by +13 and then -17 degrees, a net -4 for the pair.
        // Comparing with 0 also catches negative odd indices, whose remainder is -1.
        angles.z += pulseIndex % 2 != 0 ? OddPulseKick : EvenPulseKick;
        arcs->SetLocalAngles(angles);
    }
}

void SwordSaintBladeStormVfx::StopAndReturnToPool()
{
    // A storm already put away is neither playing nor active, so a repeated call ends here.
    if (!playing && !Object().IsActiveSelf())
        return;
    playing = false;
    followTarget = {};
    StopEverything();
    // The callback is moved to a local before it runs. The pool deactivates the storm inside it,
    // and OnDisable clearing releaseCallback then cannot destroy the function being executed.
    if (ReleaseCallback callback = std::exchange(releaseCallback, {}))
        callback(*this);
}

void SwordSaintBladeStormVfx::Configure(Handle<SceneObject> visual, Handle<SceneObject> bladeArcs,
                                        Handle<SceneObject> coreGlow, std::vector<Handle<LineRenderer>> groundRange,
                                        std::vector<Handle<LineRenderer>> windPressure,
                                        std::vector<Handle<LineRenderer>> coreGlowLines,
                                        std::vector<Handle<SwordSaintBladeStormArcLayer>> layers,
                                        std::vector<Handle<ParticleSystem>> ambient,
                                        std::vector<Handle<ParticleSystem>> corePulse,
                                        std::vector<Handle<ParticleSystem>> areaPulse)
{
    visualRoot = visual;
    rotatingBladeArcs = bladeArcs;
    coreGlowRoot = coreGlow;
    groundRangeSegments = std::move(groundRange);
    windPressureSegments = std::move(windPressure);
    coreGlowSegments = std::move(coreGlowLines);
    arcLayers = std::move(layers);
    ambientParticles = std::move(ambient);
    corePulseParticles = std::move(corePulse);
    areaPulseParticles = std::move(areaPulse);
    if (SceneObject* arcs = rotatingBladeArcs.Get())
        authoredArcAngles = arcs->LocalAngles();
    // Emptied because Capture skips lists whose size is unchanged; new lines of the same count
    // would otherwise keep the old widths.
    groundBaseWidths.clear();
    windBaseWidths.clear();
    coreBaseWidths.clear();
    RecaptureBaseWidths();
}

void SwordSaintBladeStormVfx::Describe(Fields& fields)
{
    fields("visualRoot", visualRoot);
    fields("rotatingBladeArcs", rotatingBladeArcs);
    fields("coreGlowRoot", coreGlowRoot);
    fields("groundRangeSegments", groundRangeSegments);
    fields("windPressureSegments", windPressureSegments);
    fields("coreGlowSegments", coreGlowSegments);
    fields("arcLayers", arcLayers);
    fields("ambientParticles", ambientParticles);
    fields("corePulseParticles", corePulseParticles);
    fields("areaPulseParticles", areaPulseParticles);
}

void SwordSaintBladeStormVfx::OnCreate()
{
    if (const SceneObject* arcs = rotatingBladeArcs.Get())
        authoredArcAngles = arcs->LocalAngles();
}

void SwordSaintBladeStormVfx::OnFrame()
{
    if (!playing)
        return;
    // Checked before the pause, so a storm whose target is gone is handed back even while the
    // battle stands still.
    if (!followTarget || followTarget->IsDestroyed())
    {
        StopAndReturnToPool();
        return;
    }
    if (const GameManager* run = GameManager::Instance(); run != nullptr && run->IsBattlePaused())
        return;

    const float deltaTime = Clock::Get().DeltaTime();
    elapsed += deltaTime;
    Follow();

    // finishStarted lets this run once per play. Only emission stops, so particles already born
    // can live out their time while the lines fade.
    if (!finishStarted && elapsed >= FinishStart())
    {
        finishStarted = true;
        for (const auto* group : {&ambientParticles, &areaPulseParticles})
            ForEach(*group, [](ParticleSystem& system) { system.StopEmitting(ParticleScope::WithChildren); });
        ForEach(arcLayers, [](SwordSaintBladeStormArcLayer& layer) { layer.StopReplaying(); });
    }
    pulseBoost = MoveTowards(pulseBoost, 0.0f, deltaTime / PulseFade);
    RefreshVisuals(deltaTime);
}

void SwordSaintBladeStormVfx::OnDisable()
{
    playing = false;
    followTarget = {};
    releaseCallback = {};
    StopEverything();
}

void SwordSaintBladeStormVfx::Follow()
{
    if (const SceneObject* target = followTarget.Get(); target != nullptr && !target->IsDestroyed())
        Object().SetPosition(target->Position());
}

void SwordSaintBladeStormVfx::RecaptureBaseWidths()
{
    Capture(groundRangeSegments, groundBaseWidths);
    Capture(windPressureSegments, windBaseWidths);
    Capture(coreGlowSegments, coreBaseWidths);
}

void SwordSaintBladeStormVfx::RefreshVisuals(float deltaTime)
{
    const float finishStart = FinishStart();
    const float gather = SmoothStep(Clamp01(elapsed / GatherEnd));
    // For a duration of 2 the fade starts at 1.75; at 1.875 it is halfway and out is 0.5. Past the
    // duration the clamp holds out at 0, so a storm not yet stopped stays faded.
    const float out =
        elapsed < finishStart ? 1.0f : 1.0f - SmoothStep(Clamp01((elapsed - finishStart) / (duration - finishStart)));
    const float finish = 1.0f - out;

    SetWidths(groundRangeSegments, groundBaseWidths, radius, gather * out);
    SetWidths(windPressureSegments, windBaseWidths, radius, gather * out);
    // Until GatherEnd a pulse does not touch the core; afterwards half a boost gives 0.38 + 0.31 =
    // 0.69.
    const float core = elapsed < GatherEnd ? CoreGatherBase + CoreFlare * gather : CoreRest + CoreFlare * pulseBoost;
    SetWidths(coreGlowSegments, coreBaseWidths, radius, out * core);

    if (SceneObject* arcs = rotatingBladeArcs.Get())
        arcs->SetLocalScale((1.0f + ArcFinishSwell * std::min(finish, 1.0f)) * (1.0f + ArcPulseSwell * pulseBoost));
    if (SceneObject* glow = coreGlowRoot.Get())
        glow->SetLocalScale(CoreGlowBaseScale + CoreGlowSwell * std::min(out * core, 1.0f));

    // May exceed 1: a fresh pulse on fully revealed blades gives 1.28.
    const float arcVisibility =
        SmoothStep(Clamp01((elapsed - ArcRevealDelay) / ArcRevealTime)) * out * (1.0f + ArcPulseShine * pulseBoost);
    // This window is empty for a storm of 0.5 s, where FinishStart and GatherEnd are both 0.25.
    const bool allowReplay = elapsed >= GatherEnd && elapsed < finishStart;
    const float speedMultiplier = 1.0f + ArcPulseSpeedUp * pulseBoost;
    ForEach(arcLayers, [&](SwordSaintBladeStormArcLayer& layer) {
        layer.Tick(elapsed, deltaTime, arcVisibility, allowReplay, speedMultiplier);
    });
}

void SwordSaintBladeStormVfx::StopEverything()
{
    for (const auto* group : {&ambientParticles, &corePulseParticles, &areaPulseParticles})
        ForEach(*group, [](ParticleSystem& system) { system.Clear(ParticleScope::WithChildren); });
    ForEach(arcLayers, [](SwordSaintBladeStormArcLayer& layer) { layer.Stop(true); });
}

} // namespace Keepstone
