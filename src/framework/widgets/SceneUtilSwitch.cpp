/*
 * Carries a scene switch from the old scene to the new one through static state. GotoScene stores
 * the arguments, covers the screen and loads the scene when the covering ends; the new scene must
 * then call HandleSceneEntered, which resets the mask's colour and uncovers the screen. Without a
 * mask the load starts at once and nothing needs lifting.
 */
#include "framework/animation/KeyFrameAnimation.h"
#include "framework/animation/UIAnimationManager.h"
#include "framework/resources/FrameworkTemplates.h"
#include "framework/resources/ResourceManager.h"
#include "framework/widgets/SceneUtil.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"

namespace volleyn::SceneUtil {
namespace {

Static<bool> sSceneMaskOn;
Static<double> sSceneLoadTime;

GameObject& ShowSwitcher(Color color) {
    static Static<Ref<GameObject>> switcher;
    // One switcher serves both animations and is made again only when the reference is empty.
    if (!switcher) switcher = Instantiate(ResourceManager::LoadPrefab(SceneSwitcherPath()));
    switcher->SetActive(true);
    Ref(switcher->FindChild("mask"))->Require<Image>().color = color;
    return *switcher.Value();
}

}  // namespace

void GotoScene(std::string name, std::string fromName, int arg, std::any data) {
    // Comes before any state changes, so if it throws, the values of the last switch stay.
    RequireScene(name);
    sceneName = std::move(name);
    fromSceneName = std::move(fromName);
    sceneArg = arg;
    sceneData = std::move(data);
    sSceneLoadTime = Time().RealSinceStart();
    sSceneMaskOn = sceneMaskColor->a > 0;
    if (!sSceneMaskOn) return LoadScene(sceneName.Value());

    const auto covering = UIAnimationManager::StartAnimation("scene_exit", ShowSwitcher(sceneMaskColor));
    covering->endListener = [](UIAnimation&) { LoadScene(sceneName.Value()); };
}

void HandleSceneEntered() {
    // The colour is reset before the mask is checked, so a switch without a mask also restores the
    // default for the next one.
    const Color color = std::exchange(sceneMaskColor.Value(), sDefaultMaskColor);
    // Clearing the flag makes a second call do nothing, and lets the listener below tell whether a
    // new switch has set it again.
    if (!std::exchange(sSceneMaskOn.Value(), false)) return;
    if (DBG_SCENE_SWITCH_TIME) {
        // The clock started in GotoScene, so the time includes the covering animation.
        Console::Info("Load Scene: {} time={:.0f}", sceneName.Value(),
                      (Time().RealSinceStart() - sSceneLoadTime) * 1000);
    }
    const auto lifting = UIAnimationManager::StartAnimation("scene_enter", ShowSwitcher(color));
    lifting->endListener = [](UIAnimation& animation) {
        // A switch that began meanwhile still needs the mask.
        if (!sSceneMaskOn) animation.go->SetActive(false);
    };
}

}  // namespace volleyn::SceneUtil
