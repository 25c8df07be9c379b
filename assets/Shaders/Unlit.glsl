// A picture blended over what lies behind it. As its glow rises to 1 it hides nothing and only adds its light.
#pragma _Queue 3000
#pragma _DstBlend 10
#pragma _ZWrite 0
#pragma _Cull 0

uniform float _Glow;

vec4 Shade() {
    return texture(_MainTex, uv) * color * vec4(1, 1, 1, 1.0 - _Glow);
}
