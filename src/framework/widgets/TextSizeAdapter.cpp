#include "framework/widgets/TextSizeAdapter.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace volleyn {

// The width comes first, since it decides how many lines there are.
void TextSizeAdapter::UpdateTextSize() {
    auto& text = Object().Require<Text>();
    RectTransform& rect = Object().Rect();
    const float width = fitToCell(std::ceil(text.PreferredWidth()), m_CellWidth);
    rect.SetSizeDelta({width, rect.SizeDelta().y});
    rect.SetSizeDelta({width, fitToCell(std::ceil(text.PreferredHeight()), m_CellHeight)});
}

float TextSizeAdapter::fitToCell(float x, float cellSize) {
    return cellSize < 1 ? x : std::floor((x + cellSize - 1) / cellSize) * cellSize;
}

}  // namespace volleyn
