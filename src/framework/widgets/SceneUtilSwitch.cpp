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
    if (!switcher) switcher = Instantiate(ResourceManager::LoadPrefab(SCENE_SWITCHER));
    switcher->SetActive(true);
    Ref(switcher->FindChild("mask"))->Require<Image>().color = color;
    return *switcher.Value();
}

}  // namespace

void GotoScene(std::string name, std::string fromName, int arg, std::any data) {
    sceneName = std::move(name);
    fromSceneName = std::move(fromName);
    sceneArg = arg;
    sceneData = std::move(data);
    sSceneLoadTime = Time().RealSinceStart();
    sSceneMaskOn = sceneMaskColor->a > 0;
    if (!sSceneMaskOn) return LoadScene(sceneName.Value());

    RequireScene(sceneName.Value());
    const auto covering = UIAnimationManager::StartAnimation("scene_exit", ShowSwitcher(sceneMaskColor));
    covering->endListener = [](UIAnimation&) { LoadScene(sceneName.Value()); };
}

void HandleSceneEntered() {
    const Color color = std::exchange(sceneMaskColor.Value(), sDefaultMaskColor);
    if (!std::exchange(sSceneMaskOn.Value(), false)) return;
    if (DBG_SCENE_SWITCH_TIME) {
        Console::Info("Load Scene: {} time={:.0f}", sceneName.Value(),
                      (Time().RealSinceStart() - sSceneLoadTime) * 1000);
    }
    GameObject& switcher = ShowSwitcher(color);
    UIAnimationManager::StartAnimation("scene_enter", switcher)->endListener = [switcher =
                                                                                    Ref(switcher)](UIAnimation&) {
        // A switch that began meanwhile still needs the mask.
        if (!sSceneMaskOn) switcher->SetActive(false);
    };
}

}  // namespace volleyn::SceneUtil
