/*
 * Picks a random point of a flat ring and a random velocity between two bounds, and starts a ball
 * with them.
 */
#include "gameplay/items/ShootArea.h"

#include "gameplay/box/BoxObj.h"
#include "platform/math/Random.h"
#include "platform/render/ParticleSystem.h"

namespace volleyn {

Vec3 ShootArea::GetRandomPos() const {
    const float radius = Object().LocalScale().x / 2;
    // An x scale of 6 and a radiusPercent of 0.5 give distances from 1.5 to 3.
    const float distance = Rng().Float(radius * radiusPercent, radius);
    return Object().LocalPosition() + AngleAxis(Rng().Float(0, 360), kUp) * kRight * distance;
}

Vec3 ShootArea::GetShootSpeed() const {
    return Rng().Between(minSpeed, maxSpeed);
}

void ShootArea::Throw(BoxObj& ball) const {
    ball.Object().SetLocalPosition(GetRandomPos());
    ball.rigidbody->velocity = GetShootSpeed();
    // The ball must be placed first, since the effect copies its world position.
    shootEffect->Object().SetPosition(ball.Object().Position());
    shootEffect->Play();
}

}  // namespace volleyn
