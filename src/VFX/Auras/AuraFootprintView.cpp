/*
 * Keeps the ring's stages, look and animation time, and hands them to the mesh renderer on the
 * same object as shader properties. The setters store what they are given and leave it to
 * ApplyPresentation to bring it within limits, write it all out and decide whether the renderer is
 * enabled. Time has a shorter path: AdvanceVisualTime writes only its own property, called by
 * OnFrame or by an owner that has turned the automatic advance off. Hiding wipes the properties,
 * so showing the ring again has to go through ApplyPresentation.
 */
#include "VFX/Auras/AuraFootprintView.h"

#include "Engine/Base/Clock.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{
namespace
{

constexpr PropertyId HornStageId = "_HornStage";
constexpr PropertyId BannerStageId = "_BannerStage";
constexpr PropertyId VisualTimeId = "_VisualTime";
constexpr PropertyId OpacityId = "_Opacity";
constexpr PropertyId LineWidthId = "_LineWidth";

constexpr int LastStage = 3;
constexpr float MinDiameter = 0.1f;
constexpr float MinGroundSquash = 0.35f;
constexpr float MaxLineOpacity = 0.95f;
constexpr float MinLineWidth = 0.003f;
constexpr float MaxLineWidth = 0.025f;

} // namespace

// Stages out of range are clamped, not refused: 5 becomes 3 and -4 becomes -1. With both at -1 the
// renderer is switched off.
void AuraFootprintView::SetStages(int newHornStage, int newBannerStage)
{
    hornStage = newHornStage;
    bannerStage = newBannerStage;
    ApplyPresentation();
}

void AuraFootprintView::AdvanceVisualTime(float scaledDeltaSeconds)
{
    if (paused || !IsActiveAndEnabled() || !IsPresent())
        return;
    // NaN slips through the first comparison, so the second test must stop it; once added, it
    // would stay in visualTime for good.
    if (scaledDeltaSeconds <= 0.0f || !std::isfinite(scaledDeltaSeconds))
        return;
    // The step is wrapped before it is added, so that a huge one does not drown the current time
    // in rounding. From 59.5 a step of 121 counts as 1, and 60.5 wraps to 0.5.
    visualTime = Repeat(visualTime + Repeat(scaledDeltaSeconds, TimePeriod), TimePeriod);
    if (MeshRenderer* renderer = PresentationRenderer())
        renderer->properties.SetFloat(VisualTimeId, visualTime);
}

// Order comes before layer here. Both are plain ints, so swapped arguments would still compile.
void AuraFootprintView::ConfigureAppearance(float visualDiameter, float squash, int order, int layer)
{
    diameter = visualDiameter;
    groundSquash = squash;
    sortingOrder = order;
    sortingLayer = layer;
    ApplyPresentation();
}

void AuraFootprintView::ConfigureLine(float opacity, float width)
{
    lineOpacity = opacity;
    lineWidth = width;
    ApplyPresentation();
}

MeshRenderer* AuraFootprintView::PresentationRenderer() const
{
    return Object().Get<MeshRenderer>();
}

const Material* AuraFootprintView::SharedMaterial() const
{
    const MeshRenderer* renderer = PresentationRenderer();
    return renderer != nullptr ? renderer->material.get() : nullptr;
}

// Limits the fields themselves, not copies, so the getters afterwards report what is drawn.
void AuraFootprintView::ApplyPresentation()
{
    hornStage = Clamp(hornStage, NoStage, LastStage);
    bannerStage = Clamp(bannerStage, NoStage, LastStage);
    diameter = std::max(diameter, MinDiameter);
    groundSquash = Clamp(groundSquash, MinGroundSquash, 1.0f);
    lineOpacity = Clamp(lineOpacity, 0.0f, MaxLineOpacity);
    lineWidth = Clamp(lineWidth, MinLineWidth, MaxLineWidth);
    visualTime = Repeat(visualTime, TimePeriod);

    // Flattens the ring along y: the default 1.65 with a squash of 0.56 gives a height of about
    // 0.92. Any local scale the object had is replaced.
    Object().SetLocalScale({diameter, diameter * groundSquash, 1.0f});
    MeshRenderer* renderer = PresentationRenderer();
    if (renderer == nullptr)
        return;
    renderer->sortingLayer = sortingLayer;
    renderer->sortingOrder = sortingOrder;
    renderer->properties.SetFloat(HornStageId, static_cast<float>(hornStage));
    renderer->properties.SetFloat(BannerStageId, static_cast<float>(bannerStage));
    renderer->properties.SetFloat(VisualTimeId, visualTime);
    renderer->properties.SetFloat(OpacityId, lineOpacity);
    renderer->properties.SetFloat(LineWidthId, lineWidth);
    // This brings the ring back after Hide, provided the view is active and has a stage.
    renderer->SetEnabled(IsActiveAndEnabled() && IsPresent());
}

// Size, line and sorting are kept for the next stages. The pause is dropped, so an owner must set
// it again.
void AuraFootprintView::ClearPresentation()
{
    visualTime = 0.0f;
    hornStage = NoStage;
    bannerStage = NoStage;
    paused = false;
    Hide();
}

void AuraFootprintView::Describe(Fields& fields)
{
    fields("hornStage", hornStage);
    fields("bannerStage", bannerStage);
    fields("diameter", diameter);
    fields("groundSquash", groundSquash);
    fields("lineOpacity", lineOpacity);
    fields("lineWidth", lineWidth);
    fields("sortingLayer", sortingLayer);
    fields("sortingOrder", sortingOrder);
    fields("autoAdvance", autoAdvance);
    fields("paused", paused);
    fields("visualTime", visualTime);
}

void AuraFootprintView::OnFrame()
{
    if (autoAdvance)
        AdvanceVisualTime(Clock::Get().DeltaTime());
}

void AuraFootprintView::Hide() const
{
    if (MeshRenderer* renderer = PresentationRenderer())
    {
        renderer->SetEnabled(false);
        renderer->properties.Clear();
    }
}

} // namespace Keepstone
