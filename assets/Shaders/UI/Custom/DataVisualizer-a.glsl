// The main texture's alpha is the index of a colour in a palette of one row.
uniform sampler2D _PaletteTex;

vec4 Shade() {
    float index = texture(_MainTex, uv).a * 255.0;
    return color * texture(_PaletteTex, vec2((index + 0.5) / float(textureSize(_PaletteTex, 0).x), 0.5));
}
