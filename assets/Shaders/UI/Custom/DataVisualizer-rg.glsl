// The main texture's red and green are a point of the palette, in 256ths of its sides.
uniform sampler2D _PaletteTex;

vec4 Shade() {
    return color * texture(_PaletteTex, (texture(_MainTex, uv).rg * 255.0 + 0.5) / 256.0);
}
