#include "screens/localisation/LanguageText.h"

#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/localisation/LanguageCtrl.h"

namespace volleyn {

void LanguageText::ResetText() {
    content = LanguageCtrl::GetWordByKey(key);
    if (auto* text = Object().Get<Text>()) {
        text->SetText(content);
    } else if (auto* mesh = Object().Get<TextMesh>()) {
        mesh->SetText(content);
    } else {
        Console::Error("{}has ERROR", Object().name);
    }
}

void LanguageText::Awake() {
    textObjList->Add(*this);
    ResetText();
}

}  // namespace volleyn
