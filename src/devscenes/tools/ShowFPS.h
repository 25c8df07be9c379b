#pragma once

#include "platform/scene/Component.h"

namespace volleyn {

class Text;

/// Shows the frames a second, averaged over each interval.
class ShowFPS : public Component {
public:
    /// Without it the figure is shown near the screen's top left corner.
    Ref<Text> m_Text;
    float UpdateInterval = 0.5f;

private:
    void Start() override;
    void Update() override;

    void CountFrame();

    double _lastInterval = 0;
    int _frames = 0;
    double _fps = 0;
};

}  // namespace volleyn
