#pragma once

#include "platform/scene/Component.h"

namespace volleyn {

/// Sizes its object's rectangle to the object's text, in whole cells.
class TextSizeAdapter : public Component {
public:
    void UpdateTextSize();
    static float fitToCell(float x, float cellSize);

    // Below 1: no cells on that axis.
    float m_CellWidth = 0;
    float m_CellHeight = 0;

private:
    void Awake() override { UpdateTextSize(); }
};

}  // namespace volleyn
