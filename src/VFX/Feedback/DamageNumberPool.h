// The numbers that pop up over enemies. The pool makes itself when it is first needed and ends with the scene.
// It is the one graphic of its own overlay canvas, and paints all numbers in one batch, the newest on top.
// Numbers stay where they were shown in the world, and age on the scaled frame time.
#pragma once

#include "Engine/Widgets/WidgetGraphic.h"
#include "VFX/Feedback/DamageNumberView.h"

namespace Keepstone
{

class DamageNumberPool final : public WidgetGraphic
{
public:
    static constexpr size_t InitialCapacity = 32;
    /// Idle views beyond this many are freed.
    static constexpr size_t MaxRetainedCount = 96;
    static constexpr int CanvasSortingOrder = 90;

    static void Warmup();

    /// Nothing for damage that is not above 0 or not finite.
    static void Show(Vec3 worldPosition, float damage, bool isCritical);

    /// Oldest first.
    std::span<const std::unique_ptr<DamageNumberView>> Showing() const { return active; }
    size_t IdleCount() const { return available.size(); }

    void Paint(WidgetPainter& painter) override;

private:
    static DamageNumberPool& FindOrCreate();

    void OnFrame() override;

    std::vector<std::unique_ptr<DamageNumberView>> active;
    std::vector<std::unique_ptr<DamageNumberView>> available;
    Asset<Font> damageFont;
    Asset<Sprite> criticalSprite;
    uint32_t spawnSequence = 0;
};

} // namespace Keepstone
