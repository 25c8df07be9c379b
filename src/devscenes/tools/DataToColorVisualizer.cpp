/*
 * Turns integers into texture bytes in one of three ways. A byte palette looks each value up here
 * and stores the result as alpha, for a plain UI material. A palette texture of one row leaves the
 * lookup to the shader, and the image holds each value's low byte. A palette of several rows gets
 * two coordinate bytes for each value, the column from its low bits and the row from the next
 * ones. `paletteData` decides first: while it is set, the palette texture is not used.
 */
#include "devscenes/tools/DataToColorVisualizer.h"

#include <numeric>
#include <stdexcept>

#include <fmt/core.h>

#include "core/util/BitwiseUtil.h"

namespace volleyn {
namespace {

using ByteArray = DataToColorVisualizer::ByteArray;

constexpr int kLowByte = 0xFF;

std::shared_ptr<ByteArray> CountingBytes(int count) {
    auto bytes = std::make_shared<ByteArray>(count);
    // The count wraps as a byte does, so entry 256 is 0 again.
    std::iota(bytes->begin(), bytes->end(), std::uint8_t{0});
    return bytes;
}

ByteArray TexelCentres(int count) {
    ByteArray centres;
    // Aims just below the middle of each texel, clear of its borders: 4 texels give 31, 95, 159
    // and 223. The shift stands in for a division by `count`, which holds only for powers of 2.
    for (int i = 0; i < count; ++i) centres.push_back((i * 256 + 127) >> BitwiseUtil::GetShift(count));
    return centres;
}

// Powers of 2 let masks and shifts split a value, and the limit of 256 lets one byte tell all
// columns or rows apart.
void CheckPaletteSize(int width, int height) {
    constexpr int kLimit = DataToColorVisualizer::PaletteSizeLimit;
    if (!BitwiseUtil::IsPowerOf2(width) || !BitwiseUtil::IsPowerOf2(height)) {
        throw std::invalid_argument(fmt::format("Not Power of 2: width={} height={}", width, height));
    }
    if (width > kLimit || height > kLimit) {
        throw std::invalid_argument(
            fmt::format("Palette is larger than {}:  width={} height={}", kLimit, width, height));
    }
}

}  // namespace

DataToColorVisualizer::DataToColorVisualizer(int capacity) : paletteData(CountingBytes(capacity)) {}

DataToColorVisualizer::DataToColorVisualizer(Asset<Texture> texture) : palette(std::move(texture)) {
    const int width = palette->Width(), height = palette->Height();
    CheckPaletteSize(width, height);
    isPalette2D = height > 1;
    palette->filter = Texture::Filter::Point;
    palette->wrap = isPalette2D ? Texture::Wrap::Clamp : Texture::Wrap::Repeat;
    if (!isPalette2D) return;

    // With 16 columns and 4 rows, value 37 has the low bits 5 and the high bits 2, and becomes the
    // bytes 87 and 159. Value 101 gives the same two, as the palette repeats every 64 values.
    maskForLowByte = width - 1;
    rightShiftForHighByte = BitwiseUtil::GetShift(width);
    maskForHighByte = height - 1;
    widthLut = TexelCentres(width);
    heightLut = TexelCentres(height);
}

void DataToColorVisualizer::SetPaletteData(std::shared_ptr<ByteArray> bytes, bool copy) {
    isDefaultPaletteData = !bytes;
    if (isDefaultPaletteData) {
        paletteData = CountingBytes(PaletteDataDefaultCapacity);
    } else {
        paletteData = copy ? std::make_shared<ByteArray>(*bytes) : std::move(bytes);
    }
}

void DataToColorVisualizer::SetPaletteData(int x, std::uint8_t toGrey) {
    // Writes in place, so whoever shares the bytes sees the change too. An index outside the
    // palette throws.
    BytePalette().at(x) = toGrey;
}

ByteArray& DataToColorVisualizer::BytePalette() const {
    if (!paletteData) throw std::logic_error("the visualizer has no byte palette");
    return *paletteData;
}

Asset<Texture> DataToColorVisualizer::ConvertDataToImage(Data data, int width, int height) const {
    const PixelFormat format = !paletteData && isPalette2D ? PixelFormat::RGB24 : PixelFormat::Alpha8;
    ByteArray bytes(width * height * BytesPerPixel(format));
    if (paletteData) {
        MapDataWithPalette(data, bytes);
    } else if (isPalette2D) {
        MapDataToPaletteUV(data, bytes, 0, BytesPerPixel(format));
    } else {
        DataToColorVisualizer().MapDataWithPalette(data, bytes);
    }
    return ConvertMappedBytesToImage(bytes, width, height, format);
}

Asset<Texture> DataToColorVisualizer::ConvertMappedBytesToImage(const ByteArray& bytes, int width, int height,
                                                                PixelFormat format) {
    auto texture = std::make_shared<Texture>(IVec2(width, height), format);
    texture->filter = Texture::Filter::Point;
    texture->LoadRawData(bytes);
    texture->Apply(false);
    return texture;
}

Asset<Material> DataToColorVisualizer::GetMaterial(Asset<Texture> mainTex) const {
    if (paletteData) return Material::Create("UI/Default", std::move(mainTex));
    const bool isAlpha = mainTex->Format() == PixelFormat::Alpha8;
    auto material = Material::Create(isAlpha ? "UI/Custom/DataVisualizer-a" : "UI/Custom/DataVisualizer-rg", mainTex);
    material->SetTexture("_PaletteTex", palette);
    return material;
}

void DataToColorVisualizer::MapDataWithPalette(Data data, ByteArray& destination, int offset, int stride) const {
    const ByteArray& entries = BytePalette();
    for (const int value : data) {
        // Only the default palette folds values into range: 300 reads entry 44, and -1 reads entry
        // 255. With other palettes such values are used as they are, and at() throws when there is
        // no such entry.
        destination.at(offset) = entries.at(isDefaultPaletteData ? value & kLowByte : value);
        offset += stride;
    }
}

void DataToColorVisualizer::MapDataToPaletteUV(Data data, ByteArray& destination, int offset, int stride) const {
    for (const int value : data) {
        destination.at(offset) = widthLut.at(value & maskForLowByte);
        // The masks keep both indices inside their tables, even for values that are negative or
        // beyond the palette.
        destination.at(offset + 1) = heightLut.at(value >> rightShiftForHighByte & maskForHighByte);
        offset += stride;
    }
}

}  // namespace volleyn
