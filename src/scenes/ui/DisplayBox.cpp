/*
 * Renders a small 3D scene into a texture and shows that in a rectangle of the interface.
 * AddDisplayBox sets up a studio under the shop, with a camera that draws only the display layer
 * and a box that an Animator turns. The shop keeps the skin's material, its object and the
 * Animator, through which it can dress and move the box.
 */
#include "scenes/ui/DisplayBox.h"

#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "scenes/look/BoxFaces.h"
#include "scenes/look/BoxModel.h"
#include "scenes/ui/Motion.h"
#include "screens/skins/SkinPanel.h"

namespace volleyn {
namespace {

/// The box has a layer of its own, and stands where no other camera looks.
constexpr int kDisplayLayer = 8;
constexpr Vec3 kStudio{0, 0, -100};
constexpr Vec3 kCameraPosition{0, 3.2f, -8.4f};
constexpr float kFieldOfView = 22;
/// Drawn larger than it is shown, which smooths its edges.
constexpr float kOversampling = 2;

constexpr int kShownLevel = 1;
constexpr float kTurnTime = 8;
constexpr float kFirstAngle = 25;
constexpr float kBobsInTurn = 3;
constexpr float kBobHeight = 0.05f;

Asset<Texture> AddCamera(GameObject& studio, Vec2 designSize) {
    GameObject& object = studio.AddChild("camera");
    object.SetLocalPosition(kCameraPosition);
    // The position is relative to the studio, so its negative points back at the studio's origin,
    // where the box stands, some 9 units away.
    object.SetLocalRotation(LookRotation(-kCameraPosition));
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.cullingMask = 1u << kDisplayLayer;
    // A clear background lets whatever lies behind the picture show around the box.
    camera.backgroundColor = kClear;
    // The window must have its size by now, as the texture is not resized later. 300 by 200 at a
    // scale factor of 1.5 gives 900 by 600 pixels.
    const IVec2 pixels(designSize * Canvas::ScaleFactor() * kOversampling);
    return camera.targetTexture = std::make_shared<Texture>(pixels, PixelFormat::RGBA32);
}

Animator& AddTurning(GameObject& box) {
    const auto pose = [&box](float time) {
        const float phase = time / kTurnTime;
        // Goes from 25 to 385 degrees, the same heading, so the loop joins without a jump. After 2
        // of the 8 seconds it is at 115.
        box.SetLocalEuler({0, kFirstAngle + 360 * phase, 0});
        box.SetLocalPosition(kUp * kBobHeight * Motion::Wave(phase * kBobsInTurn));
    };
    return box.Add<Animator>().AddState("DisplayBox", {.duration = kTurnTime, .loop = true, .pose = pose});
}

}  // namespace

void AddDisplayBox(SkinPanel& shop, GameObject& window) {
    GameObject& studio = shop.Object().AddChild("studio");
    studio.layer = kDisplayLayer;
    studio.SetLocalPosition(kStudio);

    auto& picture = window.Add<RawImage>();
    picture.texture = AddCamera(studio, window.Rect().Size());
    picture.raycastTarget = false;

    GameObject& box = studio.AddChild("displayBox");
    const BoxModel model = BoxModel::Plain(box);
    // Levels count from 1 and the colours from 0.
    model.body.material->SetMainTexture(FaceTexture(kBoxColors[kShownLevel - 1]));
    model.numbers->material->SetMainTexture(NumberTexture(kShownLevel, kBoxColors[kShownLevel - 1]));
    // Its own, so that the table changes its clothes only when the shop closes.
    shop.skinMat = model.skin->Require<MeshRenderer>().material = Material::Create("Box/Skin");
    shop.skinObjList = {model.skin};
    shop.displayAni = AddTurning(box);
}

}  // namespace volleyn
