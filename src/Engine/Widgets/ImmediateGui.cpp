/*
 * Shows controls that are called anew in each frame by reusing a pool of widgets. BeginPass
 * settles what the pointer is over and what it holds, the controls then take elements in call
 * order through NextElement, and EndPass hides the elements left over and applies the scale.
 * Pointer tests rest on the areas that TrackPointer collected in the previous pass, matched by
 * position in the call order. Controls must therefore be called between BeginPass and EndPass, and
 * in a steady order for hovering to work.
 */
#include "Engine/Widgets/ImmediateGui.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Platform.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/ImageWidget.h"
#include "Engine/Widgets/TextLabel.h"
#include "Engine/Widgets/WidgetCanvas.h"

namespace Keepstone
{
namespace
{

constexpr int SortingOrderAboveAll = 32000;
constexpr float BackgroundBorder = 6.0f;
constexpr float TextInset = 3.0f;
constexpr float SmallestFontSize = 9.0f;
constexpr float DisabledOpacity = 0.45f;
constexpr Color PressedTint{0.78f, 0.78f, 0.78f, 1.0f};
constexpr float KnobWidth = 12.0f;
constexpr float TrackHeight = 4.0f;
constexpr float CheckBoxSide = 16.0f;

/// Labels often lie straight on the scene.
constexpr float LabelOutline = 0.35f;
constexpr float BoldOutline = 0.08f;

} // namespace

void GuiBackground::SetTexture(const Asset<Texture>& texture)
{
    // A sprite is made only when the texture differs from the current one, so setting the same
    // texture in every frame costs no new sprite.
    if (texture && (!sprite || sprite->GetTexture() != texture))
        sprite = Sprite::Create(texture, texture->Bounds(), {.border = Vec4(BackgroundBorder)});
}

void GuiBackground::ApplyTo(ImageWidget& image) const
{
    image.SetSliced(sprite, 1.0f);
    // White leaves the texture's own colours unchanged. Without a sprite the image is a solid
    // quad, and the plain colour shows.
    image.SetColor(sprite ? Color::White() : plainColor);
}

Vec2 ImmediateGui::ScreenSize() const
{
    return Vec2(Platform::Get().ScreenSize()) / scale;
}

Vec2 ImmediateGui::Pointer() const
{
    const Vec2 point = Input::Get().MousePosition() / scale;
    // The mouse counts y from the bottom and the GUI from the top. On a screen 600 pixels high at
    // scale 2, a mouse y of 100 becomes 300 - 50 = 250.
    return {point.x, ScreenSize().y - point.y};
}

void ImmediateGui::Label(const Rect& area, std::string_view text, const GuiTextStyle& style)
{
    const Element& element = NextElement(area);
    element.background->SetEnabled(false);

    TextLabel& label = *element.label;
    label.SetText(text);
    label.SetColor(skin.labelText);
    label.style.fontSize = style.fontSize;
    // The element may have been a plate in the last pass, which leaves a font size range behind.
    // Whatever Plate sets on the label has to be set here too.
    label.style.autoSize.reset();
    label.style.alignment = style.alignment;
    label.effects.outlineWidth = style.bold ? BoldOutline : LabelOutline;
    label.effects.outlineColor = style.bold ? skin.labelText : Color::Black();
}

void ImmediateGui::Fill(const Rect& area, const Color& color)
{
    // The area is not passed to TrackPointer, so a fill does not keep the pointer from what lies
    // below it. Toggle and Slider rely on this for their own parts.
    Plate(area, GuiBackground(color), {}, TextAlignment::MiddleCenter, color);
}

void ImmediateGui::Box(const Rect& area, std::string_view title)
{
    TrackPointer(area);
    Plate(area, skin.box, title, TextAlignment::UpperCenter, skin.labelText);
}

bool ImmediateGui::PressBox(const Rect& area, std::string_view title)
{
    Plate(area, skin.box, title, TextAlignment::MiddleCenter, skin.labelText);
    return TrackPointer(area).over && Input::Get().WasPressed(MouseButton::Left);
}

bool ImmediateGui::Button(const Rect& area, std::string_view text, bool enabled)
{
    // A disabled button is tracked as well, so it still covers the controls below it and keeps its
    // place in the call order.
    const PointerState pointer = TrackPointer(area);
    const float opacity = enabled ? 1.0f : DisabledOpacity;
    const bool pressed = enabled && pointer.over && pointer.grabbed && Input::Get().IsHeld(MouseButton::Left);
    ImageWidget& body = Plate(area, enabled && pointer.over ? skin.buttonHover : skin.button, text,
                              TextAlignment::MiddleCenter, skin.buttonText.Faded(opacity));
    body.tint = pressed ? PressedTint : Color::White().Faded(opacity);
    return enabled && IsClick(pointer);
}

bool ImmediateGui::Toggle(const Rect& area, bool value, std::string_view text)
{
    const PointerState pointer = TrackPointer(area);
    // The comparison flips the value on a click and keeps it otherwise, so the mark drawn below
    // already shows the new state.
    value = value != IsClick(pointer);

    const Rect checkBox = Rect::FromCenter({area.x + CheckBoxSide / 2.0f, area.Center().y}, Vec2(CheckBoxSide));
    Plate(checkBox, pointer.over ? skin.buttonHover : skin.button, {}, TextAlignment::MiddleCenter, skin.buttonText);
    if (value)
        Fill(checkBox.Expanded(-CheckBoxSide / 4.0f), skin.buttonText);
    Label(Rect::FromMinMax({checkBox.XMax(), area.y}, area.Max()), text);
    return value;
}

float ImmediateGui::Slider(const Rect& area, float value, float minimum, float maximum)
{
    // The knob's middle travels between these ends, half a knob inside the area. With x 10 and
    // width 112 they are 16 and 116, so a pointer at 66 gives the middle of the value range.
    const float left = area.x + KnobWidth / 2.0f;
    const float right = area.XMax() - KnobWidth / 2.0f;
    const Input& input = Input::Get();
    // Being grabbed is enough, so the knob follows a pointer that has left the area. The frame of
    // the release still counts, to take in the last movement.
    if (TrackPointer(area).grabbed && (input.IsHeld(MouseButton::Left) || input.WasReleased(MouseButton::Left)))
        value = Lerp(minimum, maximum, InverseLerp(left, right, Pointer().x));

    const float knobX = Lerp(left, right, InverseLerp(minimum, maximum, value));
    Fill(Rect::FromCenter(area.Center(), {area.width, TrackHeight}), skin.labelText.Faded(DisabledOpacity));
    Fill(Rect::FromCenter({knobX, area.Center().y}, {KnobWidth, area.height}), skin.labelText);
    return value;
}

void ImmediateGui::BeginPass(SceneObject& owner)
{
    host = owner;
    usedCount = 0;

    // Still at the scale of the pass that these areas come from.
    topmostSolid.reset();
    for (size_t index = 0; index < solidAreas.size(); ++index)
    {
        // No early exit: later areas were drawn above earlier ones, so the last match is the
        // topmost.
        if (solidAreas[index].Contains(Pointer()))
            topmostSolid = index;
    }
    // A press on no solid area clears the grab, so dragging onto a button and letting go there
    // does not click it.
    if (Input::Get().WasPressed(MouseButton::Left))
        grabbedArea = topmostSolid ? std::optional(solidAreas[*topmostSolid]) : std::nullopt;
    solidAreas.clear();
    scale = 1.0f;
}

void ImmediateGui::EndPass()
{
    for (size_t index = usedCount; index < elements.size(); ++index)
        elements[index].background->Object().SetActive(false);
    if (root)
        root->SetScale(scale);
    // Cleared after the controls have run, because IsClick needs the grab in the very frame of the
    // release.
    if (!Input::Get().IsHeld(MouseButton::Left))
        grabbedArea.reset();
}

WidgetRect& ImmediateGui::Root()
{
    if (!root)
    {
        WidgetRect& screen = WidgetRect::Create(*host, "ImmediateGui");
        auto& canvas = screen.Object().Add<WidgetCanvas>();
        canvas.SetSortingOrder(SortingOrderAboveAll);
        canvas.pixelPerfect = true;
        // The canvas takes no part in ray hits; the controls read the mouse from Input themselves.
        canvas.catchesRays = false;
        root = screen.CreateChild("Elements");
        root->PlaceFromTopLeft({});
    }
    return *root;
}

const ImmediateGui::Element& ImmediateGui::NextElement(const Rect& area)
{
    // The pool grows only when a pass needs more elements than any before it. Growing may move the
    // vector's contents, so a returned element is to be used before the next call.
    if (usedCount == elements.size())
    {
        WidgetRect& rect = Root().CreateChild("Element");
        WidgetRect& text = rect.CreateChild("Text");
        text.Stretch(TextInset, TextInset);
        elements.push_back({rect.Object().Add<ImageWidget>(), text.Object().Add<TextLabel>()});
        elements.back().label->style.wordWrap = false;
    }
    const Element& element = elements[usedCount++];
    element.background->Object().SetActive(true);
    element.background->GetRect().PlaceFromTopLeft(area);
    return element;
}

ImageWidget& ImmediateGui::Plate(const Rect& area, const GuiBackground& background, std::string_view text,
                                 TextAlignment alignment, const Color& textColor)
{
    const Element& element = NextElement(area);
    element.background->SetEnabled(true);
    // Undoes the tint that a button may have left on this element. Button sets its own tint after
    // this call.
    element.background->tint = Color::White();
    background.ApplyTo(*element.background);

    TextLabel& label = *element.label;
    label.SetText(text);
    label.SetColor(textColor);
    label.style.autoSize = FontSizeRange{SmallestFontSize, GuiTextStyle{}.fontSize};
    label.style.alignment = alignment;
    label.effects = {};
    return *element.background;
}

ImmediateGui::PointerState ImmediateGui::TrackPointer(const Rect& area)
{
    // The size before the push is this control's index in the pass, compared with the topmost
    // index of the previous one. When controls are added or removed the index may point to another
    // control, so the area must contain the pointer too.
    const bool over = topmostSolid == solidAreas.size() && area.Contains(Pointer());
    solidAreas.push_back(area);
    // A grab is recognised by its area, so a control that moves or changes size while held loses
    // it.
    return {over, grabbedArea == area};
}

bool ImmediateGui::IsClick(PointerState pointer)
{
    return pointer.over && pointer.grabbed && Input::Get().WasReleased(MouseButton::Left);
}

void ImmediateGuiComponent::OnLateFrame()
{
    immediateGui.BeginPass(Object());
    RunGuarded([this] { OnGui(immediateGui); });
    immediateGui.EndPass();
}

void ImmediateGuiComponent::OnDisable()
{
    // A pass without controls leaves usedCount at 0, so EndPass hides every element. It also
    // empties the solid areas, so nothing counts as hovered in the first pass after enabling.
    immediateGui.BeginPass(Object());
    immediateGui.EndPass();
}

} // namespace Keepstone
