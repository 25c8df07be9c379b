#include "framework/layers/MainObject.h"

#include "framework/resources/ResourceManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace volleyn {
namespace {

constexpr int kBannerOrder = 20'000;
constexpr Color kBannerColor = Rgb(0x15224D);

/// Stands where an advert would, for GameMainBase::m_TestBannerLayout.
void BuildTestBanner(GameObject& banner) {
    banner.SetActive(false);
    const float height = GameMainBase::DEFAULT_BANNER_HEIGHT / Canvas::ScaleFactor();
    banner.Rect().SetAnchors({0, 0}, {1, 0}).SetOffsets({0, 0}, {0, height});
    auto& canvas = banner.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = kBannerOrder;
    banner.Add<Image>().color = kBannerColor;
    banner.AddChild("label").Rect().Stretch().Object().Add<Text>().SetText("Banner");
}

}  // namespace

GameMainBase& CreateMainObject(std::function<void(GameMainBase&)> furnish) {
    const auto build = [furnish = std::move(furnish)](GameObject& object) {
        auto& main = object.Add<GameMainBase>();
        GameObject& canvas = object.AddChild("Canvas");
        main.m_Canvas = canvas.Rect().SetSizeDelta(Canvas::Size()).Object().Add<Canvas>();
        main.m_Container = canvas.AddChild("Container").Rect().Stretch().Object();
        canvas.AddChild("banner_ad_for_test", BuildTestBanner);

        main.m_LayerDefaultEnterAnimation = ResourceManager::LoadAnimFile("layer_enter");
        main.m_LayerDefaultExitAnimation = ResourceManager::LoadAnimFile("layer_exit");
        main.m_DialogDefaultEnterAnimation = ResourceManager::LoadAnimFile("dialog_enter");
        main.m_DialogDefaultExitAnimation = ResourceManager::LoadAnimFile("dialog_exit");
        if (furnish) furnish(main);
    };
    return GameObject::Create("Main", build).Require<GameMainBase>();
}

}  // namespace volleyn
