/*
 * Changes how whole trees and backgrounds look: it swaps shaders, recolours, and fits a picture to
 * the camera's view. The two tree functions share ForEachRenderer, which hands them one renderer
 * at a time. The background function works on a single object and reads the screen's size when
 * called, so it has to be called again after that size changes.
 */
#include "framework/resources/MaterialUtil.h"
#include "framework/widgets/SceneUtil.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace volleyn::SceneUtil {
namespace {

/// In a material's name, this asks for the transparent mode.
constexpr std::string_view kTransparentMark = "#3000";
/// Pixels by which a background is too wide, so that rounding leaves no seam at the sides.
constexpr float kBackgroundBleed = 2;

template <class Visit>
void ForEachRenderer(GameObject& root, Visit visit) {
    root.ForEachInTree([&](GameObject& object) {
        // Looks through all components, so that several renderers on one object and classes
        // derived from Renderer are found.
        for (const auto& component : object.Components()) {
            if (auto* renderer = dynamic_cast<Renderer*>(component.get())) visit(*renderer);
        }
    });
}

void RepairShader(Material& material, const GameObject& user) {
    if (Asset<Shader> own = Shader::Find(material.shader->Name())) {
        material.shader = std::move(own);
    } else {
        // The material keeps the shader that it came with, and the transparent mode below is still
        // applied.
        Console::Error("Cannot find shader: {} in {}", material.shader->Name(), user.name);
    }
    if (material.name.find(kTransparentMark) != material.name.npos) {
        MaterialUtil::SetMaterialRenderingMode(material, RenderingMode::Transparent);
    }
}

}  // namespace

void AttachShaderToBundleObject(Target root) {
    ForEachRenderer(*root, [](Renderer& renderer) {
        if (renderer.IsEnabled() && renderer.material) RepairShader(*renderer.material, renderer.Object());
    });
}

void ChangeColor(Target root, Color color) {
    ForEachRenderer(*root, [&](Renderer& renderer) {
        // A particle system is a renderer as well, so this test must come first, or its material
        // would be coloured in place of its particles.
        if (auto* particles = dynamic_cast<ParticleSystem*>(&renderer)) {
            particles->startColor = color;
        } else if (renderer.material) {
            renderer.OwnMaterial().SetMainColor(color);
        }
    });
}

void SetFullScreenBackground(Target background, const Camera& camera) {
    const Asset<Material>& material = background->Require<Renderer>().material;
    if (!material || !material->MainTexture()) return;
    const Vec2 picture = material->MainTexture()->Size(), screen = Screen::Size();
    const float viewHeight = 2 * camera.orthographicSize;
    // With an orthographicSize of 5 the view is 10 high. On a screen of 1000 by 500 the width is
    // 10 / 500 * 1002 = 20.04, and a picture of 1000 by 600 is then 12.024 high.
    const float width = viewHeight / screen.y * (screen.x + kBackgroundBleed);
    const float height = picture.y / picture.x * width;
    // Half the difference in height lines up the top edges. In that example y is -1.012, and
    // adding half the height, 6.012, gives 5, the top of a view centred on the parent's origin.
    background->SetLocalPosition({0, (viewHeight - height) / 2, background->LocalPosition().z});
    background->SetLocalScale({width, height, 1});
}

}  // namespace volleyn::SceneUtil
