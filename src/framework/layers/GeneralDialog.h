#pragma once

#include <string>
#include <string_view>

#include "framework/layers/Dialog.h"

namespace volleyn {

class Sprite;

/// A dialog with a text and up to two buttons: its descendants "content", "button_negative" and "button_positive".
class GeneralDialog : public Dialog {
public:
    static constexpr std::string_view BUTTON_NEGATIVE = "button_negative";
    static constexpr std::string_view BUTTON_POSITIVE = "button_positive";

    void SetContentText(std::string text);
    /// Shows the fields below, after they have been changed.
    void ApplyResource();

    /// A backslash and an n stand for a line break.
    std::string m_Content;
    // A button without a sprite is hidden.
    Asset<Sprite> m_ButtonNegativeBg;
    Asset<Sprite> m_ButtonPositiveBg;

protected:
    void Awake() override;

private:
    void ShowContent() const;

    Ref<GameObject> mContentText;
    Ref<GameObject> mButtonNegative;
    Ref<GameObject> mButtonPositive;
    Ref<GameObject> mButtons;
};

}  // namespace volleyn
