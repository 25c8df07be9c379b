// What stands before every shader's own source. Colours are sRGB and multiplied by their alpha unless it says otherwise.

// A shader is opaque unless it has other defaults of its own.
#pragma _Queue 2000
#pragma _SrcBlend 1
#pragma _DstBlend 0
#pragma _ZWrite 1
#pragma _ZTest 1
#pragma _Cull 1

uniform sampler2D _MainTex;

in vec2 uv;
// The vertex's colour times the material's "_Color" and "_TintColor".
in vec4 color;
// As in DrawList::Vertex.
in vec2 field;
in vec3 localPosition;
in vec3 worldPosition;
in vec3 worldNormal;
in vec3 towardsEye;

out vec4 pixel;

// A square stands in for the sRGB curve: close enough for lighting, and far cheaper.
vec3 ToLinear(vec3 c) {
    return c * c;
}

vec3 FromLinear(vec3 c) {
    return sqrt(c);
}

float Luma(vec3 c) {
    return dot(c, vec3(0.299, 0.587, 0.114));
}

// The colours of the spectrum, which come round once from 0 to 1.
vec3 Rainbow(float turn) {
    vec3 ramp = clamp(abs(fract(turn + vec3(0, 2, 1) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    return ramp * (2.0 - ramp);
}

// A piece of the interface: a picture, or a glyph's distance field.
vec4 Graphic() {
    vec4 texel = texture(_MainTex, uv);
    return color * (field.y > 0.0 ? vec4(clamp((texel.a - field.x) / field.y + 0.5, 0.0, 1.0)) : texel);
}

// An opaque surface under the scene's light, with a highlight and a rim as strong as its gloss.
vec3 Lit(vec3 albedo, float gloss) {
    vec3 normal = normalize(worldNormal);
    vec3 light = mix(bounceColor, skyColor, normal.y * 0.5 + 0.5) + sunColor * max(dot(normal, towardsSun), 0.0);
    float glint = max(1.0 - 11.0 * (1.0 - dot(normal, normalize(towardsEye + towardsSun))), 0.0);
    glint *= glint;
    float rim = 1.0 - abs(dot(normal, towardsEye));
    vec3 shine = sunColor * (glint * glint * 1.3) + rimColor * (rim * rim * rim * 0.35);
    return FromLinear(ToLinear(albedo) * light + shine * gloss);
}

vec4 Shade();

void main() {
    pixel = Shade();
#ifdef _ALPHATEST_ON
    if (pixel.a < 0.5) discard;
#endif
#if defined(_ALPHABLEND_ON) || defined(_ALPHATEST_ON)
    pixel.rgb /= max(pixel.a, 0.001);
#endif
}
