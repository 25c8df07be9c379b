#pragma once

#include <string>
#include <vector>

#include "platform/ui/Text.h"

namespace volleyn {

/// Sets texts that belong together, such as the captions of two buttons side by side, at one font size: the largest
/// at which every one of them that is shown fits, as far as its own shrinking goes. It measures them again only in a
/// frame in which one of them has changed its text or its rectangle, or has been shown or hidden.
class FontSizeGroup : public Component {
public:
    /// The font size that each has when the group wakes is the most that it is set at.
    std::vector<Ref<Text>> texts;

private:
    struct Member {
        /// Whether it shows what it was measured with.
        bool IsAsMeasured() const;

        Ref<Text> text;
        int fullSize = 0;
        std::string measuredText;
        Rect measuredBounds;
        bool measuredShown = false;
    };

    void Awake() override;
    void LateUpdate() override;
    void Fit();

    std::vector<Member> members;
};

}  // namespace volleyn
