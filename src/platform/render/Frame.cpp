/*
 * Draws a frame in a fixed order: first the cameras with target textures, then the main camera,
 * then the interface, which may show those textures. Each camera fills the shared queue anew,
 * draws into multisampled buffers and resolves them into its surface. One FrameRenderer serves
 * both the window and texture targets.
 */
#include "platform/render/Frame.h"

#include <GLES3/gl3.h>

#include "platform/render/Camera.h"
#include "platform/render/CanvasPass.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShadowPass.h"
#include "platform/scene/GameObject.h"
#include "platform/window/Window.h"

namespace volleyn {
namespace {

/// A framebuffer, and the part of it that is drawn in.
struct Surface {
    unsigned framebuffer;
    IVec2 size;
    bool hasAlpha;
    Window::Viewport viewport;
};

/// Makes the viewport the one in use, fills it with the colour, and makes the rest of the surface black.
void Prepare(const Surface& surface, Color background) {
    const auto [origin, size] = surface.viewport;
    glViewport(origin.x, origin.y, size.x, size.y);
    // Clearing heeds the scissor but not the viewport. For a 1920 by 1200 surface with a 1920 by
    // 1080 viewport at height 60, the first clear blackens everything and the second colours only
    // the middle. The scissor must be off on entry.
    if (size != surface.size) {
        ClearTarget(kBlack);
        glEnable(GL_SCISSOR_TEST);
        glScissor(origin.x, origin.y, size.x, size.y);
    }
    ClearTarget(background);
    glDisable(GL_SCISSOR_TEST);
}

class FrameRenderer {
public:
    int Draw(const Surface& screen, const DrawList& interface) {
        int calls = 0;
        Camera::Running().ForEach([&](const Camera& camera) {
            if (camera.targetTexture) calls += Shoot(camera, insetSamples, SurfaceOf(*camera.targetTexture, inset));
        });
        if (const Camera* camera = Camera::Main()) {
            calls += Shoot(*camera, screenSamples, screen);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
            // Without a main camera nothing else would clear the screen or set its viewport.
            Prepare(screen, kBlack);
        }
        // The canvas binds no framebuffer itself, so it depends on the screen's being bound by
        // now.
        return calls + canvas.Draw(interface, screen.viewport.origin);
    }

    // Uses `picture` because `inset` is bound anew to each camera's texture while this target is
    // still needed.
    int Draw(Texture& target, const DrawList& interface) { return Draw(SurfaceOf(target, picture), interface); }

private:
    static Surface SurfaceOf(Texture& texture, RenderTarget& target) {
        target.Bind(texture);
        return {target.Id(), texture.Size(), true, {{}, texture.Size()}};
    }

    int Shoot(const Camera& camera, MultisampleTarget& samples, const Surface& surface) {
        queue.Begin({camera.Object().Position(), camera.Object().Rotation()});
        Renderer::Running().ForEach([&](const Renderer& renderer) {
            // The mask holds one bit per layer: 5 admits layers 0 and 2 but not 1.
            if (renderer.material && (camera.cullingMask >> renderer.Object().layer & 1)) renderer.Submit(queue);
        });
        // Runs after Submit has gathered the casters and before the samples are bound for the
        // scene. Cameras with a target texture skip it.
        int calls = camera.targetTexture ? 0 : shadows.Draw(queue.Casters());
        samples.Bind(surface.size, surface.hasAlpha);
        Prepare(surface, camera.backgroundColor);
        calls += queue.Draw(camera.Projection() * camera.View());
        samples.ResolveInto(surface.framebuffer);
        return calls;
    }

    DrawQueue queue;
    ShadowPass shadows;
    CanvasPass canvas;
    MultisampleTarget screenSamples;
    MultisampleTarget insetSamples;
    RenderTarget inset;
    RenderTarget picture;
};

Static<std::unique_ptr<FrameRenderer>> renderer{[] { return std::make_unique<FrameRenderer>(); }};

bool WindowHasAlpha() {
    GLint bits = 0;
    // The query describes the bound framebuffer, so the window's own, 0, has to be bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &bits);
    return bits > 0;
}

}  // namespace

int DrawFrame(const Window& window, const DrawList& interface) {
    return renderer->Draw({0, window.PixelSize(), WindowHasAlpha(), window.GameViewport()}, interface);
}

int DrawFrame(Texture& target, const DrawList& interface) {
    const int calls = renderer->Draw(target, interface);
    glFinish();
    return calls;
}

}  // namespace volleyn
