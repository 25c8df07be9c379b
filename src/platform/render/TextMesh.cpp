/*
 * Turns a line of text into a one-channel texture and a quad of matching size; each SetText
 * replaces the mesh, and text without ink gets an empty one and leaves the material alone.
 */
#include "platform/render/TextMesh.h"

#include <algorithm>

#include "platform/render/Shapes.h"
#include "platform/render/Texture.h"
#include "platform/text/DistanceField.h"

namespace volleyn {
namespace {

constexpr float kPixelsPerUnit = 96;
/// A distance field this narrow is the text's own smooth outline.
constexpr int kSpread = 1;

}  // namespace

void TextMesh::SetText(std::string_view value) {
    text = value;
    const DistanceField ink = RasteriseText(text, kPixelsPerUnit, kSpread);
    if (ink.values.empty()) {
        mesh = Mesh::Create({});
        return;
    }
    Bitmap picture(ink.size, PixelFormat::Alpha8);
    std::ranges::copy(ink.values, picture.Bytes().begin());
    OwnMaterial().SetMainTexture(std::make_shared<Texture>(std::move(picture), true));
    // An ink picture 192 pixels wide gives 192 / (2 * 96) = 1, half of a quad two units wide.
    mesh = Mesh::Create(Shapes::Quad(Vec2(ink.size) / (2 * kPixelsPerUnit)));
}

}  // namespace volleyn
