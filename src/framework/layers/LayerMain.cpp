/*
 * Gives screens and dialogs their common behaviour and passes stack operations on to the manager.
 * A click travels from the button's handler to OnClickChecked, which drops it if CanClick refuses,
 * and then to OnClick. These paths use layerManager without a check, so the manager has to bind
 * the layer first.
 */
#include "framework/layers/LayerMain.h"

#include "core/util/GameData.h"
#include "framework/animation/KeyFrameAnimation.h"
#include "framework/layers/LayerManager.h"
#include "framework/widgets/SceneUtil.h"
#include "platform/app/Quit.h"
#include "platform/host/Host.h"
#include "platform/ui/Image.h"

namespace volleyn {

void LayerMain::Awake() {
    SceneUtil::RemoveEditorOnlyObjects(*this);
    // The handler tests its Ref, so a click on a button that outlives the layer is dropped.
    SceneUtil::AttachNguiButtonsInViewTree(*this, [self = Ref(this)](GameObject& button) {
        if (self) self->OnClickChecked(button);
    });
    canEscape = false;
    if (IsOpaque()) TakeEveryPress();
}

// Its buttons lie over it, but nothing of a layer that it covers answers a press, tagged or not.
void LayerMain::TakeEveryPress() {
    Graphic* ground = Object().Get<Graphic>();
    // A graphic that is already there keeps its look and merely starts to take presses; otherwise
    // a transparent image does so.
    if (!ground) {
        ground = &Object().Add<Image>();
        ground->color = kClear;
    }
    ground->raycastTarget = true;
}

void LayerMain::SetRunningAnimation(std::shared_ptr<KeyFrameAnimation> animation) {
    // A null argument just ends the present animation.
    if (runningAnimation && !runningAnimation->HasEnded()) runningAnimation->Abandon();
    runningAnimation = std::move(animation);
}

const std::string& LayerMain::Name() const {
    return Object().name;
}

bool LayerMain::IsVisible() const {
    return Object().IsActiveSelf();
}

bool LayerMain::IsAppPausing() const {
    return layerManager->IsAppPausing();
}

GameData& LayerMain::Gd() {
    return GameData::Instance();
}

Ref<LayerMain> LayerMain::PushLayer(std::string_view name, bool animate, MessagePtr msg) {
    return layerManager->PushLayer(name, animate, std::move(msg));
}

Ref<LayerMain> LayerMain::PopLayer() {
    return layerManager->PopLayer();
}

Ref<LayerMain> LayerMain::PopToLayer(std::string_view name) {
    return layerManager->PopToLayer(name);
}

bool LayerMain::CanClick() const {
    return layerManager->CanClick(*this);
}

void LayerMain::OnClickChecked(GameObject& button) {
    if (CanClick()) OnClick(button);
}

void LayerMain::OnBackPressed() {
    if (layerManager->GetVisibleLayersCount() > 1) {
        PopLayer();
    } else if (TheHost().IsAndroid()) {
        // The argument true lets Android move the task back even when this activity is not its
        // root.
        TheHost().Call(Host::Activity(), "moveTaskToBack", {true});
    } else {
        Quit();
    }
}

bool LayerMain::OnBannerChange(int bannerHeight) {
    // False leaves it to the manager to move the bottom edge. With an offset of 40, a banner of 78
    // puts the layer at 40, not 78, and a height of 0 brings it back to 0.
    if (m_OffsetYOnBanner == 0) return false;
    Vec3 position = Object().LocalPosition();
    position.y = static_cast<float>(bannerHeight > 0 ? m_OffsetYOnBanner : 0);
    Object().SetLocalPosition(position);
    return true;
}

}  // namespace volleyn
