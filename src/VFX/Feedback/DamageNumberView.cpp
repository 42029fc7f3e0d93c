/*
 * Holds one number's text, colour and age. Start rounds the damage, lays out the text and fixes
 * the colour and spread; from then on only the age changes, through Tick. Offset, Scale and
 * Opacity are worked out from that age on demand. The caller must apply Offset and Scale when it
 * places the painter, while Paint applies Opacity itself.
 */
#include "VFX/Feedback/DamageNumberView.h"

#include "Engine/Base/Easing.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Widgets/WidgetPainter.h"

#include <fmt/core.h>

namespace Keepstone
{
namespace
{

constexpr Color NormalFace = Color::FromHex(0xFFF1C7);
constexpr Color CriticalFace = Color::FromHex(0xC94A35);
constexpr Color DarkBrownOutline = Color::FromHex(0x3A281E);
constexpr Color WarmBrownShadow = Color::FromBytes(0xA9, 0x59, 0x26, 0xCD);

constexpr TextEffects Lettering{.outlineWidth = 0.22f,
                                .outlineColor = DarkBrownOutline,
                                .shadowColor = WarmBrownShadow,
                                .shadowOffset = {0.32f, -0.32f},
                                .shadowDilation = 0.04f};

// Five and three share no factor, so a pair of offsets comes back only after 15 numbers. Sequence
// 7 gives 7 % 5 = 2 and 7 % 3 = 1, which is an offset of (9, 3).
constexpr std::array HorizontalOffsets{0.0f, -9.0f, 9.0f, -16.0f, 16.0f};
constexpr std::array VerticalOffsets{0.0f, 3.0f, 6.0f};
constexpr float StartHeight = 14.0f;

constexpr float StartScale = 0.72f;
constexpr float PeakScale = 1.16f;
constexpr float PeakTime = 0.08f;
constexpr float SettledTime = 0.18f;
constexpr float FadeStartTime = 0.5f;

constexpr Vec2 IconSize{40.0f, 40.0f};
constexpr float IconGap = 5.0f;
/// Half the width of what the icon draws.
constexpr float IconReach = 17.35247f;

} // namespace

void DamageNumberView::Start(Vec3 anchor, float damage, bool isCritical, uint32_t sequence, const Font* font)
{
    worldPosition = anchor;
    faceColor = isCritical ? CriticalFace : NormalFace;
    spread = {HorizontalOffsets[sequence % HorizontalOffsets.size()],
              VerticalOffsets[sequence % VerticalOffsets.size()]};
    elapsed = 0.0f;

    text.clear();
    // A whole number below 2^53 prints the same digits as an integer, which is several times quicker to write.
    constexpr double LargestExactInteger = 9007199254740992.0;
    // A hit too small to round up still shows as 1: damage of 0.3 reads "-1".
    const double rounded = std::max(std::nearbyint(static_cast<double>(damage)), 1.0);
    if (rounded < LargestExactInteger)
        fmt::format_to(std::back_inserter(text), "-{}", static_cast<int64_t>(rounded));
    else
        fmt::format_to(std::back_inserter(text), "-{:.0f}", rounded);

    // The view may have shown a critical hit before, so its old icon must go.
    iconPosition.reset();
    if (font == nullptr)
        return;
    TextStyle style;
    style.fontSize = FontSize;
    style.alignment = TextAlignment::MiddleCenter;
    style.wordWrap = false;
    style.richText = false;
    layout.Arrange(text, *font, style, {});
    // The gap is measured from the drawn glyphs to the visible edge of the icon. With ink that
    // begins at x = -40, the icon's centre is at -40 - 5 - 17.35 = -62.35. Text without ink gets
    // no icon.
    if (const std::optional<Rect> ink = isCritical ? layout.InkBounds() : std::nullopt)
        iconPosition = Vec2(ink->x - IconGap - IconReach, ink->Center().y);
}

bool DamageNumberView::Tick(float deltaTime)
{
    // A negative step counts as zero, so the age never runs back.
    elapsed += std::max(deltaTime, 0.0f);
    return elapsed < Lifetime;
}

Vec2 DamageNumberView::Offset() const
{
    return spread + Vec2(0.0f, StartHeight + RisePixels * EaseOutCubic(elapsed / Lifetime));
}

float DamageNumberView::Scale() const
{
    // The number overshoots and then settles: 0.72 at the start, 0.94 at 0.04 seconds, 1.16 at
    // 0.08, 1.08 at 0.13 and 1 at 0.18.
    if (elapsed <= PeakTime)
        return Lerp(StartScale, PeakScale, SmoothStep(elapsed / PeakTime));
    return Lerp(PeakScale, 1.0f, SmoothStep(InverseLerp(PeakTime, SettledTime, elapsed)));
}

float DamageNumberView::Opacity() const
{
    // Fully opaque up to half a second; at 0.61 seconds, midway to the end of the lifetime, it is
    // 0.5.
    return 1.0f - SmoothStep(InverseLerp(FadeStartTime, Lifetime, elapsed));
}

void DamageNumberView::Paint(WidgetPainter& painter, const Sprite* criticalIcon) const
{
    const float opacity = Opacity();
    painter.DrawText(layout, faceColor.WithAlpha(opacity), Lettering);
    if (!iconPosition || criticalIcon == nullptr)
        return;

    const Vec2 pixels = criticalIcon->PixelSize();
    // The longer side becomes 40 units and the other keeps its proportion, so a 64 by 32 sprite is
    // drawn 40 by 20.
    const Vec2 size = IconSize * pixels / std::max(pixels.x, pixels.y);
    painter.DrawQuad(criticalIcon->Stretch(Rect::FromCenter(*iconPosition, size)), criticalIcon->GetTexture().get(),
                     Color::White().WithAlpha(opacity));
}

} // namespace Keepstone
