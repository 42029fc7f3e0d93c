/*
 * Turns the platform's safe area from pixels into fractions of the screen, anchors the HUD root to
 * it and lays four black rects over the strips outside. A refresh passes the area to a running
 * battle each time in the mobile layout, but moves widgets only when the fractions have changed.
 */
#include "UI/Hud/SafeAreaFrame.h"

#include "Engine/Base/Platform.h"

namespace Keepstone
{
namespace
{

constexpr Rect WholeScreen{0.0f, 0.0f, 1.0f, 1.0f};

/// In fractions of the screen. An area that is empty, inverted or off the screen gives the whole screen.
Rect Normalize(const Rect& safePixels, Vec2 screen)
{
    // On a 1000 x 2000 screen, a safe area from y 100 to 1900 becomes 0.05 to 0.95.
    const Rect clamped = safePixels.Intersection(Rect::FromMinMax({}, screen));
    return clamped.IsEmpty() ? WholeScreen : Rect::FromMinMax(clamped.Min() / screen, clamped.Max() / screen);
}

void AnchorTo(WidgetRect& rect, const Rect& fractions)
{
    rect.Place(fractions.Min(), fractions.Max(), Anchor::Center, {}, {});
}

} // namespace

SafeAreaFrame::SafeAreaFrame(const HudContext& hud) : context(hud)
{
    for (size_t index = 0; index < unsafeAreaBorders.size(); ++index)
    {
        // Created beside the safe area, not inside it, since a child would shrink along with it.
        ImageWidget& cover = CreateSolidRect(*context.safeArea->ParentRect(),
                                             fmt::format("UnsafeScreenBorder{}", index), Color::Black());
        cover.rayCastTarget = true;
        SetShown(cover, false);
        unsafeAreaBorders[index] = cover.GetRect();
    }
}

void SafeAreaFrame::Refresh()
{
    const Vec2 screen = Platform::Get().ScreenSize();
    // Without this, Normalize would divide by zero.
    if (screen.x <= 0.0f || screen.y <= 0.0f)
        return;

    const Rect safe = context.mobileLayout ? Normalize(Platform::Get().SafeArea(), screen) : WholeScreen;
    if (context.mobileLayout && context.run)
        context.run->ApplyBattleSafeViewport(safe);
    // An empty optional differs from any rect, so the first refresh always places the widgets.
    if (std::exchange(lastSafeArea, safe) != safe)
        PlaceWidgets(safe);
}

void SafeAreaFrame::PlaceWidgets(const Rect& safe)
{
    // Smaller than a pixel on any screen, and larger than the rounding of the safe area's far edges.
    constexpr float MinCover = 1e-5f;

    AnchorTo(*context.safeArea, safe);
    // The sides take the full height, and bottom and top only the width between them, so the
    // covers do not overlap in the corners.
    const std::array covers{
        Rect::FromMinMax({0.0f, 0.0f}, {safe.x, 1.0f}),
        Rect::FromMinMax({safe.XMax(), 0.0f}, {1.0f, 1.0f}),
        Rect::FromMinMax({safe.x, 0.0f}, {safe.XMax(), safe.y}),
        Rect::FromMinMax({safe.x, safe.YMax()}, {safe.XMax(), 1.0f}),
    };
    for (size_t index = 0; index < covers.size(); ++index)
    {
        AnchorTo(*unsafeAreaBorders[index], covers[index]);
        SetShown(*unsafeAreaBorders[index], std::min(covers[index].width, covers[index].height) > MinCover);
    }
}

} // namespace Keepstone
