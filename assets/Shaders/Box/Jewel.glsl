// An amethyst in which each facet catches its own part of the rainbow, while a band of light sweeps across them all.

const vec3 kDeep = vec3(0.6, 0.25, 1);
const vec3 kPale = vec3(1, 0.55, 0.92);

vec4 Shade() {
    float across = localPosition.x + localPosition.y + localPosition.z;
    float facet = dot(worldNormal, vec3(0.9, 0.55, 0.75));
    vec3 stone = mix(kDeep, kPale, abs(fract(facet * 1.5) * 2.0 - 1.0));
    vec3 fire = Rainbow(facet + across * 0.3 + time * 0.15) * 0.9 + 0.1;
    float sheen = max(1.0 - abs(fract(across * 0.22 - time * 0.4) - 0.5) * 14.0, 0.0);
    return vec4(Lit(mix(stone, fire, 0.6) + 0.04, 1.0) + sheen * 0.4, 1);
}
