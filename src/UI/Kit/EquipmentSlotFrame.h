// Keeps a slot graphic, "EquipmentSlotSkin", behind an equipment icon for as long as the icon shows an item.
// Where the layout has a frame image of its own, the skin fills that frame and the frame turns transparent meanwhile.
#pragma once

#include "Core/Data/EquipmentDefinition.h"
#include "Engine/Base/Event.h"
#include "Engine/Widgets/ImageWidget.h"

namespace Keepstone
{

class EquipmentSlotGraphic;

class EquipmentSlotFrame final : public Component
{
public:
    /// The skin's margin around an icon without an authored frame, in canvas units.
    static constexpr float StandalonePadding = 3.0f;

    /// Tells what the icon shows: no definition for an empty slot, and no frame where the layout has none.
    /// An icon that has never shown an item gets no component.
    static void Apply(ImageWidget& target, const EquipmentDefinitionPtr& definition, ImageWidget* slotFrame);

    bool IsOccupied() const { return occupied; }
    ImageWidget* AuthoredFrame() const { return authoredFrame.Get(); }

    /// None until the icon has first been seen with an item.
    EquipmentSlotGraphic* SlotGraphic() const;

private:
    void OnEnable() override;
    void OnLateFrame() override { SyncSkin(); }
    void OnDisable() override;
    void OnDestroy() override;

    void Bind(ImageWidget& target, bool showsItem, ImageWidget* slotFrame);
    void SyncSkin();
    bool IsSkinWanted() const;
    WidgetRect& SkinUnder(SceneObject& parent);
    void FillAuthoredFrame();
    void SurroundIcon();
    void HideSkin();
    void SuppressAuthoredFrame();
    void RestoreAuthoredFrame();

    Handle<ImageWidget> icon;
    Handle<ImageWidget> authoredFrame;
    Handle<EquipmentSlotGraphic> slotGraphic;
    std::optional<Color> originalFrameColor; ///< Set while the authored frame is kept transparent.
    bool occupied = false;
    Subscription beforeRender;
};

} // namespace Keepstone
