#pragma once

#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace volleyn {

/// Points at the title of a panel, which need not have one.
class TextHolder : public Component {
public:
    void SetText(std::string_view value) const {
        if (text) text->SetText(value);
    }

    void SetTextActive(bool active) const {
        if (text) text->Object().SetActive(active);
    }

    Ref<Text> text;
};

}  // namespace volleyn
