/*
 * Directs drawing into a texture or into multisampled buffers that are later resolved into another
 * framebuffer. Each Bind leaves its framebuffer current, and ClearTarget and ReadPixels act on
 * whatever is bound at that moment. Colours in a target are multiplied by their alpha, and
 * ReadPixels divides them again.
 */
#include "platform/render/RenderTarget.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "platform/render/Texture.h"

namespace volleyn {
namespace {

constexpr int kSamples = 4;

void Attach(GLenum attachment, const GpuObject& buffer, GLenum format, IVec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

void DivideByAlpha(std::span<std::uint8_t> rgba) {
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const int alpha = rgba[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        // Half of alpha is added to round to the nearest: 64 at alpha 128 gives (16320 + 64) / 128
        // = 128. The limit catches channels brighter than their alpha.
        for (std::uint8_t& channel : rgba.subspan(i, 3)) channel = std::min(255, (channel * 255 + alpha / 2) / alpha);
    }
}

}  // namespace

void RenderTarget::Bind(Texture& texture) {
    size = texture.Size();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.BindAsTarget(), 0);
    glViewport(0, 0, size.x, size.y);
}

Bitmap RenderTarget::ReadPixels() const {
    Bitmap pixels(size, PixelFormat::RGBA32);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes().data());
    DivideByAlpha(pixels.Bytes());
    return pixels;
}

void MultisampleTarget::Bind(IVec2 newSize, bool withAlpha) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    // Storage is made anew only on a change. The viewport is left alone, unlike in
    // RenderTarget::Bind.
    if (size == newSize && hasAlpha == withAlpha) return;
    size = newSize;
    hasAlpha = withAlpha;
    Allocate();
}

void MultisampleTarget::Allocate() {
    Attach(GL_COLOR_ATTACHMENT0, color, hasAlpha ? GL_RGBA8 : GL_RGB8, size);
    Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT16, size);
}

void MultisampleTarget::ResolveInto(unsigned destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Only colour is copied; the depth samples stay behind.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

void ClearTarget(Color color) {
    // glClear obeys the depth mask, so a preceding material with "_ZWrite" 0 would otherwise keep
    // the old depth.
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace volleyn
