#include "platform/render/Frame.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "platform/ui/Interface.h"
#include "platform/window/Window.h"
#include "support/Harness.h"

namespace volleyn {
namespace {

Static<DrawList> interface;
Static<Asset<Texture>> picture;

}  // namespace

int Harness::Draw() {
    // Never closed: the leak checker would blame us for what the GL driver forgets when it is unloaded.
    [[gnu::used]] static const Window* const context = Window::OpenOffscreen({1, 1}).release();
    if (!picture || picture->Size() != Screen::Size()) {
        picture = std::make_shared<Texture>(Screen::Size(), PixelFormat::RGBA32);
    }
    Interface::Draw(interface);
    return DrawFrame(*picture.Value(), interface);
}

Bitmap Harness::Screenshot() {
    Draw();
    return picture->ReadBack().Converted(PixelFormat::RGB24);
}

void Harness::SaveScreenshot(const std::filesystem::path& file) {
    WriteFileAtomically(std::filesystem::absolute(file), Screenshot().EncodePng());
}

}  // namespace volleyn
