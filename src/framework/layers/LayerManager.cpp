/*
 * Keeps the list of known layers, copies templates into the container when they are needed, and
 * fits the current layer to the banner. Lookups go by object name: RequireLayer swaps a listed
 * template for its copy, while AddLayer appends a copy and pushes it. Messages, pauses and resumes
 * reach instances, not templates. The registered manager and the main object are static, set by
 * Awake or found by a search of the scene.
 */
#include "framework/layers/LayerManager.h"

#include <algorithm>
#include <cmath>

#include "core/events/Message.h"
#include "framework/layers/BannerLayoutAnimation.h"
#include "framework/widgets/SceneUtil.h"
#include "framework/widgets/UIDepth.h"
#include "platform/ui/Canvas.h"

namespace volleyn {

LayerManager& LayerManager::Instance() {
    if (!sInstance) {
        GameObject* main = GameObject::Find(MAIN);
        if (!main) throw std::logic_error("No \"/Main\" object found in scene.");
        sMainObject = main;
        sInstance = main->Get<LayerManager>();
        if (!sInstance) throw std::logic_error("No \"/Main\" object with LayerManager found in scene.");
    }
    return *sInstance.Value();
}

GameObject& LayerManager::MainObject() {
    if (!sMainObject) sMainObject = GameObject::Find(MAIN);
    if (!sMainObject) sMainObject = GameObject::Create(std::string(MAIN));
    return *sMainObject.Value();
}

void LayerManager::Awake() {
    sInstance = this;
    sMainObject = Object();
}

void LayerManager::Destroy() {
    // Another manager may have registered since, and this one must not remove it.
    if (sInstance.Value() != this) return;
    sInstance = nullptr;
    sMainObject = nullptr;
}

void LayerManager::SetLayerSortingOrder(LayerMain& layer, int order) {
    auto& canvas = layer.Object().GetOrAdd<Canvas>();
    canvas.overrideSorting = true;
    // The order goes to the canvas, the layer's own field and the tree below, so that they agree.
    canvas.sortingOrder = layer.sortingOrder = order;
    UIDepth::ApplySortingOrderInViewTree(layer.Object(), order);
}

void LayerManager::InitLayers() {
    // Goes first, because it rejects null entries, which the loop would dereference, and lists the
    // container's instances in place of their templates, so that those are bound and switched off.
    CheckPrefabs();
    for (const Ref<LayerMain>& layer : m_Layers) {
        layer->layerManager = this;
        layer->Object().SetActive(false);
    }
}

void LayerManager::CheckPrefabs() {
    if (mIsPrefabChecked) return;
    for (Ref<LayerMain>& layer : m_Layers) {
        if (!layer) throw std::logic_error("Null LayerMains.");
        // A template with no instance of its name in the container stays listed until RequireLayer
        // copies it.
        const GameObject* instance = SceneUtil::IsPrefab(*layer) ? m_Container->FindChild(layer->Name()) : nullptr;
        if (instance && instance->Get<LayerMain>()) layer = instance->Get<LayerMain>();
    }
    // Set after the loop, so a check that has thrown is repeated at the next call.
    mIsPrefabChecked = true;
}

// The result points into m_Layers and holds only until that list changes. Entries whose layer has
// gone are passed over.
Ref<LayerMain>* LayerManager::FindEntry(std::string_view name) {
    CheckPrefabs();
    const auto entry = std::ranges::find_if(m_Layers, [&](auto& layer) { return layer && layer->Name() == name; });
    return entry == m_Layers.end() ? nullptr : &*entry;
}

LayerMain& LayerManager::RequireLayer(std::string_view name) {
    const Ref<LayerMain>* entry = FindEntry(name);
    if (!entry) throw std::invalid_argument(fmt::format("Can not find layer {}", name));
    // Copied out of the list, because the pointer would dangle if m_Layers grew while the template
    // is being instantiated. It is also the value that the replacement looks for.
    const Ref<LayerMain> listed = *entry;
    if (!SceneUtil::IsPrefab(*listed)) return *listed;

    LayerMain& copy = CopyIntoContainer(listed->Object());
    std::ranges::replace(m_Layers, listed, Ref(copy));
    return copy;
}

LayerMain& LayerManager::CopyIntoContainer(const GameObject& prefab) {
    LayerMain& layer = Instantiate(prefab.Require<LayerMain>(), m_Container.Get());
    // Layers are found by name, so the copy must bear exactly the template's name.
    SceneUtil::RemovePostfixCloneOfName(layer);
    SceneUtil::ResetTransformOnAttachToCanvas(layer, true);
    layer.layerManager = this;
    layer.Object().SetActive(false);
    return layer;
}

Ref<LayerMain> LayerManager::AddLayer(const GameObject& prefab, bool anim) {
    if (FindEntry(prefab.name)) {
        Console::Warning("This Layer {} is already added!", prefab.name);
        return nullptr;
    }
    const Ref<LayerMain> layer = CopyIntoContainer(prefab);
    // Listed before the push, because PushLayer finds the layer by its name.
    m_Layers.push_back(layer);
    // A push that fails before the layer is visible takes the copy away again; a layer already
    // showing stays listed.
    try {
        PushLayer(prefab.name, anim);
    } catch (...) {
        // Left listed, it would have every later copy refused.
        if (layer && !layer->IsVisible()) Forget(*layer);
        throw;
    }
    return layer;
}

void LayerManager::Forget(LayerMain& layer) {
    std::erase(m_Layers, Ref(layer));
    // The qualifier is needed, because the member Destroy() hides the free function.
    volleyn::Destroy(layer.Object());
}

LayerManager::Layers LayerManager::InstancesOfKnownLayers() {
    CheckPrefabs();
    // The caller loops over this separate list, so a layer's callback may add to m_Layers
    // meanwhile.
    Layers instances = m_Layers;
    std::erase_if(instances, [](const Ref<LayerMain>& layer) { return !layer || SceneUtil::IsPrefab(*layer); });
    return instances;
}

void LayerManager::DispatchMessage(std::string_view name, MessagePtr msg) {
    const Ref<LayerMain>* entry = FindEntry(name);
    if (!msg) return;
    if (entry && !SceneUtil::IsPrefab(**entry)) (*entry)->HandleMessage(*msg);
    // The message is recycled even when no layer was there to receive it.
    msg->Recycle();
}

void LayerManager::OnAppPause() {
    // Set before the layers are told, so IsAppPausing() is already true inside their OnAppPause.
    mIsAppPausing = true;
    for (const Ref<LayerMain>& layer : InstancesOfKnownLayers()) layer->OnAppPause();
}

void LayerManager::OnAppResume(float pauseDuration) {
    mIsAppPausing = false;
    for (const Ref<LayerMain>& layer : InstancesOfKnownLayers()) layer->OnAppResume(pauseDuration);
}

void LayerManager::SetBannerHeightInLocal(int bannerHeight) {
    constexpr float kSameHeight = 0.01f;
    // The height is recorded even when no layer is there to be moved.
    const bool changed = std::exchange(mBannerHeight, bannerHeight) != bannerHeight;
    // OnBannerChange is asked only of a layer with banner layout enabled, and true from it means
    // that its edge stays put.
    if (!mCurrentLayer || !mCurrentLayer->m_BannerLayoutEnable || mCurrentLayer->OnBannerChange(bannerHeight)) return;

    auto& tween = mBannerLayoutAnimation;
    // It may be on its way to the former height without having moved yet.
    if (tween && tween->go == mCurrentLayer->Object()) tween->Stop();
    const float bottom = mCurrentLayer->Object().Rect().OffsetMin().y, height = static_cast<float>(bannerHeight);
    if (std::abs(bottom - height) < kSameHeight) return;
    // Only a banner that has just grown is animated. From 0 to 78 the edge glides, and from 78 to
    // 0 it jumps. When 78 is set again for a layer whose edge is still at 0, it jumps too.
    if (!changed || height < bottom) return BannerLayoutAnimation::Apply(*mCurrentLayer, height);
    if (!tween) tween = std::make_shared<BannerLayoutAnimation>();
    tween->Start(bottom, height, *mCurrentLayer);
}

}  // namespace volleyn
