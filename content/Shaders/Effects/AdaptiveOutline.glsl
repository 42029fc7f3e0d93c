// Mipmaps blend thin dark lines into the colours beside them. The smaller the sprite is drawn, the more this puts them
// back: where linework lies within the edge radius, the colour is pulled towards the outline's. Alpha is left alone.
#pragma tint _Color
uniform float _OutlineStrength;
uniform float _StartMinification;
uniform float _FullMinification;
uniform float _EdgeRadius;
uniform float _DarkThreshold;
uniform vec4 _OutlineTint;

float Linework(vec2 point)
{
    vec4 texel = textureLod(_MainTex, point, 0.0);
    float brightness = dot(texel.rgb, vec3(0.299, 0.587, 0.114)) / max(texel.a, 0.004);
    return texel.a * (1.0 - smoothstep(0.7 * _DarkThreshold, _DarkThreshold, brightness));
}

vec4 Shade()
{
    vec4 picture = texture(_MainTex, uv, SharpeningBias);
    vec2 pageSize = vec2(textureSize(_MainTex, 0));
    float minification = max(length(dFdx(uv) * pageSize), length(dFdy(uv) * pageSize));
    float need = smoothstep(_StartMinification, _FullMinification, minification);

    vec2 reach = 0.5 * _EdgeRadius / pageSize;
    vec2 across = vec2(reach.x, -reach.y);
    float line = Linework(uv + reach) + Linework(uv - reach) + Linework(uv + across) + Linework(uv - across);
    float amount = _OutlineStrength * _OutlineTint.a * need * min(0.4 * line, 1.0);
    vec3 inked = min(picture.rgb, _OutlineTint.rgb * picture.a);
    return vec4(mix(picture.rgb, inked, amount), picture.a) * color;
}
