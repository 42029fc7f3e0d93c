/*
 * Builds widgets in code in layers: an empty rect is placed under its parent, a graphic that
 * ignores the pointer is added to it, and the image, plate, label and rounded variants then refine
 * that graphic. The overlay, the scroll window and the buttons turn pointer hits back on for
 * themselves. The text helpers change a label in place and return it, so that calls can be nested
 * around its creation. Click wiring goes through one function, whether a button is new or gets
 * another action.
 */
#include "UI/Kit/HudWidgets.h"

#include "Engine/Widgets/ChildLayouts.h"
#include "Engine/Widgets/ClipMask.h"
#include "Engine/Widgets/ScrollView.h"
#include "UI/Kit/HudRoundedRectGraphic.h"
#include "UI/Kit/VelmoorUiFeedback.h"

namespace Keepstone
{
namespace
{

constexpr Color OverlayDim{0.02f, 0.04f, 0.02f, 0.56f};
constexpr float HaloWidth = 0.42f;
constexpr float ListMargin = 10.0f;
constexpr float ListSpacing = 8.0f;
constexpr float ListScrollPerNotch = 34.0f;

template <typename Graphic>
Graphic& CreateDecoration(WidgetRect& parent, std::string name, const Color& color, const Placement& placement)
{
    auto& graphic = CreateEmptyRect(parent, std::move(name), placement).Object().Add<Graphic>();
    graphic.SetColor(color);
    graphic.rayCastTarget = false;
    return graphic;
}

} // namespace

WidgetRect& CreateEmptyRect(WidgetRect& parent, std::string name, const Placement& placement)
{
    WidgetRect& rect = parent.CreateChild(std::move(name));
    placement.ApplyTo(rect);
    return rect;
}

ImageWidget& CreateSolidRect(WidgetRect& parent, std::string name, const Color& color, const Placement& placement)
{
    return CreateDecoration<ImageWidget>(parent, std::move(name), color, placement);
}

ImageWidget& CreateImage(WidgetRect& parent, std::string name, const Asset<Sprite>& sprite, const Placement& placement)
{
    ImageWidget& image = CreateSolidRect(parent, std::move(name), Color::White(), placement);
    image.SetSprite(sprite);
    image.SetPreserveAspect(sprite != nullptr);
    return image;
}

ImageWidget& CreatePlate(WidgetRect& parent, std::string name, const Asset<Sprite>& sprite, const Color& plainColor,
                         const Placement& placement)
{
    // The plain colour only stands in for a missing sprite; with one, the graphic stays white and
    // the colour is ignored.
    ImageWidget& image = CreateSolidRect(parent, std::move(name), sprite ? Color::White() : plainColor, placement);
    if (sprite)
        image.SetSliced(sprite, SliceMultiplier);
    return image;
}

TextLabel& CreateLabel(WidgetRect& parent, std::string name, const Asset<Font>& font, std::string_view text,
                       const TextLook& look, const Placement& placement)
{
    auto& label = CreateDecoration<TextLabel>(parent, std::move(name), look.color, placement);
    label.font = font;
    label.style.fontSize = look.size;
    label.style.alignment = look.alignment;
    label.SetText(text);
    return label;
}

HudRoundedRectGraphic& CreateRoundedRect(WidgetRect& parent, std::string name, const Color& color, float radius,
                                         const Placement& placement)
{
    auto& graphic = CreateDecoration<HudRoundedRectGraphic>(parent, std::move(name), color, placement);
    graphic.SetRadius(radius);
    return graphic;
}

WidgetRect& CreateOverlay(WidgetRect& parent, std::string name)
{
    ImageWidget& dim = CreateSolidRect(parent, std::move(name), OverlayDim, Stretched());
    // Solid rects are made with hits off, so without this line clicks would pass through to what
    // lies below.
    dim.rayCastTarget = true;
    return dim.GetRect();
}

WidgetRect& CreateScrollContent(WidgetRect& panel, const std::string& name, const Placement& viewport)
{
    ImageWidget& window = CreateSolidRect(panel, name + "Viewport", HudPalette::Paper.WithAlpha(0.08f), viewport);
    // Lets the gaps between rows catch the pointer too, on the object that carries the scroll
    // view.
    window.rayCastTarget = true;
    window.Object().Add<ClipMask>().showGraphic = false;

    // As wide as the window, with no height of its own, and hung from the top edge by its pivot.
    // The fitter below supplies the height, so the list grows downwards: two rows of 40 need 10 +
    // 40 + 8 + 40 + 10 = 108.
    WidgetRect& content = CreateEmptyRect(window.GetRect(), name + "Content", Spanning(Anchor::Top, {}, {}));
    auto& column = content.Object().Add<StackLayout>();
    column.padding = {ListMargin, ListMargin, ListMargin, ListMargin};
    column.spacing = ListSpacing;
    column.expandWidth = true;
    content.Object().Add<ContentFitter>().fitHeight = true;

    auto& scroll = window.Object().Add<ScrollView>();
    scroll.content = content;
    scroll.sensitivity = ListScrollPerNotch;
    return content;
}

ButtonWidget& MakeButton(WidgetGraphic& graphic, ClickAction action)
{
    graphic.rayCastTarget = true;
    auto& button = graphic.Object().Add<ButtonWidget>();
    button.targetGraphic = graphic;
    button.navigation = false;
    RebindButton(button, std::move(action));
    return button;
}

void RebindButton(ButtonWidget& button, ClickAction action)
{
    // Clearing comes first because it would also remove the cue and the action if they were
    // already bound. Listeners that other code has added to the button are lost here as well.
    button.RemoveAllListeners();
    VelmoorUiFeedback::BindClick(button);
    // An empty std::function throws when it is called, so it is never registered.
    if (action)
        button.Clicked.Listen(std::move(action));
}

TextLabel& LabelOf(const Component& widget)
{
    // Inactive objects count, so the label is found even while its button is hidden.
    auto* label = widget.Object().GetInChildren<TextLabel>(Search::IncludeInactive);
    if (label == nullptr)
        throw ContentError(fmt::format("\"{}\" has no text.", widget.Object().Name()));
    return *label;
}

TextLabel& KeepOnOneLine(TextLabel& label)
{
    label.style.wordWrap = false;
    label.style.overflow = TextOverflow::Show;
    return label;
}

TextLabel& OutlineText(TextLabel& label, float width)
{
    label.effects.outlineColor = HudPalette::Outline;
    label.effects.outlineWidth = width;
    return label;
}

// Uses the same two effect fields as OutlineText, so a label has either an outline or a halo, and
// the later call wins.
TextLabel& HaloText(TextLabel& label)
{
    label.effects.outlineColor = HudPalette::Paper;
    label.effects.outlineWidth = HaloWidth;
    return label;
}

TextLabel& ShrinkToFit(TextLabel& label, float minimumSize)
{
    // The upper limit is the font size at this moment, so set the size first: 23 with a minimum of
    // 14 gives a range from 14 to 23.
    label.style.autoSize = FontSizeRange{minimumSize, label.style.fontSize};
    return label;
}

LayoutHints& HintsOf(const Component& widget)
{
    return widget.Object().GetOrAdd<LayoutHints>();
}

void Discard(SceneObject& object)
{
    // Destruction waits for the end of the frame, and until then the object would still show.
    object.SetActive(false);
    object.Destroy();
}

void ClearChildren(const WidgetRect& parent)
{
    // Runs from last to first, so the indexes still to come stay valid even if a child leaves the
    // list.
    for (int index = parent.Object().ChildCount() - 1; index >= 0; --index)
        Discard(parent.Object().Child(index));
}

} // namespace Keepstone
