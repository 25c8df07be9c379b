#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace volleyn {

class Button;

/// A row of stars, lit up to the grade.
class StarChanging : public Component {
public:
    static constexpr int kStarCount = 5;

    void ChangeStar(int grade);

    std::array<Ref<GameObject>, kStarCount> Stars;
    /// Usable once there is a grade.
    Ref<Button> OKBtn;
    int Grade = 0;

private:
    void Awake() override;
    void OnDisable() override;

    void Light(int count);
};

/// One star's place in the row. Touching it gives its grade.
class StarClickHandler : public Component, public EnterHandler {
public:
    int Grade = 0;

private:
    void OnPointerEnter(const PointerEvent&) override;
};

}  // namespace volleyn
