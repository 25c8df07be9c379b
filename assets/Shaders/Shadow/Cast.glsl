// A caster flattened onto the ground. The higher it is, the fainter its shadow; what has sunk below casts none.
#pragma _DstBlend 1
#pragma _ZTest 0

vec4 Shade() {
    float height = worldPosition.y;
    return color * clamp(1.2 - height * vec4(0.1, 0.4, 0, 0), 0.0, 1.0) * step(-0.05, height);
}
