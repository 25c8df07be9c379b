// A flat surface that shadows fall on. Its light is painted into its texture, and "_ShadowColor" is what is left of it
// in a shadow.
#pragma _Queue 2100

uniform sampler2D shadowMap;
uniform vec4 _ShadowColor;

vec4 Shade() {
    vec2 shadow = texture(shadowMap, worldPosition.xz * shadowMapping.xy + shadowMapping.zw).rg;
    return texture(_MainTex, uv) * color * mix(vec4(1), _ShadowColor, shadow.r * 0.7 + shadow.g * 0.6);
}
