// A recruit card's window: the hero's portrait over the landscape, cut by the alpha of the card's mask.
// `uv` runs over the card. A "Rect" is a box on the card and a "UV" a sprite on its page: scale in xy, offset in zw.
uniform sampler2D _MaskTex;
uniform sampler2D _VelmoorTex;
uniform sampler2D _PortraitTex;
uniform vec4 _MaskScaleOffset;
uniform vec4 _VelmoorRect;
uniform vec4 _VelmoorUV;
uniform vec4 _PortraitRect;
uniform vec4 _PortraitUV;
uniform float _GroupMode; // 1: the card fades as one picture. 0: the landscape shows through a fading hero.

vec4 Layer(sampler2D page, vec4 box, vec4 sprite)
{
    vec2 place = (uv - box.zw) / box.xy;
    vec2 inside = step(0.0, place) * step(place, vec2(1.0));
    return texture(page, place * sprite.xy + sprite.zw, SharpeningBias) * inside.x * inside.y;
}

vec4 Shade()
{
    vec4 landscape = Layer(_VelmoorTex, _VelmoorRect, _VelmoorUV);
    vec4 hero = Layer(_PortraitTex, _PortraitRect, _PortraitUV);
    float hidden = hero.a * mix(color.a, 1.0, _GroupMode);
    float mask = texture(_MaskTex, uv * _MaskScaleOffset.xy + _MaskScaleOffset.zw).a;
    return (hero + landscape * (1.0 - hidden)) * color * mask;
}
