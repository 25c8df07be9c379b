/*
 * Fills a dialog's text and two buttons from its public fields. Awake looks the parts up by name
 * and shows the fields once; later changes to the sprites appear after ApplyResource, while
 * SetContentText shows its text at once. Parts that the template lacks are skipped.
 */
#include "framework/layers/GeneralDialog.h"

#include "core/util/StringUtils.h"
#include "framework/widgets/SceneUtil.h"
#include "platform/ui/Sprite.h"

namespace volleyn {
namespace {

/// Tells whether the button is shown.
bool Dress(Ref<GameObject> button, const Asset<Sprite>& sprite) {
    if (!button) return false;
    SceneUtil::SetImage(*button, sprite);
    button->SetActive(sprite != nullptr);
    // The button takes the sprite's own size, whatever size the template gave it.
    if (sprite) button->Rect().SetSizeDelta(sprite->Size());
    return sprite != nullptr;
}

}  // namespace

void GeneralDialog::Awake() {
    Dialog::Awake();
    mContentText = SceneUtil::FindChild(Object(), "content");
    mButtonNegative = SceneUtil::FindChild(Object(), BUTTON_NEGATIVE);
    mButtonPositive = SceneUtil::FindChild(Object(), BUTTON_POSITIVE);
    mButtons = SceneUtil::FindChild(Object(), "buttons");
    ApplyResource();
}

void GeneralDialog::ApplyResource() {
    ShowContent();
    const bool hasNegative = Dress(mButtonNegative, m_ButtonNegativeBg);
    const bool hasPositive = Dress(mButtonPositive, m_ButtonPositiveBg);
    // The common parent is hidden too when neither button is shown.
    if (mButtons) mButtons->SetActive(hasNegative || hasPositive);
}

void GeneralDialog::SetContentText(std::string text) {
    m_Content = std::move(text);
    ShowContent();
}

void GeneralDialog::ShowContent() const {
    // The replacement is made for display; m_Content keeps the text as it was set.
    if (mContentText) SceneUtil::SetText(*mContentText, StringUtils::Replace(m_Content, "\\n", "\n"));
}

}  // namespace volleyn
