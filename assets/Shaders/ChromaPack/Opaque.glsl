// Shows a picture from ChromaPack: the main texture is its luma, and the second its chroma.
#pragma _Queue 3000
#pragma _DstBlend 10
#pragma _ZWrite 0
#pragma _Cull 0

uniform sampler2D _SecondTex;

// Cb and Cr, each a byte in two channels of four bits. The sum is linear in both, so it survives filtering.
vec2 Chroma() {
    vec4 nibbles = texture(_SecondTex, uv);
    return (nibbles.rb * 240.0 + nibbles.ga * 15.0 - 127.0) / 255.0;
}

vec4 Shade() {
    // The packer cuts fractions off, which costs half a step on average.
    vec3 rgb = vec3(texture(_MainTex, uv).a + 0.49 / 255.0);
#ifndef GREYSCALE
    rgb += mat2x3(0.0, -0.344136, 1.772, 1.402, -0.714136, 0.0) * Chroma();
#endif
    return color * vec4(clamp(rgb, 0.0, 1.0), 1.0);
}
