/*
 * Sets up a camera with its backdrop and light, then a stage where a jewel sways in the middle and
 * numbered boxes circle it. All motion is a function of the turn of a loop, made of whole waves,
 * so it repeats without a jump.
 */
#include "scenes/look/StartLook.h"

#include "gameplay/rules/LogicCtrl.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "scenes/look/BoxFaces.h"
#include "scenes/look/BoxModel.h"
#include "scenes/look/Bursts.h"
#include "scenes/look/Modelling.h"
#include "scenes/look/TableLook.h"
#include "screens/app/CameraAdapt.h"

namespace volleyn {
namespace {

// At most 10, because levels run from 1 to this number and Numbered covers the first ten.
constexpr int kOrbitingBoxes = 8;

void BuildCamera(GameObject& object) {
    object.SetLocalPosition({0, -0.12f, -17.5f});
    object.Add<Camera>().fieldOfView = 40;
    object.Add<CameraAdapt>();
    // Needs the camera added above, and adds the light that is fetched below. It also sets a
    // shadow area for the table, which is cleared again as there is none here.
    DressSurroundings(object, Theme::Meadow);
    Light& light = object.Require<Light>();
    light.direction = {0.4f, -0.55f, 0.9f};
    light.bounce = Rgb(0xB8B4C4);
    light.shadowArea.reset();
}

void AddJewel(GameObject& stage) {
    GameObject& rays = AddPicture(stage, "Rays", Vec2(9), Rgb(0xFFFBD8, 0.6f)).Object();
    rays.SetLocalPosition(kForward * 3.0f);
    Motion::Turn(rays, 40);

    const BoxModel model = BoxModel::Jewel(stage);
    model.numbers->material->SetMainTexture(NumberTexture(kColorBoxPeriod, kJewelColor));
    GameObject& jewel = model.body.Object();
    jewel.SetLocalScale(1.75f);
    Loop(jewel, 6, [&jewel](float turn) {
        // Two bobs for each sway. The roll runs a quarter turn ahead of the sway, so the jewel
        // circles rather than tilts to and fro.
        jewel.SetLocalPosition(kUp * 0.1f * Wave(2 * turn));
        jewel.SetLocalEuler({-18, 26 * Wave(turn), 6 * Wave(turn + 0.25f)});
    });
    AddTwinkle(stage, 1.4f).size = {0.3f, 0.7f};
}

void AddOrbitingBox(GameObject& stage, int level) {
    GameObject& box = BoxModel::Numbered(stage, level).body.Object();
    box.SetLocalScale(0.44f + 0.012f * static_cast<float>(level));
    Loop(box, 24, [&box, start = static_cast<float>(level) / kOrbitingBoxes](float turn) {
        // Level 2 starts at 0.25, the far right, and reaches the top a quarter of the loop later.
        // The boxes rock five times in a round, each out of step with the next.
        const float along = start - turn, sway = 3 * start + 5 * turn;
        box.SetLocalPosition({2.45f * Wave(along), 1.6f * Wave(along + 0.25f), 1.3f * Wave(along + 0.25f)});
        box.SetLocalEuler({-16 + 12 * Wave(sway + 0.3f), 28 * Wave(sway), 14 * Wave(sway + 0.6f)});
    });
}

}  // namespace

void BuildStartBackground() {
    GameObject::Create("Main Camera", BuildCamera);
    GameObject::Create("Boxes", [](GameObject& stage) {
        AddJewel(stage);
        for (int level = 1; level <= kOrbitingBoxes; ++level) AddOrbitingBox(stage, level);
    });
}

}  // namespace volleyn
