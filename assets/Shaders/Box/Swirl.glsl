// A rainbow that winds out from the point of a ball that is nearest to the eye.

vec4 Shade() {
    vec3 normal = normalize(worldNormal), right = normalize(cross(towardsEye, vec3(0, 1, 0)));
    vec2 seen = vec2(dot(normal, right), dot(normal, cross(right, towardsEye)));
    float reach = length(seen);
    vec3 hue = Rainbow(atan(seen.y, seen.x) / 6.2832 + reach * 0.9 - time * 0.7);
    return vec4(Lit(mix(hue, vec3(1), max(1.0 - reach * 4.5, 0.2)), 1.5), 1);
}
