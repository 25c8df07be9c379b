// Each facet takes its own hue from the way it faces, and a band of light sweeps across them all.

vec4 Shade() {
    float across = localPosition.x + localPosition.y + localPosition.z;
    vec3 hue = Rainbow(dot(worldNormal, vec3(0.32, 0.2, 0.27)) + across * 0.36 + time * 0.12);
    float sheen = max(1.0 - abs(fract(across * 0.22 - time * 0.4) - 0.5) * 14.0, 0.0);
    return vec4(Lit(mix(hue, vec3(1), 0.3), 1.4) + sheen * 0.45, 1);
}
