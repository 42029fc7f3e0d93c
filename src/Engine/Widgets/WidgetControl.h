// What buttons, sliders and toggles share: they can be locked, and show the pointer's attention on a graphic.
#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Resources/Fields.h"
#include "Engine/Widgets/PointerListeners.h"
#include "Engine/Widgets/WidgetRect.h"

namespace Keepstone
{

class Sprite;
class WidgetGraphic;

enum class ControlTransition : uint8_t
{
    None,
    ColorTint,
    SpriteSwap, ///< Needs an image as the target graphic.
};

constexpr auto EnumNames(ControlTransition)
{
    return std::to_array<std::string_view>({"None", "ColorTint", "SpriteSwap"});
}

enum class ControlState : uint8_t
{
    Normal,
    Highlighted,
    Pressed,
    Selected,
    Disabled,
};

/// One value for each state.
template <typename T>
struct ControlLooks
{
    T normal{};
    T highlighted{};
    T pressed{};
    T selected{};
    T disabled{};

    const T& operator[](ControlState state) const
    {
        const std::array all{&normal, &highlighted, &pressed, &selected, &disabled};
        return *all[static_cast<size_t>(state)];
    }

    void Describe(Fields& fields)
    {
        fields("normal", normal);
        fields("highlighted", highlighted);
        fields("pressed", pressed);
        fields("selected", selected);
        fields("disabled", disabled);
    }
};

class WidgetControl : public Widget, public HoverListener, public PressListener
{
public:
    bool interactable = true;            ///< A locked control still keeps the pointer from what lies below.
    bool navigation = true;              ///< Without it the control never becomes the selected one.
    Handle<WidgetGraphic> targetGraphic; ///< None: the graphic on its own object.
    ControlTransition transition = ControlTransition::ColorTint;
    ControlLooks<Color> tints{Color::White(),
                              {0.96f, 0.96f, 0.96f, 1.0f},
                              {0.78f, 0.78f, 0.78f, 1.0f},
                              {0.96f, 0.96f, 0.96f, 1.0f},
                              {0.78f, 0.78f, 0.78f, 0.5f}};
    ControlLooks<Asset<Sprite>> sprites; ///< Where none is set, the image's own sprite shows.
    float fadeSeconds = 0.1f;            ///< From one tint to the next, in unscaled time.

    /// Active, enabled, interactable, and in no locked group.
    bool IsUsable() const;

    ControlState State() const;
    WidgetGraphic* TargetGraphic() const;

    /// What Enter and Space do to the selected control, and a click to any.
    virtual void Submit() {}

    void Describe(Fields& fields) override;

protected:
    void OnDisable() override;
    void OnLateFrame() override;

    void PointerEntered(const PointerEvent& event) override;
    void PointerLeft(const PointerEvent& event) override;
    void PointerPressed(const PointerEvent& event) override;
    void PointerReleased(const PointerEvent& event) override;
    void PointerClicked(const PointerEvent& event) override;

private:
    void ShowTint(WidgetGraphic& target, ControlState state);

    bool hovered = false;
    bool pressed = false;
    std::optional<ControlState> shownState;
    Color fadeStart;
    float fadeElapsed = 0.0f;
};

} // namespace Keepstone
