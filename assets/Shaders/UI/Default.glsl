#pragma _Queue 3000
#pragma _DstBlend 10
#pragma _ZWrite 0
#pragma _Cull 0

vec4 Shade() {
    return Graphic();
}
