/*
 * Shows a value within a range by resizing a mask along one axis of a bar, and moves an optional
 * thumb along with the mask's edge.
 */
#include "framework/widgets/MaskProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

namespace volleyn {

void MaskProgressBar::Start() {
    // A value set before the start is kept.
    if (!_progress) ValidateProgressDelayed();
}

int MaskProgressBar::Progress() const {
    return static_cast<int>(std::lrint(FloatProgress()));
}

void MaskProgressBar::SetProgress(float value) {
    const auto low = static_cast<float>(m_MinValue), high = static_cast<float>(m_MaxValue);
    value = std::max(low, std::min(value, high));
    if (value == _progress || !m_Mask || !m_Bar) return;
    _progress = value;
    m_Progress = Progress();
    // From 0 to 200, a value of 50 gives 0.25. The comparison also avoids dividing by zero when
    // the range is empty.
    Draw(value > low ? (value - low) / (high - low) : 0);
}

void MaskProgressBar::Draw(float share) {
    const int axis = m_Vertical ? 1 : 0;
    Vec2 size = m_Bar->Rect().SizeDelta();
    size[axis] *= share;
    m_Mask->SetActive(share > 0);
    m_Mask->Rect().SetSizeDelta(size);

    Vec2 growth{};
    // The thumb moves by the change alone: when the length goes from 75 to 150, it moves by 75.
    growth[axis] = size[axis] - std::exchange(filledLength, size[axis]);
    if (m_Thumb) m_Thumb->Rect().SetAnchoredPosition(m_Thumb->Rect().AnchoredPosition() + growth);
}

}  // namespace volleyn
