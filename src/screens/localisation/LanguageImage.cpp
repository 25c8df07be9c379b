/*
 * Shows the current language's sprite and registers itself in Start, so that a change of language
 * can repeat this.
 */
#include "screens/localisation/LanguageImage.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace volleyn {
namespace {

constexpr float kMaxWidth = 1000;

}  // namespace

void LanguageImage::ResetImage() {
    auto& image = Object().Require<Image>();
    image.sprite = sprArray[static_cast<int>(LanguageCtrl::GetCurLanguage())];
    image.SetNativeSize();
    const Vec2 size = Object().Rect().Size();
    // Both sides shrink by the same factor: 1250 by 500 becomes 1000 by 400.
    if (size.x > kMaxWidth) Object().Rect().SetSize(size * kMaxWidth / size.x);
}

void LanguageImage::Start() {
    imageObjList->Add(*this);
    ResetImage();
}

}  // namespace volleyn
