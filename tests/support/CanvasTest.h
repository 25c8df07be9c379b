#pragma once

#include "platform/ui/Canvas.h"
#include "support/AppTest.h"
#include "support/Screenful.h"

namespace volleyn {

/// A test with an empty canvas in its scene.
class CanvasTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        canvas = GameObject::Create("Canvas", [](GameObject& object) { object.Add<Canvas>(); });
    }

    /// A child with a rectangle and a component.
    template <class T>
    static T& Put(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
        GameObject& child = parent.AddChild(std::move(name));
        child.Rect().SetSizeDelta(size).SetAnchoredPosition(position);
        return child.Add<T>();
    }

    /// The screen point of a place in design units from the screen's centre.
    static Vec2 At(float x, float y) { return Canvas::WorldToScreen({x, y}); }

    Ref<GameObject> canvas;
};

}  // namespace volleyn
