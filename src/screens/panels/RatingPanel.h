#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace volleyn {

class StarChanging;

/// Asks for a grade and leads on to the store. Its builder binds its buttons.
class RatingPanel : public Component {
public:
    /// The game's page in the store.
    static std::string URL();
    /// Until the player has given a grade, and at most twice a day.
    static bool IsShouldShowPanel(int idx);

    void OnOKClick();
    void OnCloseClick();

    Ref<StarChanging> starChanging;
    // Both may be empty.
    std::function<void(int grade)> OnRatingOKBtnClick;
    std::function<void()> OnRatingCloseBtnClick;
};

}  // namespace volleyn
