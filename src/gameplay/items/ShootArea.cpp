#include "gameplay/items/ShootArea.h"

#include "platform/math/Random.h"

namespace volleyn {

Vec3 ShootArea::GetRandomPos() const {
    const float radius = Object().LocalScale().x / 2;
    const float distance = Rng().Float(radius * radiusPercent, radius);
    return Object().LocalPosition() + AngleAxis(Rng().Float(0, 360), kUp) * kRight * distance;
}

Vec3 ShootArea::GetShootSpeed() const {
    return Rng().Between(minSpeed, maxSpeed);
}

}  // namespace volleyn
