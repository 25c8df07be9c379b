// A white number with an outline. The texture's alpha is its distance field, and its colour the outline's.
#pragma _Queue 2420
#pragma _DstBlend 10
#pragma _ZWrite 0

const float kInkEdge = 0.5;
const float kOutlineEdge = 0.26;

vec4 Shade() {
    vec4 here = texture(_MainTex, uv);
    // The field's change across a pixel, from its known slope: its own derivative is noisy when the box is small.
    float blur = (fwidth(uv.x) + fwidth(uv.y)) * 3.6;
    float ink = clamp((here.a - kInkEdge) / blur + 0.5, 0.0, 1.0);
    float cover = clamp((here.a - kOutlineEdge) / min(blur, 2.0 * kOutlineEdge) + 0.5, 0.0, 1.0);
    float daylight = clamp(0.84 + 0.22 * dot(worldNormal, towardsSun), 0.8, 1.0);
    return vec4(mix(here.rgb / max(here.a, 0.01), vec3(daylight), ink), 1) * cover;
}
