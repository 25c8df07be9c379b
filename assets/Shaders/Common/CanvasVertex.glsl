layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inField;
layout(location = 4) in vec4 inTint;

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
    field = inField;
    localPosition = worldPosition = vec3(inPosition, 0);
    worldNormal = towardsEye = vec3(0, 0, -1);
    gl_Position = viewProjection * vec4(worldPosition, 1);
}
