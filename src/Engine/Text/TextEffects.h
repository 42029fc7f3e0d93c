// What is drawn around the glyphs of a text.
#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Math.h"

namespace Keepstone
{

/// Widths and offsets are shares of the effect range, so they grow with the font size.
struct TextEffects
{
    static constexpr float RangeInEms = 0.25f;

    float outlineWidth = 0.0f;
    Color outlineColor = Color::Black();

    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{};
    float shadowDilation = 0.0f; ///< How much bolder the shadow is than the outlined glyph.
};

} // namespace Keepstone
