#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"

namespace volleyn {

class GameData;
class KeyFrameAnimation;
class LayerManager;
class Message;

using MessagePtr = std::shared_ptr<Message>;

/// A screen or a dialog of the layer stack, known by its object's name. It hears every tagged button below it.
class LayerMain : public Component {
public:
    const std::string& Name() const;
    bool IsVisible() const;
    bool IsAppPausing() const;
    static GameData& Gd();

    Ref<LayerMain> PushLayer(std::string_view name, bool animate = true, MessagePtr msg = {});
    Ref<LayerMain> PushLayer(std::string_view name, MessagePtr msg) { return PushLayer(name, true, std::move(msg)); }
    Ref<LayerMain> PopLayer();
    Ref<LayerMain> PopToLayer(std::string_view name);

    /// It has been pushed, or the opaque layer over it is leaving.
    virtual void OnShow() {}
    /// The translucent layer over it is leaving.
    virtual void OnTranslucentShow() {}
    virtual void OnEnterAnimationEnd() {}
    virtual void OnExitAnimationStart() {}
    /// An opaque layer has covered it, or it has left the stack.
    virtual void OnHide() {}
    /// A translucent layer has entered directly over it.
    virtual void OnTranslucentHide() {}
    virtual void OnAppResume(float /*pauseDuration*/) {}
    virtual void OnAppPause() {}

    virtual bool CanClick() const;
    void OnClickChecked(GameObject& button);
    virtual void OnClick(GameObject& /*button*/) {}
    /// The message goes back to its pool afterwards.
    virtual bool HandleMessage(Message&) { return false; }
    virtual bool IsOpaque() const { return true; }
    virtual bool IsDialog() const { return false; }
    /// Pops the layer. The last one sends the application to the background, or on a desktop ends it.
    virtual void OnBackPressed();
    /// True when the layer has made room for the banner itself.
    virtual bool OnBannerChange(int bannerHeight);

    // Key-frame files. The manager has defaults for the first two; the third follows the first.
    Asset<TextAsset> m_EnterAnimation;
    Asset<TextAsset> m_ExitAnimation;
    Asset<TextAsset> m_NormalAnimation;
    bool m_DestroyOnClose = false;
    /// Its bottom edge keeps clear of the banner.
    bool m_BannerLayoutEnable = false;
    /// When not 0, the whole layer moves to this height for a banner, and keeps its size.
    int m_OffsetYOnBanner = 0;

    /// Whether the back key reaches it. Awake clears it.
    bool canEscape = false;
    // Set by the manager.
    Ref<LayerManager> layerManager;
    int sortingOrder = 0;

protected:
    void Awake() override;

private:
    friend class LayerManager;

    void TakeEveryPress();
    /// Abandons the one before, unless that has ended by itself.
    void SetRunningAnimation(std::shared_ptr<KeyFrameAnimation> animation);

    /// What has followed the enter animation. It may be endless, so it is ended when the layer leaves or enters anew.
    std::shared_ptr<KeyFrameAnimation> runningAnimation;
};

}  // namespace volleyn
