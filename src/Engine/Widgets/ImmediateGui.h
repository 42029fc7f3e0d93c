// A plain interface that is described anew in every frame, for fallbacks and development scenes. Derive from
// ImmediateGuiComponent and call the controls in OnGui. It needs no event system and hides nothing from the pointer.
// GUI coordinates are screen pixels from the top left, divided by the scale.
#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Rect.h"
#include "Engine/Resources/Fields.h"
#include "Engine/Scene/Component.h"
#include "Engine/Text/TextStyle.h"

namespace Keepstone
{

class ImageWidget;
class Sprite;
class TextLabel;
class Texture;
class WidgetRect;

struct GuiTextStyle
{
    float fontSize = 13.0f; ///< A control shrinks a text that is too long for it; a label lets it overflow.
    TextAlignment alignment = TextAlignment::MiddleLeft;
    bool bold = false;
};

/// The background of one kind of control: a texture, stretched inside a fixed border, or else a plain colour.
class GuiBackground
{
public:
    explicit GuiBackground(const Color& color) : plainColor(color) {}

    /// None leaves the background as it is.
    void SetTexture(const Asset<Texture>& texture);

    void ApplyTo(ImageWidget& image) const;

private:
    Color plainColor;
    Asset<Sprite> sprite;
};

struct GuiSkin
{
    GuiBackground box{{0.08f, 0.08f, 0.08f, 0.85f}};
    GuiBackground button{{0.25f, 0.25f, 0.25f, 1.0f}};
    GuiBackground buttonHover{{0.38f, 0.38f, 0.38f, 1.0f}};
    Color labelText;
    Color buttonText;
};

/// Hands out the rows of an area from the top down, and goes on below it when there are more.
class GuiColumn
{
public:
    static constexpr float RowHeight = 18.0f;
    static constexpr float RowGap = 1.0f;

    explicit GuiColumn(const Rect& area, float rowHeight = RowHeight) : next{area.x, area.y, area.width, rowHeight} {}

    Rect NextRow(int lineCount = 1)
    {
        const float pitch = (next.height + RowGap) * static_cast<float>(lineCount);
        const Rect row{next.x, next.y, next.width, pitch - RowGap};
        next.y += pitch;
        return row;
    }

private:
    Rect next;
};

/// Hands out the cells of a row from the left.
class GuiRow
{
public:
    static constexpr float CellGap = 4.0f;

    explicit GuiRow(const Rect& row) : next(row) {}

    Rect NextCell(float width)
    {
        const Rect cell{next.x, next.y, width, next.height};
        next.x += width + CellGap;
        return cell;
    }

private:
    Rect next;
};

/// Later calls draw above earlier ones, and a box or control keeps the pointer from the controls below it.
class ImmediateGui
{
public:
    GuiSkin skin;

    /// Pixels to a GUI unit. 1 at the start of every pass; set it before the first control.
    void SetScale(float pixelsPerUnit) { scale = pixelsPerUnit; }

    Vec2 ScreenSize() const;
    Vec2 Pointer() const;

    void Label(const Rect& area, std::string_view text, const GuiTextStyle& style = {});
    void Fill(const Rect& area, const Color& color);
    void Box(const Rect& area, std::string_view title = {});

    /// A box that answers true in the frame in which it is pressed.
    bool PressBox(const Rect& area, std::string_view title);

    /// True in the frame in which a press that began on it ends on it.
    bool Button(const Rect& area, std::string_view text, bool enabled = true);

    /// Each returns the value as the player has left it.
    bool Toggle(const Rect& area, bool value, std::string_view text);
    float Slider(const Rect& area, float value, float minimum, float maximum);

    /// The widgets that show a pass are created under `owner` when they are first needed, and reused from then on.
    void BeginPass(SceneObject& owner);
    void EndPass();

private:
    struct Element
    {
        Handle<ImageWidget> background;
        Handle<TextLabel> label;
    };

    struct PointerState
    {
        bool over = false;
        bool grabbed = false; ///< The last press began here.
    };

    WidgetRect& Root();
    const Element& NextElement(const Rect& area);
    ImageWidget& Plate(const Rect& area, const GuiBackground& background, std::string_view text,
                       TextAlignment alignment, const Color& textColor);
    PointerState TrackPointer(const Rect& area);
    static bool IsClick(PointerState pointer);

    Handle<SceneObject> host;
    Handle<WidgetRect> root;
    std::vector<Element> elements;
    size_t usedCount = 0;
    float scale = 1.0f;

    // What lies on top is only known once a pass is over, so each pass goes by the areas of the one before.
    std::vector<Rect> solidAreas;
    std::optional<size_t> topmostSolid;
    std::optional<Rect> grabbedArea;
};

class ImmediateGuiComponent : public Component
{
public:
    void OnLateFrame() final;
    void OnDisable() override;

protected:
    /// One pass a frame, after every frame step.
    virtual void OnGui(ImmediateGui& gui) = 0;

private:
    ImmediateGui immediateGui;
};

} // namespace Keepstone
