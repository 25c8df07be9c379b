/*
 * Registers builders for the objects that inline tags show: plain pictures, clickable pictures,
 * invisible click areas and one face for each built-in emoji.
 */
#include "framework/richtext/EmojiTemplates.h"

#include <fmt/core.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace volleyn::EmojiText {
namespace {

// Ids run from 1 to this number; a further face needs a sprite at its FaceTemplate path too.
constexpr int kFaceCount = 4;

Static<bool> added;

template <class Picture>
void BuildButton(GameObject& object) {
    object.Add<Picture>();
    object.Add<Button>();
}

Image& AddPicture(GameObject& object) {
    Image& image = object.Add<Image>();
    // Keeps the picture from taking the clicks meant for what lies behind it.
    image.raycastTarget = false;
    return image;
}

}  // namespace

std::string FaceTemplate(int id) {
    return fmt::format("Emoji/Face/Face_{}", id);
}

void AddEmojiTemplates() {
    // The flag is set before the work, so a repeated call returns at once.
    if (std::exchange(added.Value(), true)) return;
    Resources::AddTemplate(kImageTemplate, AddPicture);
    Resources::AddTemplate(kButtonTemplate, BuildButton<Image>);
    Resources::AddTemplate(kDummyImageTemplate, BuildButton<DummyImage>);
    for (int id = 1; id <= kFaceCount; ++id) {
        Resources::AddTemplate(FaceTemplate(id), [id](GameObject& object) {
            AddPicture(object).sprite = Resources::Load<Sprite>(FaceTemplate(id));
        });
    }
}

}  // namespace volleyn::EmojiText
