// One floating number: it pops up, rises and fades. It is a plain record that is painted directly, since a dense fight
// shows thousands; its text is set once, when it starts. Lengths are in canvas units.
#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Text/TextLayout.h"

#include <string>

namespace Keepstone
{

class Sprite;
class WidgetPainter;

class DamageNumberView
{
public:
    static constexpr float Lifetime = 0.72f;
    static constexpr float FontSize = 48.0f;
    static constexpr float RisePixels = 26.0f;

    /// `sequence` counts the numbers shown, and spreads those of one enemy apart. Without a font nothing is drawn.
    void Start(Vec3 anchor, float damage, bool isCritical, uint32_t sequence, const Font* font);

    /// False once it has finished.
    bool Tick(float deltaTime);

    const std::string& Text() const { return text; }
    const Vec3& WorldPosition() const { return worldPosition; }

    /// From the anchor to the number's centre.
    Vec2 Offset() const;
    float Scale() const;
    float Opacity() const;

    /// The painter is placed on the number's centre. The icon, which may be none, is for a critical hit.
    void Paint(WidgetPainter& painter, const Sprite* criticalIcon) const;

private:
    std::string text;
    TextLayout layout;
    /// The centre of the critical icon, when one is wanted.
    std::optional<Vec2> iconPosition;
    Vec3 worldPosition{};
    Color faceColor;
    Vec2 spread{};
    float elapsed = 0.0f;
};

} // namespace Keepstone
