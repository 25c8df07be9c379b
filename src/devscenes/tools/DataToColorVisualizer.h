#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace volleyn {

/// Turns a grid of integers into a texture. A byte palette maps them to alpha values here; a palette texture maps them
/// to colours in the shader.
class DataToColorVisualizer {
public:
    using Data = std::span<const int>;
    using ByteArray = std::vector<std::uint8_t>;

    static constexpr int PaletteSizeLimit = 256;
    static constexpr int PaletteDataDefaultCapacity = 256;

    /// The default byte palette, which maps a value's low byte to itself.
    DataToColorVisualizer() { SetPaletteData(nullptr, false); }
    /// A byte palette whose entries count up from 0.
    explicit DataToColorVisualizer(int capacity);
    explicit DataToColorVisualizer(const ByteArray& bytes) : paletteData(std::make_shared<ByteArray>(bytes)) {}
    /// Sets the texture's filter and wrap. Throws unless its sides are powers of 2, up to the limit.
    explicit DataToColorVisualizer(Asset<Texture> texture);

    int PaletteDataCapacity() const { return paletteData ? static_cast<int>(paletteData->size()) : 0; }
    /// Null stands for the default palette. Bytes that are not copied stay shared with the caller.
    void SetPaletteData(std::shared_ptr<ByteArray> bytes, bool copy);
    void SetPaletteData(int x, std::uint8_t toGrey);

    /// The data runs row by row, from the bottom up.
    Asset<Texture> ConvertDataToImage(Data data, int width, int height) const;
    static Asset<Texture> ConvertMappedBytesToImage(const ByteArray& bytes, int width, int height, PixelFormat format);
    /// What draws such a texture in the palette's colours.
    Asset<Material> GetMaterial(Asset<Texture> mainTex) const;

    // Both throw when the destination is too short, and the first for a value that is outside the palette.
    void MapDataWithPalette(Data data, ByteArray& destination, int offset = 0, int stride = 1) const;
    /// Two bytes for each value: the point of a palette texture of several rows that has its colour.
    void MapDataToPaletteUV(Data data, ByteArray& destination, int offset, int stride) const;

private:
    ByteArray& BytePalette() const;

    Asset<Texture> palette;
    bool isPalette2D = false;
    int maskForLowByte = 0;
    int rightShiftForHighByte = 0;
    int maskForHighByte = 0;
    // The centres of the palette's texels, in 256ths of its sides.
    ByteArray widthLut;
    ByteArray heightLut;

    std::shared_ptr<ByteArray> paletteData;
    bool isDefaultPaletteData = false;
};

}  // namespace volleyn
