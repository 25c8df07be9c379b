// A solid surface under the scene's light.
#pragma _Gloss 0.9

uniform float _Gloss;

vec4 Shade() {
    vec4 surface = texture(_MainTex, uv) * color;
    return vec4(Lit(surface.rgb / max(surface.a, 0.001), _Gloss), 1) * surface.a;
}
