#include <algorithm>
#include <ranges>

#include "framework/animation/KeyFrameAnimation.h"
#include "framework/animation/UIAnimationManager.h"
#include "framework/layers/LayerManager.h"
#include "platform/scene/GameObject.h"

namespace volleyn {
namespace {

/// Read before the stack changes, so that a malformed file leaves it as it was.
std::shared_ptr<KeyFrameAnimation> ReadAnimation(const Asset<TextAsset>& own, const Asset<TextAsset>& fallback) {
    const Asset<TextAsset>& file = own ? own : fallback;
    return file ? std::make_shared<KeyFrameAnimation>(KeyFrameFile::Parse(file->text)) : nullptr;
}

}  // namespace

// A layer's hook that throws must not leave the stack waiting for an end that never comes.
template <class Step>
void LayerManager::OrAbandon(Step step) {
    try {
        step();
    } catch (...) {
        AbandonTransition();
        throw;
    }
}

Ref<LayerMain> LayerManager::PushLayer(std::string_view name, bool animate, MessagePtr msg) {
    Ref<LayerMain> layer = mCurrentLayer;
    if (!IsCurrentLayer(name)) {
        if (IsAnimating()) {
            Defer({std::string(name), animate, std::move(msg)});
            return nullptr;
        }
        layer = RequireLayer(name);
        Enter(*layer, animate, {});
    }
    DispatchMessage(name, std::move(msg));
    return layer;
}

void LayerManager::Defer(DeferredPush push) {
    if (std::ranges::count(mDeferredAddingLayers, push.name, &DeferredPush::name) == 0) {
        mDeferredAddingLayers.push_back(std::move(push));
    }
}

Ref<LayerMain> LayerManager::PopToLayer(std::string_view name) {
    if (IsAnimating()) return nullptr;
    if (IsCurrentLayer(name)) return mCurrentLayer;
    const Ref<LayerMain> layer = RequireLayer(name);
    const auto place = std::ranges::find(mLayerStack, layer);
    Enter(*layer, true, place == mLayerStack.end() ? Layers{mCurrentLayer} : Layers(place + 1, mLayerStack.end()));
    return layer;
}

void LayerManager::Enter(LayerMain& layer, bool animate, Layers replaced) {
    const auto& fallback = layer.IsDialog() ? m_DialogDefaultEnterAnimation : m_LayerDefaultEnterAnimation;
    const auto animation = animate && !mLayerStack.empty() ? ReadAnimation(layer.m_EnterAnimation, fallback) : nullptr;
    if (animation) FollowWithNormalAnimation(*animation, layer);
    transition = {layer, animation, std::move(replaced)};

    const int order = (mCurrentLayer ? mCurrentLayer->sortingOrder : 0) + SORTING_ORDER_DELTA;
    std::erase(mLayerStack, Ref(layer));
    mCurrentLayer = mLayerStack.emplace_back(layer);
    layer.layerManager = this;
    OrAbandon([&] {
        BringCurrentToFront();
        SetLayerSortingOrder(layer, order);
        layer.OnShow();
        SetBannerHeightInLocal(mBannerHeight);
    });
    if (!Play(layer, &LayerManager::OnEnterAnimationEnd)) Finish(layer, &LayerManager::OnEnterAnimationEnd);
}

void LayerManager::FollowWithNormalAnimation(KeyFrameAnimation& entering, LayerMain& layer) {
    layer.SetRunningAnimation(nullptr);
    if (layer.m_NormalAnimation) entering.nextAnimation = layer.m_NormalAnimation;
    entering.nextListener = [owner = Ref(layer)](std::shared_ptr<KeyFrameAnimation> next) {
        if (owner) owner->SetRunningAnimation(std::move(next));
    };
}

Ref<LayerMain> LayerManager::PopLayer(bool animEnable) {
    const Ref<LayerMain> leaving = FromTop(0);
    if (IsAnimating() || !leaving) return nullptr;
    const auto& fallback = leaving->IsDialog() ? m_DialogDefaultExitAnimation : m_LayerDefaultExitAnimation;
    transition = {leaving, animEnable ? ReadAnimation(leaving->m_ExitAnimation, fallback) : nullptr};

    mCurrentLayer = FromTop(1);
    OrAbandon([&] {
        if (mCurrentLayer) leaving->IsOpaque() ? mCurrentLayer->OnShow() : mCurrentLayer->OnTranslucentShow();
        SetBannerHeightInLocal(mBannerHeight);
        BringCurrentToFront();
        leaving->Object().SetAsLastSibling();
    });
    const bool isPlaying = Play(*leaving, &LayerManager::OnExitAnimationEnd);
    OrAbandon([&] { leaving->OnExitAnimationStart(); });
    if (!isPlaying) Finish(*leaving, &LayerManager::OnExitAnimationEnd);
    return leaving;
}

bool LayerManager::Play(LayerMain& layer, EndHandler onEnd) {
    const auto animation = transition.layer == layer ? transition.animation : nullptr;
    if (!animation) return false;
    OrAbandon([&] { animation->Prepare(layer.Object()); });
    if (!animation->IsTargetEnabled()) return false;
    animation->endListener = [self = Ref(this), moved = Ref(layer), onEnd](UIAnimation&) {
        self->Finish(*moved, onEnd);
    };
    UIAnimationManager::StartAnimation(animation);
    return true;
}

void LayerManager::Finish(LayerMain& layer, EndHandler onEnd) {
    if (transition.layer != layer) return;  // A hook has closed the layer.
    OrAbandon([&] { std::invoke(onEnd, *this); });
    RunNextTransition();
}

void LayerManager::OnEnterAnimationEnd() {
    const Ref<LayerMain> entered = transition.layer;
    if (entered->IsOpaque()) {
        for (const Ref<LayerMain>& below : Layers(mLayerStack)) {
            if (below != entered && below->IsVisible()) below->OnHide();
        }
    } else if (const Ref<LayerMain> below = FromTop(1)) {
        below->OnTranslucentHide();
    }
    SettleSortingOrders();
    entered->OnEnterAnimationEnd();
    if (transition.layer != entered) return;
    for (const Ref<LayerMain>& replaced : std::exchange(transition, {}).replaced) {
        if (replaced) TakeOffStack(*replaced);
    }
}

void LayerManager::OnExitAnimationEnd() {
    const Ref<LayerMain> left = transition.layer;
    // Or it would come back invisible from a push without animation.
    if (transition.animation) transition.animation->Abandon();
    left->OnHide();
    transition = {};
    TakeOffStack(*left);
    SettleSortingOrders();
}

void LayerManager::RunNextTransition() {
    if (!mDisappearingLayers.empty() && mDisappearingLayers.front() == mCurrentLayer) PopLayer(false);
    // A push that starts no transition, or fails, lets the next one have its turn.
    while (!IsAnimating() && !mDeferredAddingLayers.empty()) OnDeferredAddLayer();
}

void LayerManager::OnDeferredAddLayer() {
    DeferredPush push = std::move(mDeferredAddingLayers.front());
    mDeferredAddingLayers.pop_front();
    Guard([&] { PushLayer(push.name, push.animate, std::move(push.msg)); });
}

void LayerManager::AbandonTransition() {
    if (const auto animation = std::exchange(transition, {}).animation) animation->Abandon();
    mCurrentLayer = FromTop(0);
}

void LayerManager::DismissDialogs() {
    if (!FromTop(0) || !FromTop(0)->IsDialog()) return;
    for (std::size_t depth = 0; FromTop(depth) && FromTop(depth)->IsDialog(); ++depth) {
        if (std::ranges::count(mDisappearingLayers, FromTop(depth)) == 0) mDisappearingLayers.push_back(FromTop(depth));
    }
    PopLayer(false);
}

void LayerManager::OnForceClose(LayerMain& layer) {
    layer.OnHide();
    if (transition.layer == layer) AbandonTransition();
    TakeOffStack(layer);
    Forget(layer);

    const bool topIsLeaving = IsAnimating() && transition.layer != mCurrentLayer;
    mCurrentLayer = FromTop(topIsLeaving ? 1 : 0);
    SetBannerHeightInLocal(mBannerHeight);
    if (IsAnimating()) return;
    BringCurrentToFront();
    SettleSortingOrders();
    RunNextTransition();
}

bool LayerManager::CanClick(const LayerMain& layer) const {
    if (IsAnimating()) return false;
    return mCurrentLayer.Get() == &layer || (FromTop(1).Get() == &layer && !FromTop(0)->IsOpaque());
}

void LayerManager::LogStack(std::string_view info) const {
    std::string names;
    for (const Ref<LayerMain>& layer : mLayerStack) names += layer->Name() + ", ";
    Console::Info("{} | layers={}", info, names);
}

Ref<LayerMain> LayerManager::FromTop(std::size_t depth) const {
    return depth < mLayerStack.size() ? mLayerStack[mLayerStack.size() - 1 - depth] : nullptr;
}

void LayerManager::BringCurrentToFront() {
    if (!mCurrentLayer) return;
    mCurrentLayer->Object().SetAsLastSibling();
    mCurrentLayer->Object().SetActive(true);
}

void LayerManager::TakeOffStack(LayerMain& layer) {
    layer.SetRunningAnimation(nullptr);
    layer.Object().SetActive(false);
    std::erase(mLayerStack, Ref(layer));
    std::erase(mDisappearingLayers, Ref(layer));
    if (layer.m_DestroyOnClose) Forget(layer);
}

// The topmost opaque layer shares the basic order with all that it covers, dialogs too, and is their last sibling.
// The translucent layers over it rise step by step.
void LayerManager::SettleSortingOrders() {
    const auto cover = std::ranges::find_if(mLayerStack | std::views::reverse, &LayerMain::IsOpaque).base();
    int order = cover == mLayerStack.begin() ? 0 : m_BasicSortingOrder;
    for (auto layer = mLayerStack.begin(); layer != mLayerStack.end(); ++layer) {
        if (layer >= cover) order += SORTING_ORDER_DELTA;
        SetLayerSortingOrder(**layer, order);
    }
}

}  // namespace volleyn
