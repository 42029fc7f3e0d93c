// Paints a grey shape in one hue: its black becomes the hue's ink, mid grey the hue itself, and white the core colour.
// Erosion eats it from the dark tones inwards, in brush-sized bites. For normal blending only.
#pragma tint _Color _TintColor _Opacity.a
#pragma extra _Erosion _CoreColor.rgb

const float BodyTone = 0.533;

vec3 Paint(vec3 hue, float tone, vec3 core)
{
    float shade = min(tone / BodyTone, 1.0);
    float light = max(tone - BodyTone, 0.0) / (1.0 - BodyTone);
    vec3 dark = mix(hue * hue, hue, shade * shade) * mix(0.18, 1.0, shade);
    return mix(min(dark * (1.0 + 0.8 * light), 1.0), core, light * light);
}

// From 0 to 1, in blotches of a few stored pixels.
float Grain(vec2 pixel)
{
    vec2 warped = pixel * 0.035 + abs(fract(pixel.yx * 0.021) - 0.5) * 1.7;
    vec2 waves = abs(fract(warped) - 0.5);
    return waves.x + waves.y;
}

vec4 Shade()
{
    vec4 shape = texture(_MainTex, uv, SharpeningBias);
    float tone = shape.r / max(shape.a, 0.004);
    float toughness = 0.45 * tone + 0.55 * Grain(uv * vec2(textureSize(_MainTex, 0)));
    float left = clamp((toughness - extra.x * 1.1) * 10.0 + 1.0, 0.0, 1.0);
    vec3 hue = color.rgb / max(color.a, 0.0001);

    // What fades turns into light, hiding less than it adds; a plain fade looks muddy on the grass.
    return vec4(Paint(hue, tone, extra.yzw), mix(0.45, 1.0, color.a)) * (shape.a * color.a * left);
}
