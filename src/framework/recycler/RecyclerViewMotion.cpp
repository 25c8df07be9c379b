/*
 * Drives the scroll position over time. A scroll request is remembered first and carried out once
 * there is a layout, either in one jump or by a routine that eases towards the target. A move
 * first jumps to the item's old place, then on each frame has the recycler pose the item, centres
 * the viewport on it and refreshes. Both run as routines on the list view, and a new one stops the
 * one before it, so that two never steer at once.
 */
#include <algorithm>

#include "framework/recycler/RecyclerView.h"

// The list view's two animations: the scroll to an item, and the move of one.
namespace volleyn::RecyclerView {
namespace {

constexpr float kSmoothTime = 0.5f;
/// The scroll aims this share of its way beyond the destination, so as to cross it rather than creep towards it.
constexpr float kOverreach = 0.05f;
// Must be above zero: an axis with no way to go has exactly 0 left, and `DoScrollToItem` counts it
// as arrived only when that is less than epsilon.
constexpr float kSmallestEpsilon = 1e-6f;

}  // namespace

void RecyclerView::ScrollToItem(int index, bool animate) {
    Debug("RecyclerView.ScrollToItem: index={} animate={}", index, animate ? "True" : "False");
    // Stored before the checks below, so that a request that can't be met yet is repeated by
    // `ApplyLayout`.
    mToScrollIndex = index;
    mToScrollAnimate = animate;

    const std::vector<Rect>& rects = mRecycler.GetChildrenRects();
    const bool hasContent = m_ScrollRect && m_ScrollRect->content && (Content().Size().x > 0 || Content().Size().y > 0);
    if ((mLayoutDirty && !mOnLayoutEnd) || !hasContent || rects.empty()) return Debug("ScrollToItem delayed");

    StopRoutine(mScrollCoroutine);
    float epsilon = 0;
    const int last = static_cast<int>(rects.size()) - 1;
    // An index past the end leads to the last item.
    const Vec2 target = CaculateScrollForAlignCenter(rects[std::clamp(index, 0, last)], epsilon);
    if (animate && IsRunning()) {
        mScrollCoroutine = StartRoutine(DoScrollToItem(m_ScrollRect->NormalizedPosition(), target, epsilon));
    } else {
        m_ScrollRect->SetNormalizedPosition(target);
        Refresh(true);
    }
}

Vec2 RecyclerView::CaculateScrollForAlignCenter(const Rect& rect, float& epsilon) const {
    const Vec2 view = m_ScrollRect->Object().Rect().Size(), range = Content().Size() - view;
    Vec2 position = m_ScrollRect->NormalizedPosition();
    epsilon = kSmallestEpsilon;
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? m_ScrollRect->horizontal : m_ScrollRect->vertical) || range[axis] <= 0) continue;
        // With a view of 400 and content of 1400, the range is 1000. An item centred at 500 gives
        // (500 - 200) / 1000 = 0.3, which is 0.7 for a vertical list, where 1 is the top. Epsilon
        // is then 0.001. Near the ends the clamp wins over centring.
        const float share = Clamp01((rect.Center()[axis] - view[axis] / 2) / range[axis]);
        position[axis] = axis == 0 ? share : 1 - share;
        epsilon = std::max(epsilon, 1 / range[axis]);
    }
    return position;
}

Routine RecyclerView::DoScrollToItem(Vec2 src, Vec2 dst, float epsilon) {
    Vec2 aim = dst + (dst - src) * kOverreach;
    Vec2 next = src;
    while (true) {
        for (const int axis : {0, 1}) {
            next[axis] = SmoothDamp(next[axis], aim[axis], mScrollVelocity[axis], kSmoothTime, kFrameTime);
            // Measured in the direction of travel, so it turns negative once the destination is
            // crossed, and that counts as arrival too.
            const float wayLeft = dst[axis] > src[axis] ? dst[axis] - next[axis] : next[axis] - dst[axis];
            if (wayLeft >= epsilon) continue;
            aim[axis] = next[axis] = dst[axis];
            mScrollVelocity[axis] = 0;
        }
        m_ScrollRect->SetNormalizedPosition(next);
        if (next == dst) break;

        // Far down a long list the content rounds a small step away, so its place counts only when it has been moved.
        const Vec2 reached = m_ScrollRect->NormalizedPosition();
        co_await NextFrame{};
        if (m_ScrollRect->NormalizedPosition() != reached) next = m_ScrollRect->NormalizedPosition();
    }
    // Reached only when the scroll has run its course; a stopped one leaves the request for the
    // next layout.
    mToScrollIndex = -1;
}

void RecyclerView::MoveItem(int index, int offsetIndex, float delay, float durationScale, float minDuration,
                            float maxDuration) {
    Debug("RecyclerView.MoveItem: index={} offsetIndex={}", index, offsetIndex);
    mRecycler.movingItemEffect = nullptr;
    if (m_MovingItemEffect) m_MovingItemEffect->SetActive(false);

    const int last = static_cast<int>(mRecycler.GetChildrenRects().size()) - 1;
    index = std::min(index, last);
    // In an empty list both indices become -1 and the call ends here. Otherwise, where no
    // animation is possible, the list goes straight to the item.
    offsetIndex = std::min(offsetIndex, last);
    if (index < 0) return;
    if (offsetIndex < 0 || index == offsetIndex || !MovingItemSupported() || !IsRunning())
        return ScrollToItem(index, false);

    StopRoutine(mMovingCoroutine);
    mMovingIndex = index;
    mMovingOffsetIndex = offsetIndex;
    Debug("MoveItem started");
    // The item is to set out from its old place, so the viewport starts there.
    ScrollToItem(offsetIndex, false);
    mMovingCoroutine = StartRoutine(DoMoveItem(delay, durationScale, minDuration, maxDuration));
}

Routine RecyclerView::DoMoveItem(float delay, float durationScale, float minDuration, float maxDuration) {
    // A pose at progress 0 gives the rectangle where the item sets out.
    const Rect start = mRecycler.UpdateMovingItemRects(mMovingIndex, mMovingOffsetIndex, 0, 0, Vec3(1));
    const Vec2 viewports = glm::abs(RectOf(mMovingIndex)->min - start.min) / m_ScrollRect->Object().Rect().Size();
    // At 2 seconds a viewport, a way of 1.25 viewports takes 2.5 seconds. With limits of 1 and 3,
    // a quarter of a viewport takes 1 second and five take 3.
    const float duration = glm::clamp(std::max(viewports.x, viewports.y) * durationScale, minDuration, maxDuration);

    float t = 0;
    for (int frame = 0; t < 1; ++frame) {
        co_await NextFrame{};
        const float time = static_cast<float>(frame) * kFrameTime - delay;
        const float before = std::exchange(t, time > 0 ? time / duration : 0);
        // True on one frame only, the first after the delay. Until then the item is held at its
        // starting pose.
        if (before == 0 && t > 0) OnMoveItemStart(mMovingIndex, mMovingOffsetIndex);
        ShowMoveAt(t);
    }
    mToScrollAnimate = mDoNotRefreshWhenNextOnScrollChanged = false;
    // Later layouts now centre on the item at its new place, and `StopMovingItem` finds no move to
    // stop.
    mToScrollIndex = std::exchange(mMovingIndex, -1);
}

void RecyclerView::ShowMoveAt(float t) {
    const Rect rect = mRecycler.UpdateMovingItemRects(mMovingIndex, mMovingOffsetIndex, t, mMovingProgressCurve(t),
                                                      Vec3(mMovingScaleCurve(t)));
    if (rect.Width() <= 0 && rect.Height() <= 0) return;

    float epsilon = 0;
    // Setting the position may itself trigger a refresh. Skipping that one leaves the explicit
    // refresh below, which is needed even when the position doesn't change.
    mDoNotRefreshWhenNextOnScrollChanged = true;
    m_ScrollRect->SetNormalizedPosition(CaculateScrollForAlignCenter(rect, epsilon));
    Refresh();
}

void RecyclerView::OnMoveItemStart(int index, int offsetIndex) {
    if (index < offsetIndex) mRecycler.movingItemEffect = m_MovingItemEffect;
}

void RecyclerView::StopMovingItem(bool scrollTo) {
    if (mMovingIndex < 0) return;
    mRecycler.StopMovingItem();
    StopRoutine(mMovingCoroutine);
    mDoNotRefreshWhenNextOnScrollChanged = false;
    // The scroll still needs the index, so it is cleared afterwards.
    if (scrollTo) ScrollToItem(mMovingIndex, false);
    mMovingIndex = -1;
}

Curve RecyclerView::CreateAnimationCureve(std::span<const float> keys) {
    // An odd value at the end is ignored. Times are divided by the last one, which must not be 0:
    // a key at 25 of 105 lands at about 0.24.
    const std::size_t count = keys.size() / 2 * 2;
    std::vector<Curve::Key> levelKeys;
    for (std::size_t i = 0; i < count; i += 2) levelKeys.push_back({keys[i] / keys[count - 2], keys[i + 1], 0});
    return Curve(std::move(levelKeys));
}

}  // namespace volleyn::RecyclerView
