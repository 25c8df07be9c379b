/*
 * Turns a pointer over a star into a grade: StarClickHandler sends its number up the object tree
 * as a message, and StarChanging stores it, lights the row and enables the OK button.
 */
#include "screens/panels/StarChanging.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace volleyn {
namespace {

constexpr char kChangeStar[] = "ChangeStar";

}  // namespace

void StarChanging::ChangeStar(int grade) {
    if (grade < 1 || grade > kStarCount) Console::Error("Grade Error:{}", grade);
    Grade = grade;
    Light(grade);
    OKBtn->interactable = true;
}

void StarChanging::Awake() {
    OnMessage(kChangeStar, [this](const Payload& grade) { ChangeStar(std::get<int>(grade)); });
}

void StarChanging::OnDisable() {
    Light(0);
    if (OKBtn) OKBtn->interactable = false;
}

void StarChanging::Light(int count) {
    for (int i = 0; i < kStarCount; ++i) {
        // Grade 3 lights places 0 to 2, and a count of 0 clears the row.
        if (Stars[i]) Stars[i]->SetActive(i < count);
    }
}

void StarClickHandler::OnPointerEnter(const PointerEvent&) {
    Object().SendMessageUpwards(kChangeStar, Grade);
}

}  // namespace volleyn
