/*
 * Stores layouts of a rectangle by screen shape and sets the one that fits the present screen.
 * Copy, Apply and Clear work on single slots, while Adapt picks the slots around the screen's
 * ratio. Apply and Adapt both write the rectangle through LerpedAdapt.
 */
#include "framework/widgets/ScreenAdapter.h"

#include <optional>

#include "platform/input/Screen.h"
#include "platform/math/Ease.h"
#include "platform/scene/GameObject.h"

namespace volleyn {

void ScreenAdapter::CheckCreateInfos() {
    // The list only grows. One that is longer than N stays so, and Adapt then passes it over.
    if (m_Infos.size() < N) m_Infos.resize(N);
}

void ScreenAdapter::Copy(int index) {
    CheckCreateInfos();
    const RectTransform& rect = Object().Rect();
    m_Infos.at(index) = {true,
                         rect.OffsetMin(),
                         rect.OffsetMax(),
                         rect.AnchoredPosition(),
                         rect.SizeDelta(),
                         rect.AnchorMin(),
                         rect.AnchorMax(),
                         rect.Pivot(),
                         Object().LocalScale()};
}

void ScreenAdapter::Apply(int index) {
    // With the same snapshot at both ends, the blend gives that snapshot back.
    if (IsStored(index)) return LerpedAdapt(m_Infos[index], m_Infos[index], 0);
    Console::Info("No Value for {} in {}", RatioStrings.at(index), Object().name);
}

void ScreenAdapter::Clear(int index) {
    if (IsStored(index)) m_Infos[index].hasValue = false;
}

void ScreenAdapter::Adapt() {
    // The flag is set even when the number of slots is wrong, so a later call does not try again.
    if (std::exchange(mAdapted, true) || m_Infos.size() != N) return;
    const Vec2 screen = Screen::Size();
    const float ratio = screen.x / screen.y;
    // A square screen counts as landscape.
    const bool portrait = screen.x < screen.y;

    std::optional<int> squarer, longer;
    // Walks from the squarest shape outwards. Each stored squarer shape replaces the one before,
    // and the first stored longer one ends the loop, so the two closest neighbours remain. Empty
    // slots are passed over.
    for (int index = portrait ? N / 2 : 0, end = index + N / 2; index < end && !longer; ++index) {
        const bool isSquarer = portrait ? Ratios[index] >= ratio : Ratios[index] <= ratio;
        if (IsStored(index)) (isSquarer ? squarer : longer) = index;
    }
    if (squarer && longer) {
        // A ratio of 1.6 between 3:2 and 16:9 gives 0.1 / 0.278, about 0.36. In portrait both
        // differences are negative, so t still runs from 0 to 1.
        const float t = (ratio - Ratios[*squarer]) / (Ratios[*longer] - Ratios[*squarer]);
        LerpedAdapt(m_Infos[*squarer], m_Infos[*longer], t);
    } else if (squarer || longer) {
        // With snapshots on one side only, the nearest is used unchanged rather than extended.
        Apply(squarer ? *squarer : *longer);
    }
}

void ScreenAdapter::LerpedAdapt(const RectInfo& a, const RectInfo& b, float t) {
    // The easing bends the weight, so only 0, 1 and the midpoint can be expected to match a
    // straight blend.
    const auto blend = [&, weight = Ease::InOut(Clamp01(t))](Vec2 RectInfo::*field) {
        return Lerp(a.*field, b.*field, weight);
    };
    Object().SetLocalScale({blend(&RectInfo::localScale), 0});
    RectTransform& rect = Object().Rect().SetPivot(blend(&RectInfo::pivot));
    rect.SetAnchors(blend(&RectInfo::anchorMin), blend(&RectInfo::anchorMax));
    rect.SetOffsets(blend(&RectInfo::offsetMin), blend(&RectInfo::offsetMax));
    rect.SetSizeDelta(blend(&RectInfo::sizeDelta)).SetAnchoredPosition(blend(&RectInfo::anchoredPosition));
}

}  // namespace volleyn
