// A pattern over a box, under its number.
#pragma _Queue 2410
#pragma _DstBlend 10
#pragma _ZWrite 0

vec4 Shade() {
    float daylight = min(0.78 + 0.28 * dot(worldNormal, towardsSun), 1.0);
    return texture(_MainTex, uv) * vec4(vec3(daylight), 1);
}
