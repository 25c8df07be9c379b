#include "scenes/look/AimLook.h"

#include "gameplay/box/ShootFire.h"
#include "scenes/look/Bursts.h"
#include "scenes/look/Modelling.h"

namespace volleyn {

// The marker's x axis is the aim, and its origin the back of the box.
void DressAimMarker(ShootFire& marker) {
    constexpr Vec2 kSize{1.8f, 0.9f};
    // The marker's tint is half transparent, which alone would be too pale on the cream top.
    MeshRenderer& thrust = AddPicture(marker.Object(), "Thrust", kSize, WithAlpha(kWhite, 1.9f));
    thrust.Object().SetLocalPosition({-kSize.x / 2 - 0.2f, 0.05f, 0});
    thrust.Object().SetLocalEuler({90, 0, 0});
    marker.meshRenderColor = thrust;

    ParticleSystem& sparks = AddParticles(marker.Object(), "Sparkle",
                                          {.loop = true,
                                           .rate = 30,
                                           .shape = ParticleStyle::Shape::Box,
                                           .extent = {0.42f, 0.05f, 0},
                                           .lifetime = {0.3f, 0.5f},
                                           .speed = {2.5f, 4},
                                           .size = {0.2f, 0.4f},
                                           .sizeOverLife = Curve::Linear(1, 0.2f)});
    sparks.Object().SetLocalEuler({0, -90, 0});
    marker.parColor = sparks;
}

// The light rests on top of the box and has its scale.
void DressLaunchLight(GameObject& light) {
    GameObject& floor = AddUpright(light, 0);
    Loop(floor, 1, [&floor, &light](float) { floor.SetPosition(Flat(light.Position()) + kUp * 0.02f); });
    ParticleSystem& ripples = AddShockwave(floor, 4.6f, WithAlpha(kGold, 0.9f));
    ripples.loop = true;
    ripples.duration = 0.7f;
    ripples.lifetime = {1.4f};
    ripples.sizeOverLife = {{0, 0.4f}, {1, 1, 0}};
    AddTwinkle(light, 0.7f).rate = 2;
}

}  // namespace volleyn
