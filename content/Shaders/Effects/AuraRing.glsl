// The rings of the war horn (gold, with spearheads and waves of sound) and the arcane banner (violet, with gems and a
// star). Each gains a figure with every stage. Together, the banner's lies inside the horn's.
// Every motion repeats within the 60 seconds after which the time wraps.
#pragma tint _Opacity.a
#pragma extra _HornStage _BannerStage _VisualTime _LineWidth

const float Turn = 6.2831853;
const vec3 HornHue = vec3(1.0, 0.66, 0.12);
const vec3 BannerHue = vec3(0.6, 0.38, 1.0);

// The point as seen from the nearest of `count` spokes: x along the spoke, y across it.
vec2 BySpoke(float radius, float angle, float count)
{
    float offset = (fract(angle / Turn * count) - 0.5) * Turn / count;
    return radius * vec2(cos(offset), sin(offset));
}

float Diamond(vec2 point, vec2 size)
{
    return (dot(abs(point), size.yx) - size.x * size.y) / length(size);
}

// The distances to a ring's figures; negative inside.
float Horn(float radius, float angle, float stage, float time, float line)
{
    float spun = angle - time * Turn / 12.0;
    float figure = abs(radius - 0.76) - 1.3 * line;
    vec2 spoke = BySpoke(radius, spun, 4.0 + 2.0 * stage);
    figure = min(figure, max(Diamond(spoke - vec2(0.76, 0.0), vec2(0.19, 0.1)), 0.74 - radius));
    if (stage > 0.5)
    {
        float wave = fract(time / 1.2);
        figure = min(figure, abs(radius - mix(0.25, 0.74, wave)) - line * (2.4 * sin(0.5 * Turn * wave) - 1.6));
    }
    if (stage > 1.5)
        figure = min(figure, max(abs(radius - 0.88) - 0.6 * line, 0.13 - abs(spoke.y)));
    if (stage > 2.5)
        figure = min(figure, Diamond(BySpoke(radius, -spun, 20.0) - vec2(0.73, 0.0), vec2(0.12, 0.05)));
    return figure;
}

float Banner(float radius, float angle, float stage, float time, float line)
{
    float spun = angle + time * Turn / 15.0;
    float figure = abs(radius - 0.78) - line;
    figure = min(figure, Diamond(BySpoke(radius, spun, 3.0 + stage) - vec2(0.78, 0.0), vec2(0.16, 0.11)));
    if (stage > 0.5)
        figure = min(figure, length(BySpoke(radius, -spun, 12.0) - vec2(0.6, 0.0)) - 1.2 * line);
    if (stage > 1.5)
        figure = min(figure, abs(BySpoke(radius, spun, 4.0).x - 0.53) - 0.6 * line);
    if (stage > 2.5)
        figure = min(figure, abs(BySpoke(radius, spun + Turn / 8.0, 4.0).x - 0.53) - 0.6 * line);
    return figure;
}

// A figure with a bright core and an inked edge, over a wash that deepens with the stage.
vec4 Paint(float figure, float radius, vec3 hue, float stage, float line, float pixel)
{
    float edge = clamp(0.5 - (figure - 0.8 * line) / pixel, 0.0, 1.0);
    float body = clamp(0.5 - figure / pixel, 0.0, 1.0);
    vec3 paint = mix(hue * hue * 0.35, mix(hue, vec3(1.0), 0.75 * smoothstep(0.0, 2.0 * line, -figure)), body);
    float wash = (0.24 + 0.09 * stage) * smoothstep(0.2, 0.76, radius) * (1.0 - smoothstep(0.76, 0.8, radius));
    return mix(vec4(hue, 1.0) * wash, vec4(paint, 1.0), edge);
}

vec4 Shade()
{
    float horn = extra.x;
    float banner = extra.y;
    float time = extra.z;
    float line = extra.w;

    vec2 point = uv * 2.0 - 1.0;
    float radius = length(point);
    float angle = atan(point.y, point.x + 0.00001);
    float pixel = max(fwidth(radius), 0.0001);

    vec4 ring = vec4(0.0);
    if (horn > -0.5)
        ring = Paint(Horn(radius, angle, horn, time, line), radius, HornHue, horn, line, pixel);
    if (banner > -0.5)
    {
        float size = horn > -0.5 ? 0.68 : 1.0;
        float figure = Banner(radius / size, angle, banner, time, line / size) * size;
        vec4 inner = Paint(figure, radius / size, BannerHue, banner, line, pixel);
        ring = inner + ring * (1.0 - inner.a);
    }
    return ring * color.a;
}
