#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/layers/LayerMain.h"

namespace volleyn {

class BannerLayoutAnimation;
class Canvas;
class KeyFrameAnimation;

/// Shows one screen at a time, with dialogs over it. One transition runs at a time: meanwhile pushes wait their turn,
/// pops are refused, and no layer takes clicks.
class LayerManager : public Component {
public:
    static constexpr std::string_view MAIN = "/Main";
    static constexpr int SORTING_ORDER_DELTA = 100;

    /// Throws when the scene has none.
    static LayerManager& Instance();
    /// The home of the framework's components. A scene that has none gets an empty one.
    static GameObject& MainObject();
    static void SetLayerSortingOrder(LayerMain& layer, int order);
    static GameData& Gd() { return LayerMain::Gd(); }
    /// Gives up being the instance.
    void Destroy();

    /// Binds every known layer to this manager and switches it off.
    void InitLayers();
    /// Once: throws for an empty entry, and replaces each template that the container holds an instance of.
    void CheckPrefabs();

    Ref<LayerMain> GetCurrentLayer() const { return mCurrentLayer; }
    bool IsCurrentLayer(std::string_view name) const { return mCurrentLayer && mCurrentLayer->Name() == name; }
    int GetVisibleLayersCount() const { return static_cast<int>(mLayerStack.size()); }
    /// The top layer can, and so can the one below it when the top is translucent.
    bool CanClick(const LayerMain& layer) const;
    void LogStack(std::string_view info) const;

    /// Brings the layer to the top, and gives none when it has to wait. Throws for an unknown name.
    Ref<LayerMain> PushLayer(std::string_view name, bool animate = true, MessagePtr msg = {});
    Ref<LayerMain> PushLayer(std::string_view name, MessagePtr msg) { return PushLayer(name, true, std::move(msg)); }
    /// Gives the layer that leaves.
    Ref<LayerMain> PopLayer(bool animEnable = true);
    /// Pushes the layer in place of all that were over it; in place of the top when it was not on the stack.
    Ref<LayerMain> PopToLayer(std::string_view name);
    /// Lists and pushes a copy of the template. None when a layer of that name is known.
    Ref<LayerMain> AddLayer(const GameObject& prefab, bool anim);
    /// Pops the dialogs at the top, without animation.
    void DismissDialogs();
    /// Destroys the layer, wherever it is, and tells no other.
    void OnForceClose(LayerMain& layer);

    void DispatchMessage(std::string_view name, MessagePtr msg);
    /// In the container's units; 0 for no banner.
    void SetBannerHeightInLocal(int bannerHeight);

    bool IsAppPausing() const { return mIsAppPausing; }
    void OnAppPause();
    void OnAppResume(float pauseDuration);

    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_Container;
    Asset<TextAsset> m_LayerDefaultEnterAnimation;
    Asset<TextAsset> m_LayerDefaultExitAnimation;
    Asset<TextAsset> m_DialogDefaultEnterAnimation;
    Asset<TextAsset> m_DialogDefaultExitAnimation;
    /// Every known layer: objects in the container, or templates that are copied there at their first push.
    std::vector<Ref<LayerMain>> m_Layers;
    /// The order of an opaque layer that has entered.
    int m_BasicSortingOrder = 0;

protected:
    void Awake() override;

    static inline Static<Ref<LayerManager>> sInstance;

private:
    using Layers = std::vector<Ref<LayerMain>>;
    using EndHandler = void (LayerManager::*)();

    struct Transition {
        /// Empty between transitions.
        Ref<LayerMain> layer;
        std::shared_ptr<KeyFrameAnimation> animation;
        /// The layers that leave the stack once this one has entered.
        Layers replaced;
    };

    struct DeferredPush {
        std::string name;
        bool animate;
        MessagePtr msg;
    };

    // The known layers.
    Ref<LayerMain>* FindEntry(std::string_view name);
    LayerMain& RequireLayer(std::string_view name);
    LayerMain& CopyIntoContainer(const GameObject& prefab);
    Layers InstancesOfKnownLayers();
    void Forget(LayerMain& layer);

    // Transitions.
    bool IsAnimating() const { return static_cast<bool>(transition.layer); }
    void Defer(DeferredPush push);
    void Enter(LayerMain& layer, bool animate, Layers replaced);
    static void FollowWithNormalAnimation(KeyFrameAnimation& entering, LayerMain& layer);
    /// Starts the transition's animation, whose end finishes it. False when there is none to play.
    bool Play(LayerMain& layer, EndHandler onEnd);
    void Finish(LayerMain& layer, EndHandler onEnd);
    void OnEnterAnimationEnd();
    void OnExitAnimationEnd();
    void RunNextTransition();
    void OnDeferredAddLayer();
    void AbandonTransition();
    template <class Step>
    void OrAbandon(Step step);

    // The stack.
    Ref<LayerMain> FromTop(std::size_t depth) const;
    void BringCurrentToFront();
    void TakeOffStack(LayerMain& layer);
    void SettleSortingOrders();

    static inline Static<Ref<GameObject>> sMainObject;

    /// Bottom first. A leaving layer stays here until it has gone, while the one below is already the current one.
    Layers mLayerStack;
    Ref<LayerMain> mCurrentLayer;
    Transition transition;
    std::deque<DeferredPush> mDeferredAddingLayers;
    Layers mDisappearingLayers;
    bool mIsAppPausing = false;
    bool mIsPrefabChecked = false;

    int mBannerHeight = 0;
    std::shared_ptr<BannerLayoutAnimation> mBannerLayoutAnimation;
};

}  // namespace volleyn
