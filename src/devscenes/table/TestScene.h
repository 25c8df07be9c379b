#pragma once

#include "platform/base/Static.h"
#include "platform/scene/GameObject.h"

namespace volleyn {

class BoxObj;
class TestBox;

/// Launches a body straight ahead at full power, to compare three ways of holding it beforehand.
class TestScene : public Component {
public:
    enum Mode { kBareBody = 1, kPlacedBox, kDealtBox };

    static inline Static<Ref<TestScene>> instance;

    static void SetObj(Ref<GameObject> obj) { instance->throwObj = obj; }

    /// The first call prepares, and every later one launches.
    void Shoot() { click++ == 0 ? Prepare() : Launch(); }

    Ref<TestBox> box1;
    /// A dealt box takes its place.
    Ref<BoxObj> box2;
    int testMode = kDealtBox;
    Ref<GameObject> throwObj;

private:
    void Start() override { instance = this; }

    void Prepare();
    void HoldPlacedBox();
    void DealBox();
    void Launch();

    int click = 0;
};

}  // namespace volleyn
