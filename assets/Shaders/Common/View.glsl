precision highp float;

// What every stage knows of the pass that it draws in. The colours are linear.
layout(std140) uniform View {
    mat4 viewProjection;
    vec3 eye;
    float time;
    vec3 towardsSun;
    vec3 sunColor;
    vec3 skyColor;
    vec3 bounceColor;
    vec3 rimColor;
    // The scale and the offset from a world's x and z to the shadow map.
    vec4 shadowMapping;
};
