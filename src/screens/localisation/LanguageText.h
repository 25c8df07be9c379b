#pragma once

#include <string>

#include "platform/base/Static.h"
#include "platform/scene/Component.h"
#include "screens/localisation/Registry.h"
#include "screens/localisation/Word.h"

namespace volleyn {

/// Keeps the text of its object at one word of the current language.
class LanguageText : public Component {
public:
    explicit LanguageText(Word key = {}) : key(key) {}

    /// Shows the word in the object's text from now on, and again after each change of language.
    static LanguageText& Show(GameObject& object, Word key, std::string filler = {});

    static void ResetAllText() { textObjList->Refresh(&LanguageText::ResetText); }
    void ResetText();

    Word key;
    /// What a word shows with it, such as a number: in place of its "{}", or after it when it has none.
    std::string filler;
    /// The word last set.
    std::string content;

private:
    static inline Static<Registry<LanguageText>> textObjList;

    // Not Start: a pop-up is drawn in the frame that switches it on.
    void Awake() override;
};

}  // namespace volleyn
