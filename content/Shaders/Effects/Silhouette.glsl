// The sprite's shape, filled with the renderer's colour.
#pragma tint _Color

vec4 Shade()
{
    // Soft ground shadows are part of a sprite, and must not light up with it.
    return color * smoothstep(0.45, 0.9, texture(_MainTex, uv, SharpeningBias).a);
}
