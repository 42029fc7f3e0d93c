// The ring on the ground under a hero who carries an aura. It tells the shader of the mesh renderer on its object
// which stages of the war horn and the arcane banner to draw, and at what time.
#pragma once

#include "Engine/Scene/Component.h"

#include <string_view>

namespace Keepstone
{

class Material;
class MeshRenderer;

class AuraFootprintView final : public Component
{
public:
    static constexpr int NoStage = -1;
    /// The animation repeats after this many seconds.
    static constexpr float TimePeriod = 60.0f;

    int HornStage() const { return hornStage; }
    int BannerStage() const { return bannerStage; }
    bool IsPresent() const { return hornStage >= 0 || bannerStage >= 0; }
    void SetStages(int newHornStage, int newBannerStage);

    float VisualTime() const { return visualTime; }
    bool IsPaused() const { return paused; }
    void SetPaused(bool value) { paused = value; }
    /// Whether it moves on the scaled frame time by itself.
    bool AutoAdvance() const { return autoAdvance; }
    void SetAutoAdvance(bool value) { autoAdvance = value; }
    /// Nothing while it is paused or shows no ring.
    void AdvanceVisualTime(float scaledDeltaSeconds);

    float VisualDiameter() const { return diameter; }
    float GroundSquash() const { return groundSquash; }
    void ConfigureAppearance(float visualDiameter, float squash, int order, int layer);
    void ConfigureLine(float opacity, float width);

    /// None when the object has no mesh renderer; the view then shows nothing.
    MeshRenderer* PresentationRenderer() const;
    const Material* SharedMaterial() const;

    /// Brings every setting within its limits and hands it to the renderer.
    void ApplyPresentation();
    /// Shows nothing until stages are given again.
    void ClearPresentation();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { ApplyPresentation(); }
    void OnDisable() override { Hide(); }
    void OnFrame() override;

    void Hide() const;

    int hornStage = 0;
    int bannerStage = NoStage;
    /// In world units.
    float diameter = 1.65f;
    float groundSquash = 0.56f;
    float lineOpacity = 0.88f;
    float lineWidth = 0.02f;
    int sortingLayer = 0;
    int sortingOrder = 6;
    bool autoAdvance = true;
    bool paused = false;
    float visualTime = 0.0f;
};

} // namespace Keepstone
