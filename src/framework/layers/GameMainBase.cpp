/*
 * Carries the layer stack through the application's life. Awake registers the manager, binds the
 * layers and applies the stored mute settings; Start can then play music and push the entrance
 * layer. After that, Update hands the back key to the current layer, and a pause or resume reaches
 * the layers first and the event listeners second. OnDestroy clears the shared audio, resource and
 * event services.
 */
#include "framework/layers/GameMainBase.h"

#include <cmath>

#include "core/android/AppUtils.h"
#include "core/events/EventDispatcher.h"
#include "core/logging/Log.h"
#include "core/tasks/AsyncTaskScheduler.h"
#include "core/time/DateTimeManager.h"
#include "core/util/GameData.h"
#include "framework/resources/AudioManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/widgets/SceneUtil.h"
#include "platform/app/Quit.h"
#include "platform/input/Input.h"
#include "platform/storage/Files.h"
#include "platform/ui/Canvas.h"

namespace volleyn {
namespace {

void LogEnvironment() {
    Log::I(fmt::format(
        "GameMainBase.Awake:\ndataPath={}\nstreamingAssetsPath={}\npersistentDataPath={}\ntemporaryCachePath={}\n"
        "productName=Volleyn\nruntimePlatform={}\nqualityLevel=0\n",
        Resources::Folder().string(), Resources::StreamingFolder().string(), PersistentDataFolder().string(),
        TemporaryCacheFolder().string(), TheHost().IsAndroid() ? "Android" : "Desktop"));
}

}  // namespace

void GameMainBase::Awake() {
    // GameMainBase::Instance() reads the registered manager without searching the scene, so the
    // base registers this object before anything else runs.
    LayerManager::Awake();
    LogEnvironment();
    DateTimeManager::Instance().GetUtcSeconds();  // Starts the fetch of the network's time.
    InitLayers();
    AsyncTaskScheduler::NotifyApplicationIsLaunching();
    // Both mutes are in place before Start plays the music.
    AudioManager::Instance().SetBackgroundMusicMute(Gd().GetBool(KeyDef::GD_SETTINGS_BGM_MUTE));
    AudioManager::Instance().SetSoundMute(Gd().GetBool(KeyDef::GD_SETTINGS_SOUND_MUTE));
    // Runs last, so an override finds the layers bound and the mutes applied.
    PreloadResources();
}

void GameMainBase::Start() {
    if (AppUtils::HasHost()) {
        AppUtils::ReadyToHideSplashScreen(mHideSplashDelay);
        SetTimer("HideSplashImage", mHideSplashDelay, HideSplashImage);
    }
    // Goes before the push: as long as no layer is current, SetBannerHeightInLocal just records
    // the height.
    if (m_TestBannerLayout) ShowTestBanner();
    if (m_BGM) AudioManager::Instance().PlayBackgroundMusic(m_BGM, true);
    // The layer is looked up by name, so it must be among m_Layers, or the push throws.
    if (m_EntranceLayer) PushLayer(m_EntranceLayer->Name(), false);
}

void GameMainBase::HideSplashImage() {
    AppUtils::HideSplashScreen();
}

void GameMainBase::ShowTestBanner() {
    OnBannerShow(DEFAULT_BANNER_HEIGHT);
    if (GameObject* banner = SceneUtil::FindChild(m_Canvas->Object(), "banner_ad_for_test")) banner->SetActive(true);
}

void GameMainBase::OnBannerShow(int heightInScreenPixel) {
    // Keeps a whole number of units from being cut to the one below it.
    constexpr float kRoundingSlack = 0.001f;
    // Only the distance between two converted points counts, so the container's origin drops out.
    // At half a unit per pixel, 156 pixels give 78 units, even when the float result is 77.9999.
    const auto localY = [&](int screenY) { return SceneUtil::ScreenToLocal(*m_Container, {0, screenY}).y; };
    SetBannerHeightInLocal(static_cast<int>(std::abs(localY(heightInScreenPixel) - localY(0)) + kRoundingSlack));
}

void GameMainBase::Update() {
    const Ref<LayerMain> layer = GetCurrentLayer();
    if (TheInput().IsBackKeyReleased() && layer && layer->canEscape && CanClick(*layer)) layer->OnBackPressed();
}

void GameMainBase::OnApplicationPause(bool isPaused) {
    // A pause at 100 seconds and a resume at 130 give 30. A resume without a recorded pause, or at
    // a clock reading of 5, gives 0.
    const double now = Time().RealSinceStart();
    if (isPaused) {
        mPauseTime = now;
        // The layers' state changes before the event goes out, so its listeners already find
        // IsAppPausing() true.
        OnAppPause();
        EventDispatcher<>::Trigger(EventDef::APP_PAUSE);
    } else {
        // A clock that has started again since the pause tells nothing of its length.
        const auto duration = static_cast<float>(mPauseTime > 0 && mPauseTime < now ? now - mPauseTime : 0);
        OnAppResume(duration);
        EventDispatcher<float>::Trigger(EventDef::APP_RESUME, duration);
    }
}

void GameMainBase::OnDestroy() {
    // The scheduler serves the scenes that follow, too: it ends only with the application.
    if (IsQuitting()) AsyncTaskScheduler::NotifyApplicationIsQuitting();
    AudioManager::Clear();
    ResourceManager::Clear();
    EventDispatcher<>::Clear();
}

}  // namespace volleyn
