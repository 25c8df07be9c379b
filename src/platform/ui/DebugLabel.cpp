/*
 * Shows labels from a pool of text objects under one board. Each call takes the next child and
 * adds one only when all are taken; LateUpdate hides the children that were not taken and starts
 * again from the first.
 */
#include "platform/ui/DebugLabel.h"

#include <limits>

#include "platform/scene/Singleton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace volleyn {
namespace {

class LabelBoard : public Component {
public:
    Text& NextLabel() {
        // `used` never passes the child count, so equality means that the pool is exhausted.
        if (used == Object().ChildCount()) Object().AddChild("label", BuildLabel);
        GameObject& label = Object().Child(used++);
        label.SetActive(true);
        return label.Require<Text>();
    }

private:
    static void BuildLabel(GameObject& object) {
        auto& text = object.Rect().SetAnchor({0, 1}).SetPivot({0, 1}).Object().Add<Text>();
        text.style = {.fontSize = 36, .alignment = Alignment::UpperLeft};
        text.outline = {kBlack, 3};
    }

    void Awake() override { Object().Add<Canvas>().sortingOrder = std::numeric_limits<int>::max(); }

    void LateUpdate() override {
        // With five children and three used, this hides children 3 and 4 and resets the count.
        for (int index = std::exchange(used, 0); index < Object().ChildCount(); ++index) {
            Object().Child(index).SetActive(false);
        }
    }

    int used = 0;
};

}  // namespace

void DebugLabel(const Rect& area, std::string_view text) {
    Text& label = Singleton<LabelBoard>("DebugLabels").NextLabel();
    const float scale = Canvas::ScaleFactor();
    // The label hangs from the top left corner with y pointing up, so the distance down is
    // negated: (20, 30) at a scale of 0.5 becomes (40, -60).
    label.Object().Rect().SetSizeDelta(area.Size() / scale).SetAnchoredPosition(Vec2(area.min.x, -area.min.y) / scale);
    label.SetText(text);
}

}  // namespace volleyn
