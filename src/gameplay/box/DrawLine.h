#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

namespace volleyn {

class Image;

/// The aim line on the screen: a column of dots that march down `root` and fade near the end of this object's
/// rectangle.
class DrawLine : public Component {
public:
    /// Lines the dots up.
    void Init();
    void SetColor(Color col);
    /// Gives the dots the boxes' colours in turn.
    void SetMulColor();

    /// Each of its children is a dot with an Image.
    Ref<GameObject> root;
    /// The y of the first dot.
    float startPos = 0;
    float offset = 48;
    /// Units a frame.
    float speed = 2;

private:
    void Start() override { Init(); }
    void Update() override;

    std::vector<Ref<Image>> pointImage;
    float endPos = 0;
    Color lastColor = kClear;
};

}  // namespace volleyn
