#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace volleyn {

/// A piece that throws back the boxes that touch it, against one of the table's axes.
class Pusher : public Component {
public:
    float addSpeedY = 10;

protected:
    explicit Pusher(Vec3 axis) : axis(axis) {}

private:
    void OnContactEnter(const Contact& contact) override { OnContactStay(contact); }
    void OnContactStay(const Contact& contact) override;

    Vec3 axis;
};

/// The push rod, which sends boxes towards the player.
class Tuizi : public Pusher {
public:
    Tuizi() : Pusher(kForward) {}
};

/// A lid that sends boxes down again.
class ceilingObj : public Pusher {
public:
    ceilingObj() : Pusher(kUp) {}
};

}  // namespace volleyn
