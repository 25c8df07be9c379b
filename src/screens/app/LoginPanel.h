#pragma once

#include "platform/base/Static.h"
#include "platform/scene/Component.h"

namespace volleyn {

class Button;

inline constexpr std::string_view kLoginScene = "LoginScene";

/// The start screen, and the ways from one scene to another.
class LoginPanel : public Component {
public:
    static inline Static<Ref<LoginPanel>> sInstance;

    static void OnOpenNormalGame();
    static void OnOpenSpaceGame();
    static void OnOpenLoginScene();

    void UpdateUI();

    Ref<Button> startBtn;
    Ref<Button> spaceModeBtn;
    /// Stands in for spaceModeBtn while that mode is locked.
    Ref<GameObject> greyBtn;
    /// Shown at the very first launch, which enters the game by itself.
    Ref<GameObject> firstLoading;

    /// How long that takes, in seconds.
    static constexpr float kFirstLaunchDelay = 2;

private:
    static void OnOpenNormalGame2() { OnOpenNormalGame(); }

    void Awake() override;
    void GreetFirstLaunch();
};

}  // namespace volleyn
