#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace volleyn {

/// A snapshot of a rectangle's layout.
struct RectInfo {
    bool hasValue = false;
    Vec2 offsetMin{};
    Vec2 offsetMax{};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{};
    Vec2 anchorMin{};
    Vec2 anchorMax{};
    Vec2 pivot{};
    Vec2 localScale{};
};

/// Holds snapshots of its rectangle for some of ten screen shapes. When it starts, it blends the two of the screen's
/// orientation that lie on either side of the screen's own shape.
class ScreenAdapter : public Component {
public:
    static constexpr int N = 10;
    /// Width over height: the landscape shapes and then the portrait ones, each from the squarest.
    static constexpr std::array<float, N> Ratios{4.0f / 3, 1.5f,     16.0f / 9, 2,    19.0f / 9,
                                                 0.75f,    2.0f / 3, 0.5625f,   0.5f, 9.0f / 19};
    static constexpr std::array<std::string_view, N> RatioStrings{"4:3\t", "3:2\t", "16:9\t", "2:1\t", "19:9\t",
                                                                  "3:4\t", "2:3\t", "9:16\t", "1:2\t", "9:19\t"};

    /// Stores the rectangle as it is now.
    void Copy(int index);
    void Apply(int index);
    void Clear(int index);

    /// Acts only the first time.
    void Adapt();
    void LerpedAdapt(const RectInfo& a, const RectInfo& b, float t);

    /// By the index of the ratio. With any number of slots but N, the adapter does nothing.
    std::vector<RectInfo> m_Infos;

private:
    void Start() override { Adapt(); }
    void CheckCreateInfos();
    bool IsStored(int index) const { return index >= 0 && index < std::ssize(m_Infos) && m_Infos[index].hasValue; }

    bool mAdapted = false;
};

}  // namespace volleyn
