#pragma _Queue 3000
#pragma _DstBlend 10
#pragma _ZWrite 0
#pragma _Cull 0

vec4 Shade() {
    vec4 graphic = Graphic();
    return vec4(vec3(Luma(graphic.rgb)), graphic.a);
}
