// Each tap falls between four texels, so four of them and the middle make a round, even blur.
#pragma _ZTest 0

vec4 Shade() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec2 a = vec2(1.5, 0.5) * texel, b = vec2(-0.5, 1.5) * texel;
    return 0.2 * (texture(_MainTex, uv) + texture(_MainTex, uv + a) + texture(_MainTex, uv - a) +
                  texture(_MainTex, uv + b) + texture(_MainTex, uv - b));
}
