/*
 * Builds the texts and buttons of an ad offer, and draws the video glyph as a coloured mesh that
 * needs no sprite. A button starts as a plate, becomes clickable, gets its label and, for a video,
 * is passed on to have the glyph added. That last step looks the label up itself, so it also
 * serves buttons made elsewhere, as long as they contain a text.
 */
#include "UI/Kit/RewardedAdUi.h"

#include "Engine/Widgets/ChildLayouts.h"

namespace Keepstone
{
namespace
{

constexpr Color Cream = Color::FromBytes(255, 240, 203);
constexpr float LabelSize = 23.0f;
constexpr Vec2 GlyphSize{26.0f, 24.0f};

// In fractions of the glyph's rect.
constexpr std::array<Vec2, 8> ScreenRim{{{0.12f, 0.06f},
                                         {0.88f, 0.06f},
                                         {1.0f, 0.2f},
                                         {1.0f, 0.8f},
                                         {0.88f, 0.94f},
                                         {0.12f, 0.94f},
                                         {0.0f, 0.8f},
                                         {0.0f, 0.2f}}};
constexpr std::array<Vec2, 3> PlayTriangle{{{0.38f, 0.24f}, {0.38f, 0.76f}, {0.76f, 0.5f}}};

} // namespace

void RewardedAdPlayIcon::FillMesh(WidgetMesh& mesh)
{
    const Rect& area = PixelAdjustedRect();
    const int center = mesh.AddVertex(area.Center(), Cream);
    for (const Vec2& point : ScreenRim)
        mesh.AddVertex(area.PointAt(point), Cream);
    const int rimCount = static_cast<int>(ScreenRim.size());
    // A fan around the centre. The rim indexes count from 1, which relies on the mesh being empty
    // on entry. The modulo closes the ring: rim 3 joins 4, and rim 8 joins 8 % 8 + 1 = 1.
    for (int rim = 1; rim <= rimCount; ++rim)
        mesh.AddTriangle(center, rim, rim % rimCount + 1);

    // The triangle needs vertices of its own because colour is stored per vertex. After the centre
    // and eight rim points, it starts at index 9.
    const int first = mesh.VertexCount();
    for (const Vec2& point : PlayTriangle)
        mesh.AddVertex(area.PointAt(point), HudPalette::InkGreen);
    mesh.AddTriangle(first, first + 1, first + 2);
}

namespace RewardedAdUi
{

TextLabel& Text(WidgetRect& parent, std::string name, std::string_view value, const Rect& area, const Asset<Font>& font,
                float size)
{
    return KeepOnOneLine(CreateLabel(parent, std::move(name), font, value, {size, HudPalette::InkGreen}, OnPage(area)));
}

ButtonWidget& Button(WidgetRect& parent, std::string name, std::string_view value, const Rect& area,
                     const Asset<VelmoorSentrelUiTheme>& theme, const Asset<Font>& font, bool video)
{
    const VelmoorSentrelUiTheme& sprites = VelmoorSentrelUiTheme::OrEmpty(theme);
    ImageWidget& body = CreatePlate(parent, std::move(name), sprites.ButtonNormal, HudPalette::EnamelBlue);
    body.GetRect().PlaceFromTopLeft(area);

    // Made with the click cue alone; the caller attaches the action to the returned button.
    ButtonWidget& button = MakeButton(body, {});
    button.transition = ControlTransition::SpriteSwap;
    button.sprites = {nullptr, sprites.ButtonHover, sprites.ButtonPressed, sprites.ButtonHover, sprites.ButtonDisabled};

    // Leaves 18 free at each side and 4 above and below: a button of 200 by 60 gets a label of 164
    // by 52.
    TextLabel& label = Text(body.GetRect(), "Label", value, {18, 4, area.width - 36, area.height - 8}, font, LabelSize);
    OutlineText(label, ButtonLabelOutline).SetColor(Cream);
    if (video)
        AddIcon(button);
    return button;
}

void AddIcon(ButtonWidget& button)
{
    // Looked up before anything is created, so a button without a text throws and is left
    // unchanged.
    TextLabel& label = LabelOf(button);

    WidgetRect& row = CreateEmptyRect(button.GetRect(), "RewardLabelRow", Stretched(24, 24, 8, 8));
    auto& layout = row.Object().Add<StackLayout>();
    layout.direction = Horizontal;
    layout.alignment = Anchor::Center;
    layout.spacing = 10.0f;

    WidgetRect& glyph = CreateEmptyRect(row, "VideoPlayIcon", Pinned(Anchor::TopLeft, {}, GlyphSize));
    glyph.Object().Add<RewardedAdPlayIcon>().rayCastTarget = false;
    LayoutHints& hints = HintsOf(glyph);
    // The row's layout takes sizes from these hints, so they repeat the glyph's own 26 by 24.
    hints.minWidth = hints.preferredWidth = GlyphSize.x;
    hints.minHeight = hints.preferredHeight = GlyphSize.y;

    // Moved in after the glyph was created, so it follows the glyph in the row.
    label.Object().SetParent(&row.Object());
    // Only caps the size: a label of 30 drops to 23, while one of 18 stays at 18.
    label.style.fontSize = std::min(label.style.fontSize, LabelSize);
    label.style.alignment = TextAlignment::MiddleCenter;
    KeepOnOneLine(label);
}

} // namespace RewardedAdUi
} // namespace Keepstone
