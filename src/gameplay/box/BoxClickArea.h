#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace volleyn {

class BoxObj;

/// The touch area over the table. A drag aims the waiting box like a catapult, and the release launches it.
class BoxClickArea : public Component, public ClickHandler, public DragHandler {
public:
    void SetCurBox(Ref<BoxObj> boxObj) { curClickObj = boxObj; }

    /// The least angle, in degrees, that the aim keeps from the table's x axis.
    float shootSita = 20;

private:
    void OnPointerClick(const PointerEvent&) override { Console::Info("OnPointerClick"); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The drag's z, held behind the two lines that leave its origin at shootSita.
    float GetSafeY(float clickX, float clickY) const;

    Ref<BoxObj> curClickObj;
    float startX = 0;
    float startY = 0;
};

}  // namespace volleyn
