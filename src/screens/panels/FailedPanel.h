#pragma once

#include "platform/scene/Component.h"

namespace volleyn {

class Button;
class Text;

/// The end of a game: a revive for an advert or, a little later, a new game.
class FailedPanel : public Component {
public:
    /// Seconds until the way to a new game shows.
    static constexpr float kThanksDelay = 5;

    void UpdateUI(int score);
    void OnClickAd();
    void OnThanks();

    Ref<Text> curScore;
    Ref<Text> bestScore;
    Ref<Button> adBtn;
    Ref<Button> thanksBtn;
    Ref<GameObject> loadingObj;
    Ref<GameObject> finishObj;

private:
    void Start() override;
    void OnWatchAdSuccess();
};

}  // namespace volleyn
