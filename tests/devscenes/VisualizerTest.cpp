/*
 * Turns rows of numbers into images through a palette, and checks the bytes and the colours drawn
 * from them. A palette is either a list of bytes, where a value picks a byte, or a texture, where
 * a value becomes the coordinates of a texel for a shader to look up. The byte tests read the
 * image back, and the last test draws it on a canvas and reads the screen.
 */
#include "devscenes/tools/DataToColorVisualizer.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "support/AppTest.h"

namespace volleyn {
namespace {

using testing::ElementsAre;
using ByteArray = DataToColorVisualizer::ByteArray;
using Visualizer = AppTest;

ByteArray BytesOf(const DataToColorVisualizer& visualizer, const std::vector<int>& row) {
    // The row becomes an image as wide as it has values and one pixel high.
    const Bitmap pixels = visualizer.ConvertDataToImage(row, static_cast<int>(row.size()), 1)->ReadBack();
    return {pixels.Bytes().begin(), pixels.Bytes().end()};
}

/// Each texel has its own coordinates as its red and green.
Asset<Texture> CoordinatePalette(IVec2 size) {
    Bitmap colors(size, PixelFormat::RGB24);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) colors.SetPixel({x, y}, Color(x, y, 0, 255) / 255.0f);
    }
    return std::make_shared<Texture>(std::move(colors));
}

TEST_F(Visualizer, RefusesAPaletteOfTheWrongSize) {
    // The first size fails on its width of 3. The second is a power of 2 but too wide.
    for (const auto& refusal : {std::pair{IVec2{3, 4}, "Not Power of 2: width=3 height=4"},
                                {IVec2{512, 1}, "Palette is larger than 256:  width=512 height=1"}}) {
        EXPECT_THAT([&] { DataToColorVisualizer{CoordinatePalette(refusal.first)}; },
                    testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(refusal.second)));
    }
}

TEST_F(Visualizer, OnlyTheDefaultBytePaletteTakesAnyValue) {
    // The default palette keeps the low byte: 257 becomes 1, and -1 becomes 255.
    EXPECT_THAT(BytesOf(DataToColorVisualizer(), {257, -1}), ElementsAre(1, 255));
    // A palette with a given size wraps its contents, 299 - 256 = 43, but refuses values outside
    // its range.
    EXPECT_THAT(BytesOf(DataToColorVisualizer(300), {299}), ElementsAre(43));
    for (const int outside : {-1, 256}) EXPECT_THROW(BytesOf(DataToColorVisualizer(256), {outside}), std::out_of_range);
}

TEST_F(Visualizer, SharesBytesThatItDoesNotCopy) {
    for (const bool copy : {false, true}) {
        const auto bytes = std::make_shared<ByteArray>(ByteArray{10, 20});
        DataToColorVisualizer visualizer;
        visualizer.SetPaletteData(bytes, copy);
        // Changed after the handover, so the change shows through when the bytes are shared and
        // not when they were copied.
        bytes->front() = 11;
        visualizer.SetPaletteData(1, 21);
        ByteArray mapped(4);
        // Starts at byte 1 and steps by 2, so the values land in bytes 1 and 3 and the others keep
        // their 0.
        visualizer.MapDataWithPalette(std::vector{0, 1}, mapped, 1, 2);
        EXPECT_THAT(mapped, ElementsAre(0, copy ? 10 : 11, 0, 21));
    }
}

TEST_F(Visualizer, MapsValuesToTheCentresOfTexels) {
    // Value 7 is texel (3, 1) of 4 by 2. Its centre is 3.5 / 4 and 1.5 / 2, which times 255 and
    // cut off gives 223 and 191.
    EXPECT_THAT(BytesOf(DataToColorVisualizer(CoordinatePalette({4, 2})), {1, 7}), ElementsAre(95, 63, 0, 223, 191, 0));
}

TEST_F(Visualizer, ShadersFindTheColourOfEachValue) {
    GameObject& canvas = GameObject::Create("Canvas").Add<Canvas>().Object();
    // Stretched over the canvas, so that the middle of the screen shows the picture's single
    // pixel.
    auto& picture = canvas.AddChild("picture").Rect().Stretch().Object().Add<RawImage>();
    for (const IVec2 size : {IVec2{8, 1}, {256, 1}, {4, 8}, {256, 256}}) {
        const DataToColorVisualizer visualizer(CoordinatePalette(size));
        for (const int value : {0, 11, 255, 65535}) {
            picture.texture = visualizer.ConvertDataToImage(std::vector{value}, 1, 1);
            picture.material = visualizer.GetMaterial(picture.texture);
            // The palette holds coordinates as colours, so the colour on screen tells which texel
            // the shader picked.
            const IVec2 texel(glm::round(Screenshot().Pixel(Screen::Size() / 2) * 255.0f));
            // Value 11 in a palette of 4 by 8 is texel (3, 2). Values beyond the palette wrap
            // around. The extra parentheses keep the comma from splitting the macro's argument.
            EXPECT_THAT((std::array{texel.x, texel.y}), ElementsAre(value % size.x, value / size.x % size.y)) << value;
        }
    }
}

}  // namespace

}  // namespace volleyn
