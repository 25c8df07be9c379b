#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace volleyn {

/// A progress bar that is drawn by sizing a mask over the full bar.
class MaskProgressBar : public Component {
public:
    int Progress() const;
    /// -1 until the bar is first drawn.
    float FloatProgress() const { return _progress.value_or(-1); }
    void SetProgress(float value);
    void ValidateProgressDelayed() { SetProgress(static_cast<float>(m_Progress)); }

    Ref<GameObject> m_Mask;
    Ref<GameObject> m_Bar;
    /// Optional. It is built at the bar's start, and marks the end of the filled part.
    Ref<GameObject> m_Thumb;
    bool m_Vertical = false;
    int m_MinValue = 0;
    int m_MaxValue = 100;
    int m_Progress = 0;

private:
    void Start() override;
    void Draw(float share);

    std::optional<float> _progress;
    float filledLength = 0;
};

}  // namespace volleyn
