#pragma once

#include "framework/layers/LayerManager.h"

namespace volleyn {

struct AudioClip;

/// The framework's main object. It starts the services and the first layer, routes the back key and the application's
/// pauses, and shuts the services down when it goes.
class GameMainBase : public LayerManager {
public:
    /// In screen pixels.
    static constexpr int DEFAULT_BANNER_HEIGHT = 156;

    /// Null when the registered manager is of another kind, or there is none.
    static GameMainBase* Instance() { return dynamic_cast<GameMainBase*>(sInstance.Value().Get()); }

    void OnBannerShow(int heightInScreenPixel);
    void OnBannerHide() { SetBannerHeightInLocal(0); }
    static void HideSplashImage();

    Ref<LayerMain> m_EntranceLayer;
    Asset<AudioClip> m_BGM;
    /// Starts as if a banner were shown.
    bool m_TestBannerLayout = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;

    virtual void PreloadResources() {}

private:
    void ShowTestBanner();

    float mHideSplashDelay = 0.25f;
    double mPauseTime = 0;
};

}  // namespace volleyn
