#pragma once

#include <array>

#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "screens/localisation/LanguageCtrl.h"
#include "screens/localisation/Registry.h"

namespace volleyn {

class Sprite;

/// Keeps the image of its object at the sprite of the current language.
class LanguageImage : public Component {
public:
    static void ResetAll() { imageObjList->Refresh(&LanguageImage::ResetImage); }
    /// The image takes the sprite's size, scaled down where that is too wide for the screen.
    void ResetImage();

    /// In the order of GameLanguage.
    std::array<Asset<Sprite>, kLanguageCount> sprArray;

private:
    static inline Static<Registry<LanguageImage>> imageObjList;

    void Start() override;
};

}  // namespace volleyn
