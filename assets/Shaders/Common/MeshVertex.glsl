layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
layout(location = 4) in mat4 inTransform;
layout(location = 8) in vec4 inTint;

out vec2 uv;
out vec4 color;
out vec2 field;
out vec3 localPosition;
out vec3 worldPosition;
out vec3 worldNormal;
out vec3 towardsEye;

void main() {
    vec4 straight = inColor * inTint;
    uv = inUv;
    color = vec4(straight.rgb * straight.a, straight.a);
    field = vec2(0);
    localPosition = inPosition;
    worldPosition = (inTransform * vec4(inPosition, 1)).xyz;
    worldNormal = normalize(mat3(inTransform) * inNormal);
    towardsEye = normalize(eye - worldPosition);
    gl_Position = viewProjection * vec4(worldPosition, 1);
}
