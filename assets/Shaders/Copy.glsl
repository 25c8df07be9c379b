// The texture as it is, in place of what was there.
#pragma _ZTest 0

vec4 Shade() {
    return texture(_MainTex, uv);
}
