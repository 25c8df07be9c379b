/*
 * Supplies the looks of the boxes in two parts. One fills a shared holder with colours, textures,
 * materials and effect templates; the other builds a model for a single box and records its parts
 * in the box's fields. Each kind of box goes through the same steps: an entrance holder, a model
 * inside it, then a trail on the box itself. Only the model hangs on the holder, so the entrance
 * animation scales neither trail nor twinkle.
 */
#include "scenes/look/BoxLook.h"

#include "gameplay/box/BoomEffect.h"
#include "gameplay/box/BoxObj.h"
#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/render/Texture.h"
#include "platform/render/TrailRenderer.h"
#include "scenes/look/BoxFaces.h"
#include "scenes/look/BoxModel.h"
#include "scenes/look/Bursts.h"
#include "scenes/look/Modelling.h"
#include "screens/skins/SkinPanel.h"

namespace volleyn {
namespace {

constexpr int kComboSteps = 5;
constexpr int kFirstPlainLevel = 1;

void FillTextures(NormalResCtrl& looks) {
    looks.boxColorList.assign(kBoxColors.begin(), kBoxColors.end());
    for (const Color color : kBoxColors) looks.colorTextureList.push_back(FaceTexture(color));
    looks.matTextureList = {looks.colorTextureList.front()};
    // Each level goes into just one of the two lists, so an index counts only levels of its own
    // kind. If 10 were the first colour level, level 11 would stand at index 9 of the normal list.
    for (int level = 1; level <= kLabelledLevels; ++level) {
        if (LogicCtrl::IsColorBox(level)) {
            looks.colorNumTextureList.push_back(NumberTexture(level, kJewelColor));
        } else {
            looks.normalNumTextureList.push_back(NumberTexture(level, looks.GetDegreeColor(level)));
        }
    }
    // Skin 0 has no texture, so skin 1 is at index 0.
    for (int skin = 1; skin < SkinPanel::kSkinCount; ++skin) {
        looks.skinTextureList.push_back(Resources::Load<Texture>(fmt::format("Skins/{}", skin)));
    }
}

// The builder has to add a BoomEffect, which is required of the finished template.
BoomEffect& BlastTemplate(std::string name, Builder builder) {
    return GameObject::CreateTemplate(std::move(name), std::move(builder)).Require<BoomEffect>();
}

/// The object that holds the model, and pops it into view.
GameObject& AddEntrance(BoxObj& box) {
    constexpr float kDuration = 0.25f;
    GameObject& holder = box.Object().AddChild("appearAni");
    box.appearAni = holder.Add<Animator>().AddState(
        "Appear", {.duration = kDuration, .pose = [&holder](float time) {
                       holder.SetLocalScale(mix(0.4f, 1.0f, Ease::OutBack(time / kDuration, 2.4f)));
                   }});
    // Stays off until something enables it, so building a box does not start the animation.
    box.appearAni->SetEnabled(false);
    return holder;
}

void Dress(BoxObj& box, const BoxModel& model, float halfSize) {
    box.modelObj = model.body.Object();
    box.skinObj = model.skin;
    // Cash boxes and wild balls come without numbers, and their list is left as it was.
    if (model.numbers) box.numMeshList = {model.numbers};

    auto& trail = box.Object().AddChild("trailObj").Add<TrailRenderer>();
    trail.material = PictureMaterial("Trail");
    // A little narrower than the box: a half-size of 0.9 gives 1.71 against a full width of 1.8.
    trail.widthScale = 1.9f * halfSize;
    trail.taper = 0.15f;
    trail.SetEnabled(false);
    box.trailObj = trail;
}

}  // namespace

void FillLooks(NormalResCtrl& looks) {
    FillTextures(looks);
    looks.skinMat = BoxModel::SkinMaterial();
    looks.powerColorList = {Rgb(0x35C759), Rgb(0xF5CB1B), Rgb(0xFF9A12), Rgb(0xFF4545)};
    looks.powerColorList2 = looks.powerColorList;
    for (int combo = 1; combo <= kComboSteps; ++combo) {
        // The combo is captured by value, since the builder may outlive this turn of the loop.
        // Combo 1 lands at index 0.
        looks.boomEffectList.push_back(
            BlastTemplate("boomEffect", [=](GameObject& burst) { BuildMergeBurst(burst, combo); }));
    }
    looks.selfBoomEffect = BlastTemplate("selfBoomEffect", BuildCrumble);
    looks.speedEffectObj = GameObject::CreateTemplate("speedEffectObj", BuildSpeedSparks);
}

// The numbers are turned for one fixed level when the model is built.
void DressPlainBox(BoxObj& box) {
    Dress(box, BoxModel::Plain(AddEntrance(box), BoxObj::UprightAngles(kFirstPlainLevel)), BoxModel::kPlainHalfSize);
}

void DressCashBox(BoxObj& box) {
    Dress(box, BoxModel::Cash(AddEntrance(box), BoxObj::UprightAngles(kFirstPlainLevel)), BoxModel::kPlainHalfSize);
    AddTwinkle(box.Object(), BoxModel::kPlainHalfSize);
}

void DressColorBox(BoxObj& box) {
    Dress(box, BoxModel::Jewel(AddEntrance(box), BoxObj::UprightAngles(kColorBoxPeriod)), BoxModel::kJewelHalfSize);
    AddTwinkle(box.Object(), BoxModel::kJewelHalfSize);
}

void DressWildBall(BoxObj& box) {
    Dress(box, BoxModel::WildBall(AddEntrance(box)), BoxModel::kBallRadius);
    ParticleSystem& twinkle = AddTwinkle(box.Object(), BoxModel::kBallRadius);
    twinkle.rate = 24;
    // Particles stay where they were emitted, so a moving ball leaves them behind.
    twinkle.worldSpace = true;
    twinkle.palette = BrightColors();
}

}  // namespace volleyn
