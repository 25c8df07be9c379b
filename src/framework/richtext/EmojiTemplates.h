#pragma once

#include <string>

#include "platform/ui/Image.h"

namespace volleyn::EmojiText {

inline constexpr char kImageTemplate[] = "Emoji/Prefab/Image";
inline constexpr char kButtonTemplate[] = "Emoji/Prefab/Button";
inline constexpr char kDummyImageTemplate[] = "Emoji/Prefab/DummyImage";

std::string FaceTemplate(int id);

/// Takes clicks and draws nothing.
class DummyImage : public Image {
public:
    void Paint(Painter&) override {}
};

/// Puts the built-in templates at their paths. Further calls do nothing.
void AddEmojiTemplates();

}  // namespace volleyn::EmojiText
