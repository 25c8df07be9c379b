/*
 * Writes a word, with its filler if it has one, into the object's Text or, failing that, its
 * TextMesh. Awake registers the component, so that a change of language repeats ResetText with the
 * same key and filler.
 */
#include "screens/localisation/LanguageText.h"

#include "platform/base/Console.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/localisation/LanguageCtrl.h"

namespace volleyn {
namespace {

constexpr std::string_view kFillerPlace = "{}";

std::string Filled(std::string word, std::string_view filler) {
    if (filler.empty()) return word;
    // Only the first place is filled. With the filler 7, "At {} now" becomes "At 7 now", and
    // "Best" becomes "Best 7".
    if (const auto place = word.find(kFillerPlace); place != std::string::npos) {
        return word.replace(place, kFillerPlace.size(), filler);
    }
    return fmt::format("{} {}", word, filler);
}

}  // namespace

LanguageText& LanguageText::Show(GameObject& object, Word key, std::string filler) {
    // A new one wakes at once on a shown object, and shows its word then.
    LanguageText* text = object.Get<LanguageText>();
    if (!text) text = &object.Add<LanguageText>(key);
    text->key = key;
    text->filler = std::move(filler);
    // Needed for a new component too, since its Awake could not yet know the filler.
    text->ResetText();
    return *text;
}

void LanguageText::ResetText() {
    content = Filled(LanguageCtrl::GetWordByKey(key), filler);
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
